/*
 * Turns attribute text into numbers and colours. The number readers build on one another:
 * TakeNumber reads a prefix and moves the view past it, ToNumber demands that nothing is left
 * over, and RequireNumber turns a failure into an SvgError. ReadColor hands rgb texts to
 * ReadChannels, which reads its channels through RequireNumber, and leaves the rest to
 * ParseHtmlColor.
 */
#include "util/svg/svg_values.h"

#include <charconv>
#include <cmath>

#include "engine/log/log.h"
#include "engine/math/color_text.h"
#include "util/strings.h"

namespace halvane::svg {
namespace {

// "rgb(255, 0, 0)" or "rgba(255, 0, 0, 0.5)"
Color ReadChannels(std::string_view text) {
    const bool hasAlpha = text.starts_with("rgba");
    const auto open = text.find('('), close = text.find(')');
    const auto malformed = [&] { return SvgError(fmt::format("\"{}\" is not a colour", text)); };
    // Without a "(", open is npos and so greater than close, which lets the second comparison
    // cover that case too.
    if (close == std::string_view::npos || open > close) throw malformed();

    const auto channels = Split(text.substr(open + 1, close - open - 1), ',');
    if (channels.size() < (hasAlpha ? 4u : 3u)) throw malformed();
    const auto read = [&](std::size_t index, float scale) {
        // Rounding comes before the range check. An alpha of 0.5 becomes 127.5, then 128, and is
        // returned as 128/255.
        const float byte = std::round(RequireNumber(channels[index]) * scale);
        if (byte < 0 || byte > 255) throw malformed();
        return byte / 255;
    };
    return {read(0, 1), read(1, 1), read(2, 1), hasAlpha ? read(3, 255) : 1};
}

}  // namespace

std::optional<float> TakeNumber(std::string_view& text) {
    const char* const end = text.data() + text.size();
    float number = 0;
    const auto [stop, error] = std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), end, number);
    if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
    // Reached only on success, so a failed read leaves the caller's text whole.
    text = {stop, end};
    return number;
}

std::optional<float> ToNumber(std::string_view text) {
    text = Trim(text);
    const auto number = TakeNumber(text);
    return text.empty() ? number : std::nullopt;
}

float RequireNumber(std::string_view text) {
    if (const auto number = ToNumber(text)) return *number;
    throw SvgError(fmt::format("\"{}\" is not a number", text));
}

bool ReadColor(std::string_view text, Color& color) {
    text = Trim(text);
    color = kClear;
    if (text.empty() || text.find("none") != std::string_view::npos) return false;

    const auto parsed = text.starts_with("rgb") ? ReadChannels(text) : ParseHtmlColor(text);
    if (!parsed) engine::LogWarn("Color string: '{}' could not be parsed. Returning black.", text);
    color = parsed.value_or(kBlack);
    return parsed.has_value();
}

}  // namespace halvane::svg
