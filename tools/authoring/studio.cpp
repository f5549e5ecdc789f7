/*
 * Builds the scenes for the thumbnails and for the mesh bench. The base constructor puts
 * configuration, ambient light and a lamp in place, so that OnStart of either studio can rely on
 * them. Thumbnails are then made by a generator over many frames, and the icons are shrunk from
 * the files it leaves behind.
 */
#include "authoring/studio.h"

#include <fstream>
#include <sstream>

#include "app/config/lighting_config.h"
#include "authoring/mesh_test_bench.h"
#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/render/image_file.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "games/belvex/config/belvex_config.h"
#include "games/belvex/skins/belvex_skins_config.h"
#include "ui/theme/palette.h"

namespace halvane::belvex {
namespace {

using namespace engine;

// Enough for the largest that a screen shows, and quick to load.
constexpr int kIconSize = 256;

Camera& AddCamera(Vector3 position, Vector3 target, float fieldOfView) {
    Node& node = Scene::Instance().CreateNode("Camera");
    node.SetPosition(position);
    // The two points must differ, or there is no direction to look in.
    node.SetRotation(LookRotation(target - position));
    auto& camera = node.Add<Camera>();
    camera.FieldOfView = fieldOfView;
    return camera;
}

std::shared_ptr<Texture> ReadPng(const std::filesystem::path& file) {
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return ImageFile{file.string(), content.str()}.Decode();
}

}  // namespace

// This already uses the renderer and the asset store, so a studio can be made only once an engine
// exists.
Studio::Studio() {
    _contexts.config.ReplaceBelvexConfig(LoadConfig<ScriptableBelvexConfig>(false, "Belvex Config"));
    const auto lighting = LoadConfig<PrefabLightingConfig>(false, "Belvex Lighting Config");
    Renderer::Instance().Settings().AmbientColor = lighting->AmbientColor;
    Assets::Instantiate(false, "Belvex Directional Light");
}

void ThumbnailStudio::OnStart() {
    _contexts.config.ReplaceSkinsConfig(LoadConfig<ScriptableBelvexSkinsConfig>(false, "Belvex SkinsConfig"));

    // The square is 2.9 units wide at the ring, which the largest skins just fill.
    constexpr float kDistance = 12, kViewHeight = 2.9f / Camera::Aspect();
    // Aiming a twentieth of the view's height too low puts the ring that much above the middle of
    // the screen. CaptureSquare shifts its square by the same fraction, so the two must change
    // together.
    const Vector3 target(0, -kViewHeight / 20, 0);
    // The angle follows from half the height over the distance. With an aspect of 0.5 the view is
    // 5.8 high, and 2 * atan(2.9 / 12) is about 27 degrees.
    AddCamera(target - kForward * kDistance, target, 2 * glm::degrees(std::atan(kViewHeight / 2 / kDistance)));

    Node& stand = Scene::Instance().CreateNode("Stand");
    stand.SetRotation(FromEuler({14, 30, 0}));
    _generator = &stand.Add<ThumbNailGenerator>();
    _generator->SkinParentTransform = &stand;
}

void ThumbnailStudio::WriteIcons(const std::filesystem::path& folder) const {
    // A cast to a reference throws if the configuration is of another kind, so no null check is
    // needed.
    for (const auto& skin : dynamic_cast<const IBelvexSkinsConfig&>(*_contexts.config.skinsConfig().value).RingSkins) {
        // Thumbnails are named after the visual but icons after the skin's id, so this loop is
        // where one name is turned into the other.
        const auto thumbnail = ReadPng(ThumbNailGenerator::FileOf(skin->RingVisual->Name()));
        WritePng(*Shrink(*thumbnail, kIconSize, kIconSize), folder / fmt::format("RingIcon{}.png", skin->Id));
    }
}

void MeshStudio::OnStart() {
    AddCamera({0, 55, -105}, {0, 7, 0}, 54).BackgroundColor = Color::Hex(0xF6F3EE);

    Node& funnel = Scene::Instance().CreateNode("Funnel");
    // Double-sided, so that the inside of the funnel shows as well as the outside.
    funnel.Add<MeshRenderer>().Material =
        std::make_shared<const Material>(Material{.BaseColor = palette::kSky, .Specular = 0.3f, .DoubleSided = true});
    auto& bench = funnel.Add<TubeMeshGenTest>();
    bench.Colors = _contexts.config.belvex().RingColors;
    // Called by hand, and last: it copies Colors into the renderer's properties and looks up the
    // MeshRenderer, so both must be there first.
    bench.OnDrawGizmos();

    auto& ring = Assets::InstantiateRequired<RingVisual>(false, kClassicRingVisual);
    ring.SetRadii({.Big = 8.8f, .Small = 2});
    ring.SetRingColor(_contexts.config.belvex().RingColor(0));
    ring.GetNode().SetName("Ring");
    ring.GetNode().SetPosition({0, 34, 0});
    // The direction is handed to a behaviour that applies it on each update, so turning the node
    // here would not last.
    ring.GetNode().Add<RingOrientationTest>().Normal = _ringNormal;
}

}  // namespace halvane::belvex
