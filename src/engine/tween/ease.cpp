/*
 * Only the In curves are written out; Evaluate derives the other two forms by mirroring them. It
 * finds the family and form by arithmetic on the enumerator's value, and ParseEase counts through
 * the same two tables to get from a name to that value. The order of both tables therefore has to
 * match the enum.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>

#include "engine/math/math.h"

namespace halvane::engine {
namespace {

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;  // swings out by a tenth
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    // At 0 this is about -0.0005 rather than 0; Evaluate answers the ends itself.
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

// Arcs of one parabola, each twice as long as the one before; the last is cut off at its top.
float Bounce(float t) {
    // The arcs meet zero at 0, 0.25, 0.75 and 1.75. An arc's height is the square of half its
    // width, so the last peaks at 1 when x is 2.75, which is t = 1.
    const float x = t * 2.75f;
    const auto arc = [x](float start, float end) { return (x - start) * (end - x); };
    if (x < 0.25f) return arc(0, 0.25f);
    if (x < 0.75f) return arc(0.25f, 0.75f);
    return x < 1.75f ? arc(0.75f, 1.75f) : arc(1.75f, 3.75f);
}

float Flash(float t) {
    const float legs = t * 3;
    const float height = legs < 2 ? 1 - std::abs(legs - 1) : legs - 2;
    return height * height;
}

// The Out and InOut forms are mirrored from the In form.
struct Family {
    std::string_view Name;
    float (*In)(float);
};

constexpr std::array<std::string_view, 3> kForms{"In", "Out", "InOut"};
constexpr std::array kFamilies{
    Family{"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    Family{"Quad", [](float t) { return t * t; }},
    Family{"Cubic", [](float t) { return t * t * t; }},
    Family{"Quart", [](float t) { return t * t * t * t; }},
    Family{"Quint", [](float t) { return t * t * t * t * t; }},
    Family{"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    Family{"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    Family{"Elastic", Elastic},
    Family{"Back", Back},
    Family{"Bounce", Bounce},
    Family{"Flash", Flash},
};
// Linear takes 0, so 11 families of 3 forms end at 33. This checks the count but not the order.
static_assert(kFamilies.size() * kForms.size() == static_cast<std::size_t>(Ease::InOutFlash));

}  // namespace

float Evaluate(Ease ease, float time) {
    if (ease == Ease::Linear || time <= 0 || time >= 1) return Clamp01(time);
    const auto index = static_cast<std::size_t>(ease) - 1;
    // OutBack is 26, so the index is 25: 25 / 3 = 8 is Back and 25 % 3 = 1 is Out.
    const auto in = kFamilies.at(index / kForms.size()).In;
    switch (index % kForms.size()) {
        case 0: return in(time);
        case 1: return 1 - in(1 - time);
        default: return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
}

std::optional<Ease> ParseEase(std::string_view name) {
    if (name == "Linear") return Ease::Linear;
    int ease = 0;
    for (const Family& family : kFamilies) {
        for (const std::string_view form : kForms) {
            ++ease;
            // The whole rest has to match: "InOutSine" also starts with "In", but "OutSine" is no
            // family, so the search goes on to "InOut".
            if (name.starts_with(form) && name.substr(form.size()) == family.Name) return static_cast<Ease>(ease);
        }
    }
    return std::nullopt;
}

}  // namespace halvane::engine
