// Draws for real, without a display, and reads the pixels back.
#include "engine/render/renderer.h"

#include <gmock/gmock.h>

#include "engine/canvas/message_box.h"
#include "engine/math/math.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/directional_light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "support/engine_harness.h"

namespace halvane::engine {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
constexpr Vector2 kMiddle = kScreenSize / 2.0f;

// A difference of 3 allows for rounding in blending and lighting. The channels widen to int before
// the subtraction, so it cannot wrap around.
MATCHER_P3(IsRgb, r, g, b, fmt::format("is about {}, {}, {}", r, g, b)) {
    return std::abs(arg.r - r) <= 3 && std::abs(arg.g - g) <= 3 && std::abs(arg.b - b) <= 3;
}

// The camera is at the origin, and sees one unit as 96 pixels.
class Drawing : public testing::Test {
protected:
    // Without perspective, squares at different depths cover the same pixels, so the tests can
    // stack them along z and look at one point.
    Drawing() { _camera.Orthographic = true; }

    // Makes a new node for each call and sets its position before the component is added. The node
    // owns the component, so the reference is good until the node goes.
    template <class T>
    static T& Place(Vector3 position) {
        Node& node = Scene::Instance().CreateNode("Thing");
        node.SetPosition(position);
        return node.Add<T>();
    }

    // A square two units wide, so 192 pixels, facing the camera: its corners run clockwise as the
    // camera sees them. The upper corners have v = 0, which puts the texture's row 0 at the top.
    static MeshRenderer& PlaceSquare(Vector3 position, Material material) {
        auto& square = Place<MeshRenderer>(position);
        square.Mesh = std::make_shared<Mesh>(Mesh{.Vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}},
                                                  .Triangles = {0, 1, 2, 0, 2, 3},
                                                  .Uvs = {{0, 1}, {0, 0}, {1, 0}, {1, 1}}});
        square.Material = std::make_shared<Material>(std::move(material));
        return square;
    }

    // Captures the screen anew at each call, so a change made just before is seen. Points count y
    // upwards in units of kScreenSize, while pixel rows count downwards from the top. The scaling
    // by the captured size lets the same point work in a window of another shape.
    static Pixel Seen(Vector2 point = kMiddle) {
        const auto screen = Renderer::Instance().CaptureScreen();
        const Vector2 pixel = Vector2(point.x, kScreenSize.y - point.y) * screen->Size() / kScreenSize;
        return screen->At(int(pixel.x), int(pixel.y));
    }

    // Must stay in front of _camera: members are initialised in this order, and placing the camera
    // needs the scene that the harness sets up.
    test::EngineHarness _harness;
    Camera& _camera = Place<Camera>({});
};

TEST_F(Drawing, LightsASurface) {
    RenderSettings& settings = Renderer::Instance().Settings();
    settings.AmbientColor = kBlack;
    auto& light = Place<DirectionalLight>({});
    light.Intensity = 0.5f;
    // With no ambient light, highlight or rim, half the light's intensity is all there is: 255 *
    // 0.5 is about 128.
    auto& square = PlaceSquare({0, 0, 10}, {.BaseColor = kRed, .Specular = 0, .Rim = 0});
    EXPECT_THAT(Seen(), IsRgb(128, 0, 0));

    square.Material = std::make_shared<Material>(Material{.BaseColor = kRed, .Specular = 1});
    EXPECT_THAT(Seen(), IsRgb(255, 255, 255)) << "the highlight";

    // Turned about, the light reaches the square's back, so its face shows just the emission.
    light.GetNode().SetRotation(AngleAxis(180, kUp));
    square.Properties.Set(kEmissionColorProperty, kBlue);
    EXPECT_THAT(Seen(), IsRgb(0, 0, 255)) << "lit from behind";

    settings.Fog = true;
    settings.FogColor = kGreen;
    settings.FogEnd = 40;
    settings.FogDensity = 0.05f;
    // The square is 10 away. Linear fog covers 10 / 40 of it, which is 64 of 255. Exponential fog
    // covers 1 - exp(-0.05 * 10), or 0.39, which is 100. Squared, it is 1 - exp(-0.25), or 0.22,
    // which is 56. The blue emission keeps the rest.
    for (const auto& [mode, fog] : {std::pair(FogMode::Linear, 64), std::pair(FogMode::Exponential, 100),
                                    std::pair(FogMode::ExponentialSquared, 56)}) {
        settings.FogMode = mode;
        EXPECT_THAT(Seen(), IsRgb(0, fog, 255 - fog));
    }
}

TEST_F(Drawing, NearThingsHideAndTintFarOnes) {
    // Placed first though it is nearest: it must still be blended over the wall, half blue and
    // half red, so the order of creation must not decide.
    PlaceSquare({0, 0, 5}, {.BaseColor = kBlue.WithAlpha(0.5f), .Unlit = true, .Transparent = true});
    auto& wall = PlaceSquare({0, 0, 10}, {.Unlit = true});
    // A square's own properties win over its material.
    wall.Properties.Set(kBaseColorProperty, kRed);
    auto& flash = Place<SpriteRenderer>({0, 0, 20});
    flash.Size = Vector2(4);
    flash.Tint = kGreen;
    EXPECT_THAT(Seen(), IsRgb(128, 0, 128));

    // A negative scale reverses the winding of the triangles, which would make the front look like
    // a back if culling did not allow for it.
    wall.GetNode().SetLocalScale({-1, 1, 1});
    EXPECT_THAT(Seen(), IsRgb(128, 0, 128)) << "mirrored, it still faces the camera";
    wall.GetNode().SetRotation(AngleAxis(180, kUp));
    // With the wall culled, the green sprite at 20 shows through the blue tint.
    EXPECT_THAT(Seen(), IsRgb(0, 128, 128)) << "its back is not drawn";

    // At z 2 the particle is nearer than the tinting square at 5, so it is seen in plain white.
    auto& particles = Place<ParticleSystem>({0, 0, 2});
    particles.Tumble = false;
    particles.Emit(1);
    EXPECT_THAT(Seen(), IsRgb(255, 255, 255));
}

TEST_F(Drawing, FollowsChangesToATextureAndFreesWhatIsGone) {
    auto texture = std::make_shared<Texture>(4, 4, Pixel::From(kRed));
    auto& square = PlaceSquare({0, 0, 10}, {.BaseMap = texture, .Unlit = true});
    // 48 pixels is half a unit, and one of the four texture rows. The upper point lies on the
    // border of rows 0 and 1, where filtering can mix them, so both are recoloured below.
    const Vector2 upper = kMiddle + Vector2(0, 48), lower = kMiddle - Vector2(0, 48);
    EXPECT_THAT(Seen(upper), IsRgb(255, 0, 0));

    for (const int row : {1, 0}) std::ranges::fill(texture->EditRow(row), Pixel::From(kGreen));
    EXPECT_THAT(Seen(upper), IsRgb(0, 255, 0));
    EXPECT_THAT(Seen(lower), IsRgb(255, 0, 0));

    // Drops the test's own reference. The material still holds the texture until the square goes.
    texture.reset();
    square.GetNode().Destroy();
    // Destroy takes hold at the end of the frame, so the step must come before the Draw that is to
    // find nothing in use.
    _harness.Step();
    Renderer::Instance().Draw();
    EXPECT_EQ(Renderer::Instance().Stats().Textures, 0);
    EXPECT_EQ(Renderer::Instance().Stats().Meshes, 0);
}

TEST_F(Drawing, ThePipelineSetsTheMultisampling) {
    // The scale moves the square's right edge to 96.5 pixels from the middle, so it cuts a pixel
    // in half. Multisampling gives that pixel about half of white.
    PlaceSquare({0, 0, 10}, {.Unlit = true}).GetNode().SetLocalScale(Vector3(96.5f / 96));
    const Vector2 edge = kMiddle + Vector2(96.5f, 0);
    EXPECT_NEAR(Seen(edge).r, 128, 40);

    _harness.WriteAsset("configs/Plain.json", R"({"Samples": 1})");
    Renderer::Instance().SetPipeline(Resources::Instance().Load<RenderPipeline>("Plain"));
    // With one sample the pixel is either inside or outside, with nothing in between.
    EXPECT_THAT(Seen(edge).r, testing::AnyOf(0, 255));
    EXPECT_THAT(Seen(), IsRgb(255, 255, 255));
}

TEST_F(Drawing, OverlaysAreOrderedAndClippedInAWindowOfAnyShape) {
    // The window's shape differs from the screen's, so points must be scaled on each axis
    // separately.
    Renderer::Instance().OpenWindow({.Size = glm::ivec2(700, 480), .Offscreen = true});
    _camera.BackgroundBottomColor = kWhite;
    PlaceSquare({0, 0, 10}, {.BaseColor = kGreen, .Unlit = true});

    const TextureRegion red = Atlas::Instance().Add(Texture(4, 4, Pixel::From(kRed)));
    DrawList below, above;
    below.AddRect({{0, 0}, {200, 200}}, Matrix4(1), red, kWhite);
    above.SetClip({{0, 0}, {100, 100}});
    // A silhouette takes the tint's colour and not the texture's. Multiplied, red by blue would be
    // black, and the point below would read 128, 0, 0.
    above.AddRect(DrawList::kWholeScreen, Matrix4(1), red, kBlue.WithAlpha(0.5f), Paint::Silhouette);
    // The overlay with the higher number is made first, so it is the number that puts it on top.
    // Both lists are handed out by reference and must outlive their overlays.
    const Overlay second(2, [&]() -> const DrawList& { return above; });
    const Overlay first(1, [&]() -> const DrawList& { return below; });

    // This point and the next lie on either side of the clip's edge at 100.
    EXPECT_THAT(Seen({96, 96}), IsRgb(128, 0, 128));
    EXPECT_THAT(Seen({104, 96}), IsRgb(255, 0, 0));
    EXPECT_THAT(Seen(), IsRgb(0, 255, 0));
    // Outside the square and both overlays, the background has blended a quarter of the way to the
    // white at its bottom.
    EXPECT_THAT(Seen({530, 720}), IsRgb(64, 64, 64));
}

TEST_F(Drawing, AMessageBoxStaysUntilATap) {
    _camera.BackgroundColor = kBlack;
    int closed = 0;
    // The Ref turns false once the box is destroyed, which a plain reference could not tell.
    const Ref<Node> box = &ShowMessageBox("Title", "Something happened.", [&] { ++closed; });
    // A second without input must neither close the box nor call back.
    _harness.Advance(1);
    EXPECT_THAT(Seen({50, 480}), IsRgb(255, 255, 255));
    EXPECT_EQ(closed, 0);

    // The tap is in the screen's corner, away from the text: it need not hit a button.
    _harness.Click({5, 5});
    EXPECT_FALSE(box);
    EXPECT_EQ(closed, 1);
    EXPECT_THAT(Seen({50, 480}), IsRgb(0, 0, 0));
}

}  // namespace
}  // namespace halvane::engine
