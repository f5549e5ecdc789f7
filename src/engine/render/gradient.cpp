/*
 * Splits a JSON list of colours into separate keys for colour and opacity, which Evaluate looks up
 * apart and joins again.
 */
#include "engine/render/gradient.h"

#include "engine/json/json_reader.h"
#include "engine/math/math.h"

namespace halvane::engine {
namespace {

template <class Key>
auto ValueAt(const std::vector<Key>& keys, float time) {
    if (keys.empty()) return Key{}.Value;
    // The first key later than the time, so where several share a time the last one counts, and
    // the division below is never by zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::Time);
    if (next == keys.begin()) return next->Value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.Value;
    return Lerp(last.Value, next->Value, (time - last.Time) / (next->Time - last.Time));
}

}  // namespace

Color Gradient::Evaluate(float time) const {
    return ValueAt(ColorKeys, time).WithAlpha(ValueAt(AlphaKeys, time));
}

void ReadJson(const JsonReader& json, Gradient& gradient) {
    gradient = {};
    const auto colors = json.As<std::vector<Color>>();
    for (std::size_t index = 0; index < colors.size(); ++index) {
        // A lone colour would divide 0 by 0. Three get the times 0, 0.5 and 1.
        const float time = index == 0 ? 0 : float(index) / float(colors.size() - 1);
        gradient.ColorKeys.push_back({colors[index].WithAlpha(1), time});
        gradient.AlphaKeys.push_back({colors[index].a, time});
    }
}

}  // namespace halvane::engine
