/*
 * Draws an image by adding a sprite or a flat rectangle to the draw list and then editing the
 * vertices just added. A partial fill shortens a sliced sprite beforehand, and CropQuads cuts
 * whatever still lies outside the filled part. The gradient comes last and colours the vertices
 * where they ended up.
 */
#include "engine/canvas/image.h"

#include "engine/math/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace halvane::engine {
namespace {

// Tells how far along one side of a transformed rectangle a point of the screen lies, from 0 to 1.
class Ruler {
public:
    // Column `axis` of the matrix is where that axis of the node points on the screen; times the
    // size it spans the whole side, rotation included.
    Ruler(const Rect& area, const Matrix4& transform, int axis)
        : _origin(transform * Vector4(area.Position, 0, 1)), _side(Vector2(transform[axis]) * area.Size[axis]) {}

    float At(const DrawVertex& vertex) const {
        // Projects the vertex onto the side: with a side of (10, 0), a vertex 5 to the right of
        // the origin gives 50 / 100 = 0.5. The lower bound avoids a division by zero.
        return glm::dot(vertex.Position - _origin, _side) / std::max(glm::dot(_side, _side), 1e-6f);
    }

private:
    Vector2 _origin;
    Vector2 _side;
};

void CropEdge(DrawVertex& low, DrawVertex& high, const Ruler& ruler, float from, float to) {
    // Copies, because the loop moves `low` before it works out `high`.
    const DrawVertex start = low, end = high;
    const float first = ruler.At(start), length = std::max(ruler.At(end) - first, 1e-6f);
    for (DrawVertex* vertex : {&low, &high}) {
        // With a range of 0 to 0.5, an edge from 0.4 to 0.8 keeps its low end and moves its high
        // end to (0.5 - 0.4) / 0.4 = 0.25 of its length. An edge from 0.6 to 0.8 has both ends
        // land on 0.5, which leaves its quad without area; that takes the unclamped Lerp.
        const float along = (std::clamp(ruler.At(*vertex), from, to) - first) / length;
        vertex->Position = LerpUnclamped(start.Position, end.Position, along);
        vertex->Uv = Lerp(start.Uv, end.Uv, along);
    }
}

bool IsHorizontal(FillOrigin origin) {
    return origin == FillOrigin::Left || origin == FillOrigin::Right;
}

float FillStart(FillOrigin origin, float amount) {
    // From the right or top, an amount of 0.3 begins at 0.7 and ends at 1.
    return origin == FillOrigin::Left || origin == FillOrigin::Bottom ? 0 : 1 - amount;
}

// A sliced bar gets shorter rather than being cut, so that it keeps its round end for as long as that fits.
Rect ShortenBar(Rect area, const SpriteBorder& border, float borderScale, FillOrigin origin, float amount) {
    const int axis = IsHorizontal(origin) ? 0 : 1;
    const Vector2 ends(border.Left + border.Right, border.Top + border.Bottom);
    const Vector2 room = area.Size / glm::max(ends, 1e-3f);
    // The bar is never shorter than its two ends at the scale they are drawn with. Ends of 40 in a
    // length of 100 give at least 0.4, so an amount of 0.25 still yields 0.4 here and CropQuads
    // cuts the rest.
    const float part = std::max(amount, ends[axis] * std::min({borderScale, room.x, room.y}) / area.Size[axis]);
    area.Position[axis] += area.Size[axis] * FillStart(origin, part);
    area.Size[axis] *= part;
    return area;
}

// The corners of each quad go round counter-clockwise from the lower left.
void CropQuads(std::span<DrawVertex> vertices, const Rect& area, const Matrix4& transform, FillOrigin origin,
               float amount) {
    const bool horizontal = IsHorizontal(origin);
    const float from = FillStart(origin, amount);
    const Ruler ruler(area, transform, horizontal ? 0 : 1);
    for (std::size_t i = 0; i + 3 < vertices.size(); i += 4) {
        // Both edges run from low to high along the axis: corners 0 to 1 and 3 to 2 when
        // horizontal, 0 to 3 and 1 to 2 when vertical.
        CropEdge(vertices[i], vertices[i + (horizontal ? 1 : 3)], ruler, from, from + amount);
        CropEdge(vertices[i + (horizontal ? 3 : 1)], vertices[i + 2], ruler, from, from + amount);
    }
}

void Shade(std::span<DrawVertex> vertices, const Rect& area, const Matrix4& transform, const ImageGradient& gradient,
           Color tint) {
    const Ruler ruler(area, transform, gradient.Horizontal ? 0 : 1);
    for (DrawVertex& vertex : vertices) {
        // The ruler runs upwards, but a vertical gradient starts at the top.
        const float along = gradient.Horizontal ? ruler.At(vertex) : 1 - ruler.At(vertex);
        vertex.Tint = Pixel::From(Multiply(tint, Lerp(gradient.From, gradient.To, along)));
    }
}

}  // namespace

void Image::SizeToSprite() {
    if (!_sprite) return;
    RectTransform& rect = GetRect();
    // The point at the pivot's share between the anchors: 0 and 1 with a pivot of 0.5 give 0.5.
    const Vector2 anchor = rect.AnchorMin() + (rect.AnchorMax() - rect.AnchorMin()) * rect.Pivot();
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(_sprite->Size());
}

void Image::SetFillAmount(float amount) {
    _fillAmount = Clamp01(amount);
}

void Image::Draw(const DrawContext& context) const {
    const Rect area = Area();
    const Color tint = Multiply(context.Tint, _material.Tint);
    // ShortenBar divides by the area's size, so an empty area must not get past here.
    if (tint.a <= 0 || _fillAmount <= 0 || area.Size.x <= 0 || area.Size.y <= 0) return;

    // Marks where this image's vertices begin, so that the edits below leave earlier graphics
    // alone.
    const std::size_t first = context.List.Vertices().size();
    if (_sprite) {
        const bool sliced = !_keepAspect && _sprite->HasBorder();
        const Rect shape = sliced ? ShortenBar(area, _sprite->Border(), _borderScale, _fillOrigin, _fillAmount) : area;
        context.List.AddSprite(*_sprite, shape, context.Transform, {tint, _material.Silhouette, sliced, _borderScale});
    } else {
        context.List.AddRect(area, context.Transform, {}, tint);
    }

    const auto added = context.List.EditVertices().subspan(first);
    if (_fillAmount < 1) CropQuads(added, area, context.Transform, _fillOrigin, _fillAmount);
    // Measured against the whole area, not the filled part: at half fill the gradient shows only
    // its first half.
    if (_gradient) Shade(added, area, context.Transform, *_gradient, tint);
}

Rect Image::Area() const {
    const Rect whole = GetRect().LocalRect();
    if (!_keepAspect || !_sprite) return whole;
    const Vector2 stretch = whole.Size / _sprite->Size();
    // A sprite of 100 by 50 in 200 by 200 could stretch by 2 or 4; the smaller gives 200 by 100.
    const Vector2 size = _sprite->Size() * std::min(stretch.x, stretch.y);
    return {whole.Center() - size * 0.5f, size};
}

void RawImage::Draw(const DrawContext& context) const {
    context.List.AddRect(GetRect().LocalRect(), context.Transform, {_texture}, context.Tint);
}

}  // namespace halvane::engine
