// Values that readers tend to get wrong.
#pragma once

#include <cstdint>
#include <string_view>

namespace halvane::fuzzer {

using std::string_view_literals::operator""sv;

inline constexpr std::int64_t kNastyIntegers[] = {
    // Small and round ones; the likeliest to do harm come twice.
    0, 0, 1, -1, -1, 2, 31, 32, 100, -100, 256, 65536, 1'000'000,
    // The ends of the types.
    INT32_MAX - 1, INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN + 1, UINT32_MAX, INT64_MAX, INT64_MIN};

inline constexpr double kNastyReals[] = {0,   -0.0, 1e-45, 1e-30, 1e-7, 1e-3, 0.5,  -0.5,  1,      -1,      30,   999,
                                         1e4, -1e4, 1e6,   1e9,   1e12, 1e19, 1e30, -1e30, 3.4e38, -3.4e38, 1e308};

inline constexpr std::string_view kNastyWords[] = {
    // Characters: none, controls, bad UTF-8, and those that shaping and line breaking treat specially.
    "", " ", "\0"sv, "\n", "\r", "\t", "\xff", "\xc0\x80", "\xe2\x82", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\u00a0",
    "\u00ad", "\u0301", "\u200d", "\u202e", "\u3000", "\ufeff", "\u05d0\u05d1", "\u0644\u0627", "\U0001F600", "ffi",
    // Numbers.
    "nan", "inf", "-", "+", ".", "e", "0x10", "1e999", "99999999999999999999",
    // Paths, addresses and formats.
    "../", "/etc/passwd", "file:///", "http://", "{}", "{0", "%s%n", "%", "%00", "%ff", "?", "&", "=", "#", "&level=",
    // Names of assets of every kind, to turn up where another kind is expected.
    "_names", "Default", "Classic", "Click", "Logo", "Ring Classic", "RodView", "SkinCellLocked", "SplashScreen",
    "Money", "Progress", "Time",
    // JSON, text tables and rich text.
    "\"", "[", "{", ",", "null", "\\", "\\\n", "\\n", "${", "${level}", "${GameMenu.Level}", "}", "<", ">", "<br>",
    "<u>", "<color=#ff000080>", "</color>", "<link=\"", "<link=a>", "</link>",
    // SVG.
    "M", "H", "V", "Z", "C0,0 9,9 9,0", "A1,1 0 0 1 2,2", "rgb(", "rgba(1,2,3,", ")", "<g>", "<path d=\"", "&#0;",
    " style=\"fill:", " transform=\"rotate("};

}  // namespace halvane::fuzzer
