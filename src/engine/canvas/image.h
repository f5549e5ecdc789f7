// Sprites, flat colours and textures on a canvas.
#pragma once

#include <memory>
#include <optional>

#include "engine/canvas/graphic.h"

namespace halvane::engine {

class Sprite;
class Texture;

// Where the shown part of a partly filled image begins.
enum class FillOrigin { Left, Right, Bottom, Top };

// Multiplies the image's colour.
struct ImageGradient {
    Color From = kWhite;  // at the top, or the left
    Color To = kWhite;
    bool Horizontal = false;
};

// How a sprite's own colours are shown. The default leaves them as they are.
struct ImageMaterial {
    Color Tint = kWhite;
    bool Silhouette = false;  // only the sprite's shape is kept, and filled with the tint

    friend bool operator==(const ImageMaterial&, const ImageMaterial&) = default;
};

// A sprite with borders is sliced, any other stretched. Without a sprite it is a rectangle of flat colour.
class Image final : public Graphic {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { _sprite = std::move(sprite); }
    // Gives the rectangle the sprite's own size.
    void SizeToSprite();

    // Scales the borders of a sliced sprite. They also shrink by themselves where the rectangle is too small for them.
    void SetBorderScale(float scale) { _borderScale = scale; }
    // Fits the whole sprite, undistorted, in the middle of the rectangle.
    void SetKeepAspect(bool keep) { _keepAspect = keep; }

    // The part that is shown, from 0 to 1. A sliced sprite keeps both its ends; anything else is cut.
    void SetFillAmount(float amount);
    void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }

    void SetGradient(std::optional<ImageGradient> gradient) { _gradient = gradient; }
    void SetMaterial(const ImageMaterial& material) { _material = material; }

    void Draw(const DrawContext& context) const override;

private:
    Rect Area() const;

    std::shared_ptr<const Sprite> _sprite;
    float _borderScale = 1;
    bool _keepAspect = false;
    float _fillAmount = 1;
    FillOrigin _fillOrigin = FillOrigin::Left;
    std::optional<ImageGradient> _gradient;
    ImageMaterial _material;
};

// A whole texture, stretched; a flat colour without one.
class RawImage final : public Graphic {
public:
    const std::shared_ptr<const Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<const Texture> texture) { _texture = std::move(texture); }

    void Draw(const DrawContext& context) const override;

private:
    std::shared_ptr<const Texture> _texture;
};

}  // namespace halvane::engine
