// Collision layers and masks of them.
#pragma once

#include <cstdint>

namespace halvane {

// Layers count modulo 32.
constexpr std::uint32_t LayerBit(int layer) {
    return 1u << (layer & 31);
}

constexpr bool ContainsLayer(std::uint32_t mask, int layer) {
    return (mask & LayerBit(layer)) != 0;
}

class SingleLayer {
public:
    constexpr SingleLayer() = default;
    constexpr explicit SingleLayer(int index) { SetLayerIndex(index); }

    constexpr int LayerIndex() const { return _layerIndex; }
    // Ignores an index outside 0 to 31.
    constexpr void SetLayerIndex(int index) {
        if (index >= 0 && index < 32) _layerIndex = index;
    }
    constexpr std::uint32_t Mask() const { return LayerBit(_layerIndex); }

private:
    int _layerIndex = 0;
};

}  // namespace halvane
