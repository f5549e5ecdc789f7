// The template "PerfectView": a word of praise that floats up, fades and removes itself.
#pragma once

#include "ui/widgets/world_label.h"

namespace halvane::belvex {

class PerfectView final : public engine::Behaviour {
public:
    WorldLabel* Text = nullptr;

    void Setup(Vector3 position, Color color);
};

}  // namespace halvane::belvex
