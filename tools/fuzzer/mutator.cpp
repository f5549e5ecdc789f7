/*
 * Turns a good sample into a broken one in three ways: as raw bytes, as text, or as JSON that is
 * parsed, changed as a tree and written out again. The JSON way falls back on the text way when
 * the sample does not parse, and sends some of its strings through it too. Choices are drawn in
 * turn from the one `_random`, so the order of the draws is part of the result: a draw added or
 * moved gives other inputs for the same seed.
 */
#include "mutator.h"

#include <algorithm>

#include <fmt/format.h>

#include "dictionary.h"

namespace halvane::fuzzer {
namespace {

using engine::Json;

constexpr std::size_t kLongestText = 64 << 10;
constexpr std::size_t kLongestStretch = 40;
constexpr std::size_t kMostRepeats = 200;
constexpr std::size_t kMostCopiesOfAnElement = 20;

}  // namespace

// The limit itself is not drawn: Below(4) gives 0 to 3, so a size can serve as the limit for an
// index.
std::size_t Mutator::Below(std::size_t limit) {
    return static_cast<std::size_t>(_random.NextInt(0, static_cast<int>(limit)));
}

std::string Mutator::SpoilBytes(std::string bytes, int most) {
    constexpr unsigned char kEdges[] = {0, 1, 0x7f, 0x80, 0xff};
    for (int left = ChangeCount(most); left > 0 && !bytes.empty(); --left) {
        const std::size_t place = Below(OneIn(2) ? bytes.size() : std::min<std::size_t>(bytes.size(), 80));
        // One to four bytes, cut off at the end: with 10 bytes and place 8, at most two. The
        // length stays the same, which SpoilClip relies on to find its pages.
        const std::size_t count = std::min(1 + Below(4), bytes.size() - place);
        bytes.replace(place, count, count, static_cast<char>(OneIn(2) ? Pick(kEdges) : Below(256)));
    }
    if (OneIn(10)) bytes.resize(Below(bytes.size()));
    return bytes;
}

std::string Mutator::SpoilText(std::string text, int most) {
    for (int left = ChangeCount(most); left > 0; --left) ChangeText(text);
    return text.substr(0, kLongestText);
}

void Mutator::ChangeText(std::string& text) {
    const std::size_t place = Below(text.size() + 1);
    const std::string stretch = text.substr(place, 1 + Below(kLongestStretch));
    const std::size_t choice = Below(10);
    if (choice < 3) {
        const std::size_t start = std::min(text.find_first_of("0123456789", place), text.size());
        // In `a=12.5;b` from place 1, start is 2 and four characters go, which may give `a=-1;b`.
        // With no digit from the place on, start is the size and the new number is appended.
        text.replace(start, text.find_first_not_of("0123456789.", start) - start,
                     OneIn(2) ? fmt::to_string(Pick(kNastyIntegers)) : fmt::to_string(Pick(kNastyReals)));
    } else if (choice < 6) {
        text.insert(place, Pick(kNastyWords));
    } else if (choice == 6) {
        text.erase(place, OneIn(10) ? text.npos : stretch.size());
    } else if (choice == 7) {
        text.insert(Below(text.size() + 1), stretch);
    } else if (choice == 8) {
        // Views `stretch`, a copy, and not the text itself, whose storage the inserts may move.
        const std::string_view repeated = OneIn(2) ? stretch : Pick(kNastyWords);
        for (std::size_t left = Below(kMostRepeats); left > 0; --left) text.insert(place, repeated);
    } else {
        text.replace(place, 1, 1, static_cast<char>(Below(256)));
    }
}

std::string Mutator::SpoilJson(std::string_view text, int most) {
    auto document = Json::Parse(text);
    if (!document || OneIn(12)) return SpoilText(std::string(text), 2);
    for (int left = ChangeCount(most); left > 0; --left) document = ChangeSomewhere(*document);
    return document->Write(1);
}

// Follows one random path down, copying each container on the way. An object is nearly always
// entered, an array three times in four; otherwise the container itself is changed.
Json Mutator::ChangeSomewhere(const Json& value) {
    if (const auto* object = value.AsObject(); object && !object->empty() && !OneIn(60)) {
        Json::Object members = *object;
        Json& member = members[Below(members.size())].second;
        member = ChangeSomewhere(member);
        return members;
    }
    if (const auto* array = value.AsArray(); array && !array->empty() && !OneIn(4)) {
        Json::Array elements = *array;
        Json& element = elements[Below(elements.size())];
        element = ChangeSomewhere(element);
        return elements;
    }
    return ChangeValue(value);
}

Json Mutator::ChangeValue(const Json& value) {
    const Json anyType[] = {nullptr, true, 0, 0.5, "", Json::Array{}, Json::Array{Json::Array{0, 0}}, Json::Object{}};
    if (value.IsNull() || OneIn(20)) return Pick(anyType);
    if (value.AsNumber()) return ChangeNumber(value);
    if (const auto flag = value.AsBool()) return !*flag;
    if (const auto* text = value.AsString()) return ChangeString(*text);
    if (const auto* members = value.AsObject()) return ChangeLength(*members);
    if (!value.AsArray()->empty()) return ChangeLength(*value.AsArray());
    // ChangeLength would return an empty array as it is, so it gets a first element here.
    return Json::Array{OneIn(2) ? Json(Pick(kNastyIntegers)) : Json(Pick(kNastyWords))};
}

// Colours are so many, and so easily refused, that spoiling each would leave little of a theme to be used.
std::string Mutator::ChangeString(const std::string& text) {
    if (text.starts_with('#') && !OneIn(10)) return OneIn(2) ? "#00000000" : "#FFFFFF";
    return OneIn(2) ? std::string(Pick(kNastyWords)) : SpoilText(text, 2);
}

// A whole number may be standing in a field that takes any number.
Json Mutator::ChangeNumber(const Json& number) {
    if (OneIn(6)) return -*number.AsNumber();
    return number.AsInteger() && !OneIn(6) ? Json(Pick(kNastyIntegers)) : Json(Pick(kNastyReals));
}

template <class List>
List Mutator::ChangeLength(List list) {
    if (list.empty()) return list;
    const auto place = list.begin() + static_cast<std::ptrdiff_t>(Below(list.size()));
    // A copy, since the list changes under `place`. In an object the key is copied too, so filling
    // and inserting can make duplicate keys.
    const auto element = *place;
    switch (Below(4)) {
        case 0: list.erase(place); break;
        case 1: list.resize(std::min(Below(3), list.size())); break;
        case 2: std::fill(place, list.end(), element); break;
        default: list.insert(place, 1 + Below(kMostCopiesOfAnElement), element);
    }
    return list;
}

}  // namespace halvane::fuzzer
