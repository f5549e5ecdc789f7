/*
 * Walks a parsed document and turns its values into C++ types, naming the place of a bad one. A
 * reader is a pointer to one value plus the path to it, and going to a member or element makes a
 * new reader that shares the document. Complaints about a value end in Fail, which throws, so the
 * code after a check can rely on it. The ReadJson overloads build on this, int and float by way of
 * wider numbers.
 */
#include "engine/json/json_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/math/color_text.h"

namespace halvane::engine {
namespace {

// The content of one of Json's As... results.
template <class Maybe>
auto Require(const JsonReader& json, const Maybe& maybe, std::string_view complaint) {
    // Maybe is an optional or a pointer, which are tested and dereferenced alike. Fail does not
    // return, so the line below always has something to give, and it gives a copy.
    if (!maybe) json.Fail(complaint);
    return *maybe;
}

}  // namespace

struct JsonReader::Document {
    std::string File;
    Json Root;
};

// _document is declared before _value and so is set first, which lets _value point into it.
JsonReader::JsonReader(std::string_view file, Json document)
    : _document(std::make_shared<Document>(Document{std::string(file), std::move(document)})),
      _value(&_document->Root) {}

JsonReader::JsonReader(const JsonReader& parent, const Json& value, std::string path)
    : _document(parent._document), _value(&value), _path(std::move(path)) {}

JsonReader JsonReader::Parse(std::string_view file, std::string_view text) {
    std::string error;
    auto document = Json::Parse(text, &error);
    if (!document) throw ResourceError(file, error);
    return {file, std::move(*document)};
}

std::optional<JsonReader> JsonReader::Open(const Resources& resources, std::string_view file) {
    const auto text = resources.ReadFile(file);
    // A missing file gives nothing, but one that is there and malformed throws from Parse.
    if (!text) return std::nullopt;
    return Parse(file, *text);
}

std::optional<JsonReader> JsonReader::Find(std::string_view field) const {
    RequireObject();
    const Json& member = Value()[field];
    // Json's operator[] gives null for a missing member too, so one test covers both. The reader's
    // own operator[] differs: it accepts a member that is null and hands it on.
    if (member.IsNull()) return std::nullopt;
    return Member(field, member);
}

JsonReader JsonReader::operator[](std::string_view field) const {
    RequireObject();
    const Json* member = _value->Find(field);
    // There is no value to point at, so this reader borrows the parent's and serves just to carry
    // the path, as in "Rings[2].Radius is missing".
    if (!member) Member(field, *_value).Fail("is missing");
    return Member(field, *member);
}

std::vector<std::pair<std::string, JsonReader>> JsonReader::Members() const {
    std::vector<std::pair<std::string, JsonReader>> members;
    for (const auto& [name, member] : RequireObject()) members.emplace_back(name, Member(name, member));
    return members;
}

std::vector<JsonReader> JsonReader::Elements() const {
    const Json::Array* array = _value->AsArray();
    if (!array) Fail("must be a list");
    std::vector<JsonReader> elements;
    elements.reserve(array->size());
    for (const Json& element : *array) {
        // The size before the push is the index of this element: with two already stored, the path
        // "Rings" becomes "Rings[2]".
        elements.push_back({*this, element, fmt::format("{}[{}]", _path, elements.size())});
    }
    return elements;
}

void JsonReader::Fail(std::string_view complaint) const {
    throw ResourceError(_document->File, fmt::format("{} {}", _path.empty() ? "the content" : _path, complaint));
}

void JsonReader::RequireRange(double number, double least, double most) const {
    if (number < least) Fail(fmt::format("must be at least {:.7g}, not {:.7g}", least, number));
    if (number > most) Fail(fmt::format("must be at most {:.7g}, not {:.7g}", most, number));
}

const Json::Object& JsonReader::RequireObject() const {
    const Json::Object* members = _value->AsObject();
    if (!members) Fail("must be an object");
    return *members;
}

JsonReader JsonReader::Member(std::string_view field, const Json& value) const {
    return {*this, value, fmt::format("{}{}{}", _path, _path.empty() ? "" : ".", field)};
}

std::size_t JsonReader::Choose(const std::vector<std::string_view>& choices) const {
    const std::string* name = _value->AsString();
    // A value that is no text counts as not found and gets the same complaint. The result is an
    // index, which AsEnum applies to its names, so both lists must keep the same order.
    const auto found = name ? std::ranges::find(choices, *name) : choices.end();
    if (found == choices.end()) Fail(fmt::format("must be one of \"{}\"", fmt::join(choices, "\", \"")));
    return static_cast<std::size_t>(found - choices.begin());
}

void ReadJson(const JsonReader& json, bool& value) {
    value = Require(json, json.Value().AsBool(), "must be true or false");
}

void ReadJson(const JsonReader& json, int& value) {
    const auto wide = json.As<std::int64_t>();
    // With a 32-bit int, 3000000000 passes as an std::int64_t and is refused here instead of
    // wrapping round.
    if (!std::in_range<int>(wide)) json.Fail("is too large");
    value = static_cast<int>(wide);
}

void ReadJson(const JsonReader& json, std::int64_t& value) {
    value = Require(json, json.Value().AsInteger(), "must be a whole number");
}

void ReadJson(const JsonReader& json, float& value) {
    const auto wide = json.As<double>();
    // Written as a negation so that NaN, for which the comparison is false, fails as well. 1e39 is
    // a valid double but beyond float, and is refused before the cast.
    if (!(std::abs(wide) <= std::numeric_limits<float>::max())) json.Fail(fmt::format("is too large: {:.7g}", wide));
    value = static_cast<float>(wide);
}

void ReadJson(const JsonReader& json, double& value) {
    value = Require(json, json.Value().AsNumber(), "must be a number");
}

void ReadJson(const JsonReader& json, std::string& value) {
    value = Require(json, json.Value().AsString(), "must be a text");
}

void ReadJson(const JsonReader& json, Vector2& value) {
    // Braces evaluate from left to right, so if both fields are bad, x is the one reported.
    value = {json["x"].As<float>(), json["y"].As<float>()};
}

void ReadJson(const JsonReader& json, Vector3& value) {
    value = {json["x"].As<float>(), json["y"].As<float>(), json["z"].As<float>()};
}

void ReadJson(const JsonReader& json, Color& value) {
    constexpr std::string_view kComplaint = "must be a colour, as \"#rrggbb\" or \"#rrggbbaa\"";
    const std::string text = Require(json, json.Value().AsString(), kComplaint);
    value = Require(json, ParseHexColor(text), kComplaint);
}

}  // namespace halvane::engine
