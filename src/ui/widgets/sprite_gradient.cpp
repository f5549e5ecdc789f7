/*
 * Flattens the colour and alpha keys of a gradient into numbered material properties.
 */
#include "ui/widgets/sprite_gradient.h"

#include <fmt/core.h>

namespace halvane {
namespace {

constexpr std::size_t kPlaces = 8;

template <class Key>
void WriteKeys(engine::PropertyBlock& properties, std::string_view kind, const std::vector<Key>& keys, Key unused) {
    // With 3 keys, places 0 to 2 take them and places 3 to 7 take the filler, replacing what an
    // earlier gradient left there. With 10 keys, all 10 are written.
    for (std::size_t i = 0; i < std::max(kPlaces, keys.size()); ++i) {
        const Key& key = i < keys.size() ? keys[i] : unused;
        properties.Set(fmt::format("_{}{}", kind, i), key.Value);
        properties.Set(fmt::format("_{}Time{}", kind, i), key.Time);
    }
    properties.Set(fmt::format("_{}s", kind), static_cast<int>(keys.size()));
}

}  // namespace

void SpriteGradient::SetGradient(const engine::Gradient& gradient, engine::Material& material) {
    WriteKeys(material.Properties, "Color", gradient.ColorKeys, {Color{1, 0, 1, 1}, -1});
    WriteKeys(material.Properties, "Alpha", gradient.AlphaKeys, {-1, -1});
}

}  // namespace halvane
