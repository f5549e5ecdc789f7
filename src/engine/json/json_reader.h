// Reads configs, themes and levels into plain structs. Every error is a ResourceError that names the file and the
// field: `configs/Level.json: Rings[2].Radius must be a number`.
//
//     void ReadJson(const engine::JsonReader& json, LevelConfig& config) {
//         json.Read("ShuffleGroups", config.ShuffleGroups);
//         json.Read("LevelFailedSfx", config.LevelFailedSfx);  // a resource, by its name
//         json.Read("FogMode", config.Mode, {{"Linear", FogMode::Linear}, {"Exponential", FogMode::Exponential}});
//         json.ReadOptional("Rings", config.Rings);            // a list of records with a ReadJson of their own
//     }
//
//     return engine::LoadJson<LevelConfig>(resources, "configs/Level.json");
#pragma once

#include <initializer_list>
#include <memory>

#include "engine/json/json.h"
#include "engine/math/types.h"
#include "engine/resources/resources.h"

namespace halvane::engine {

template <class Enum>
using EnumNames = std::initializer_list<std::pair<std::string_view, Enum>>;

// One place in a document, which it keeps alive. It reads every type T for which there is a
// `void ReadJson(const JsonReader&, T&)`, below or in T's own namespace.
class JsonReader {
public:
    // `file` is the name that errors give.
    JsonReader(std::string_view file, Json document);
    static JsonReader Parse(std::string_view file, std::string_view text);
    // Nothing when the assets hold no such file.
    static std::optional<JsonReader> Open(const Resources& resources, std::string_view file);

    const Json& Value() const { return *_value; }

    // Members of an object. One that is null counts as missing for Has and Find, and so for the optional reads.
    bool Has(std::string_view field) const { return Find(field).has_value(); }
    std::optional<JsonReader> Find(std::string_view field) const;
    JsonReader operator[](std::string_view field) const;
    std::vector<std::pair<std::string, JsonReader>> Members() const;

    std::vector<JsonReader> Elements() const;

    template <class T>
    T As() const {
        T value{};
        ReadJson(*this, value);
        return value;
    }

    template <class Enum>
    Enum AsEnum(EnumNames<Enum> names) const {
        std::vector<std::string_view> choices;
        for (const auto& entry : names) choices.push_back(entry.first);
        return names.begin()[Choose(choices)].second;
    }

    template <class T>
    void Read(std::string_view field, T& target) const {
        ReadJson((*this)[field], target);
    }

    template <class Enum>
    void Read(std::string_view field, Enum& target, std::type_identity_t<EnumNames<Enum>> names) const {
        target = (*this)[field].AsEnum(names);
    }

    // The one check of a number's range for every reader: a number outside `least` to `most` is refused with a
    // message that names it, as in `Rings[2].RadiusSmall must be at most 100, not 1e+19`.
    template <class Number>
    Number AsIn(std::type_identity_t<Number> least, std::type_identity_t<Number> most) const {
        const auto number = As<Number>();
        RequireRange(static_cast<double>(number), static_cast<double>(least), static_cast<double>(most));
        return number;
    }

    template <class Number>
    void Read(std::string_view field, Number& target, std::type_identity_t<Number> least,
              std::type_identity_t<Number> most) const {
        target = (*this)[field].template AsIn<Number>(least, most);
    }

    // These leave `target` as it is when the field is missing.
    template <class T>
    void ReadOptional(std::string_view field, T& target) const {
        if (const auto member = Find(field)) ReadJson(*member, target);
    }

    template <class Enum>
    void ReadOptional(std::string_view field, Enum& target, std::type_identity_t<EnumNames<Enum>> names) const {
        if (const auto member = Find(field)) target = member->AsEnum(names);
    }

    template <class Number>
    void ReadOptional(std::string_view field, Number& target, std::type_identity_t<Number> least,
                      std::type_identity_t<Number> most) const {
        if (const auto member = Find(field)) target = member->template AsIn<Number>(least, most);
    }

    // For a caller's own rules: `json["Radius"].Fail("must be positive")`.
    [[noreturn]] void Fail(std::string_view complaint) const;

private:
    struct Document;

    JsonReader(const JsonReader& parent, const Json& value, std::string path);

    const Json::Object& RequireObject() const;
    void RequireRange(double number, double least, double most) const;
    JsonReader Member(std::string_view field, const Json& value) const;
    std::size_t Choose(const std::vector<std::string_view>& choices) const;

    std::shared_ptr<const Document> _document;
    const Json* _value;
    std::string _path;
};

void ReadJson(const JsonReader& json, bool& value);
void ReadJson(const JsonReader& json, int& value);
void ReadJson(const JsonReader& json, std::int64_t& value);
void ReadJson(const JsonReader& json, float& value);  // always finite
void ReadJson(const JsonReader& json, double& value);
void ReadJson(const JsonReader& json, std::string& value);
void ReadJson(const JsonReader& json, Vector2& value);  // {"x": 1, "y": 2}
void ReadJson(const JsonReader& json, Vector3& value);  // {"x": 1, "y": 2, "z": 3}
void ReadJson(const JsonReader& json, Color& value);    // "#rrggbb" or "#rrggbbaa"

template <class T>
void ReadJson(const JsonReader& json, std::vector<T>& values) {
    values.clear();
    for (const JsonReader& element : json.Elements()) values.push_back(element.As<T>());
}

template <class T, class Compare>
void ReadJson(const JsonReader& json, std::map<std::string, T, Compare>& values) {
    values.clear();
    for (const auto& [name, member] : json.Members()) values.emplace(name, member.template As<T>());
}

template <class T>
void ReadJson(const JsonReader& json, std::optional<T>& value) {
    value.reset();
    if (!json.Value().IsNull()) value = json.As<T>();
}

// A resource by its name, which has to exist. An empty name or null stands for none.
template <class T>
void ReadJson(const JsonReader& json, std::shared_ptr<const T>& resource) {
    const auto name = json.Value().IsNull() ? std::string() : json.As<std::string>();
    resource = name.empty() ? nullptr : Resources::Instance().Load<T>(name);
    if (!resource && !name.empty()) json.Fail("names \"" + name + "\", which is not among the assets");
}

// A whole file as a T; null when the file is missing. Makes a LoadResource one line.
template <class T>
std::shared_ptr<T> LoadJson(const Resources& resources, std::string_view file) {
    const auto json = JsonReader::Open(resources, file);
    if (!json) return nullptr;
    auto value = std::make_shared<T>();
    ReadJson(*json, *value);
    return value;
}

}  // namespace halvane::engine
