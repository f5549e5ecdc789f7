/*
 * Runs the authoring tools and checks what they leave behind: picture files, the pose and mesh of
 * a bench, and the points and names that level import uses. The first two tests hand a studio to
 * the engine, step frames, and then read files or scene nodes. The last one calls static helpers
 * and starts no engine.
 */
#include <gmock/gmock.h>

#include "authoring/level_import.h"
#include "authoring/studio.h"
#include "engine/math/math.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "support/app_test.h"

namespace halvane::belvex {
namespace {

using AuthoringTest = test::AppTest;

TEST_F(AuthoringTest, AThumbnailShowsOneRingInItsColourCentredOnAClearGround) {
    // This is a format string itself, so doubled braces come out single and {0} is filled in
    // twice: "Star" gives the Id "Star" and the visual "Ring Star".
    constexpr std::string_view kSkin =
        R"({{"Id": "{0}", "LocalizedName": "", "UnlockType": "Money", "UnlockOrder": 0, "Icon": "", "RingVisual": "Ring {0}"}})";
    // Classic comes second on purpose: its picture is the one examined, so anything left over from
    // the star would show in it.
    WriteAsset("configs/Belvex SkinsConfig.json",
               fmt::format(R"({{"SkinPages": [], "RingSkins": [{}, {}]}})", fmt::format(kSkin, "Star"),
                           fmt::format(kSkin, "Classic")));
    PatchConfig("Belvex Config", "RingColors", engine::Json::Array{"#FF0000", "#0000FF"});
    auto studio = std::make_unique<ThumbnailStudio>();
    // The raw pointer is taken before the move, because `studio` is null afterwards.
    const auto isFinished = [made = studio.get()] { return made->IsFinished(); };
    Engine().Start(std::move(studio));
    ASSERT_TRUE(AdvanceUntil(isFinished));

    const auto thumbnails = Folder().Path() / "data/_Belvex/Skin/ThumbnailGeneration/Thumbnails";
    EXPECT_TRUE(std::filesystem::exists(thumbnails / "Skin_Ring Star.png"));
    // Loading by name looks among the assets, so the finished pictures are copied there first.
    std::filesystem::copy(thumbnails, Folder().Path() / "assets/sprites");
    const auto picture = engine::Resources::Instance().Load<engine::Texture>("Skin_Ring Classic");
    ASSERT_EQ(picture->Size(), Vector2(512));
    // Neither alpha can be negative, so a sum of 0 means that both the hole of the ring and the
    // corner are clear.
    EXPECT_EQ(picture->At(256, 256).a + picture->At(0, 0).a, 0);

    // The bounds start inside out, so the first opaque pixel sets both. Half-transparent edge
    // pixels are skipped, as their colour and place are blurred.
    Vector2 low(512), high(0);
    int notBlue = 0;
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 512; ++x) {
            const engine::Pixel pixel = picture->At(x, y);
            if (pixel.a < 255) continue;
            low = glm::min(low, Vector2(x, y));
            high = glm::max(high, Vector2(x, y));
            notBlue += pixel.r > pixel.b;
        }
    }
    EXPECT_EQ(notBlue, 0) << "the star before it is gone";
    EXPECT_LT(glm::distance((low + high) / 2.0f, Vector2(256)), 12);
    EXPECT_GT(high.y - low.y, 340);
}

TEST_F(AuthoringTest, TheBenchTurnsWithTheArrowKeysAndItsRingFacesTheNormal) {
    Engine().Start(std::make_unique<MeshStudio>(Vector3(0, 3, 4)));
    const engine::Node& funnel = *engine::Scene::Instance().Find("Funnel");
    // The angle carries over from call to call: two seconds left give 40 degrees, then half a
    // second right takes 10 off, which is 20 degrees a second both ways.
    const auto angleAfterHolding = [&](engine::Key key, float seconds) {
        engine::Input::Instance().Push(engine::KeyChanged{key, true});
        Advance(seconds);
        engine::Input::Instance().Push(engine::KeyChanged{key, false});
        Advance(0.5f);
        return ToEuler(funnel.Rotation()).z;
    };
    EXPECT_NEAR(angleAfterHolding(engine::Key::Left, 2), 40, 0.5f);
    EXPECT_NEAR(angleAfterHolding(engine::Key::Right, 0.5f), 30, 0.5f);

    const auto& renderer = *funnel.Get<engine::MeshRenderer>();
    EXPECT_EQ(renderer.Mesh->Vertices.back().y, 10);
    EXPECT_EQ(renderer.Properties.Get<float>("_NumColors"),
              renderer.Properties.Get<std::vector<Vector4>>("_Colors").value().size());
    const Vector3 facing = engine::Scene::Instance().Find("Ring")->Rotation() * kForward;
    // The normal (0, 3, 4) has length 5, so its direction is (0, 0.6, 0.8).
    EXPECT_LT(glm::distance(facing, Vector3(0, 0.6f, 0.8f)), 1e-4f);
}

TEST(LevelImport, ADrawingIsMirroredAboutItsCentre) {
    std::vector<Vector3> points{{1, 2, 7}, {5, 8, 9}};
    PolygonUtility::MirrorVertical(points, PolygonUtility::GetCom(points));
    // The centre is (3, 5). The first point lies at (-2, -3) from it, and turning y over gives
    // (-2, 3); z is kept.
    EXPECT_THAT(points, testing::ElementsAre(Vector3(-2, 3, 7), Vector3(2, -3, 9)));
    EXPECT_EQ(PolygonUtility::GetCom({}), Vector3(0));
    EXPECT_EQ(LevelImportTags::GetLevelName(12), "Belvex GeneratedLevel_12");
}

}  // namespace
}  // namespace halvane::belvex
