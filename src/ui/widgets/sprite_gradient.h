// Hands a gradient to a material, key by key.
#pragma once

#include "engine/render/gradient.h"
#include "engine/render/material.h"

namespace halvane::SpriteGradient {

// Writes "_Color<i>", "_ColorTime<i>", "_Alpha<i>", "_AlphaTime<i>" and the counts "_Colors" and "_Alphas". Of the
// first eight places, those that no key takes are marked by magenta and -1.
void SetGradient(const engine::Gradient& gradient, engine::Material& material);

}  // namespace halvane::SpriteGradient
