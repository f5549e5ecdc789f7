// Json to and from text: the one file that includes the JSON library.
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/json/json.h"

namespace halvane::engine {
namespace {

using Document = nlohmann::ordered_json;

// Builds a Json from the events of the library's parser, whose names these methods bear.
class Builder {
public:
    Json Result;
    std::string Error;

    bool null() { return Add(nullptr); }
    bool boolean(bool flag) { return Add(flag); }
    bool number_integer(std::int64_t number) { return Add(number); }
    bool number_unsigned(std::uint64_t number) {
        return std::in_range<std::int64_t>(number) ? Add(number) : Add(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) { return Add(number); }
    bool string(std::string& text) { return Add(std::move(text)); }
    bool binary(Document::binary_t&) { return false; }

    bool start_array(std::size_t) { return Open(); }
    bool end_array() { return Close(std::move(_open.back().Elements)); }
    bool start_object(std::size_t) { return Open(); }
    bool end_object() { return Close(std::move(_open.back().Members)); }

    bool key(std::string& name) {
        Container& object = _open.back();
        const auto [entry, isNew] = object.Places.try_emplace(name, object.Members.size());
        if (isNew) object.Members.emplace_back(std::move(name), nullptr);
        object.CurrentMember = entry->second;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Document::exception& error) {
        // Without the library's error code in front, and the echo of the input, which may be huge or no text at all.
        std::string_view message = error.what();
        message.remove_prefix(message.find(' ') + 1);
        Error = message.substr(0, message.find("; last read"));
        return false;
    }

private:
    struct Container {
        Json::Array Elements;
        Json::Object Members;
        std::unordered_map<std::string, std::size_t> Places;
        std::optional<std::size_t> CurrentMember;
    };

    bool Open() {
        _open.emplace_back();
        if (_open.size() > Json::kMaxDepth) Error = "it is nested too deeply";
        return Error.empty();
    }

    bool Close(Json value) {
        _open.pop_back();
        return Add(std::move(value));
    }

    bool Add(Json value) {
        if (_open.empty()) {
            Result = std::move(value);
        } else if (Container& parent = _open.back(); parent.CurrentMember) {
            parent.Members[*parent.CurrentMember].second = std::move(value);
        } else {
            parent.Elements.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Container> _open;
};

Document ToDocument(const Json& value) {
    if (const auto flag = value.AsBool()) return *flag;
    if (const auto integer = value.AsInteger()) return *integer;
    if (const auto number = value.AsNumber()) return *number;
    if (const auto* text = value.AsString()) return *text;
    if (const auto* elements = value.AsArray()) {
        auto array = Document::array();
        for (const Json& element : *elements) array.push_back(ToDocument(element));
        return array;
    }
    if (const auto* members = value.AsObject()) {
        auto object = Document::object();
        for (const auto& [name, member] : *members) object[name] = ToDocument(member);
        return object;
    }
    return nullptr;
}

}  // namespace

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    // The library ends the text at a NUL, as in a C string, and would accept whatever comes after it. No JSON text
    // holds one: within a string it must be escaped.
    if (const std::size_t nul = text.find('\0'); nul != text.npos) {
        if (error) *error = "it holds a NUL byte, at offset " + std::to_string(nul);
        return std::nullopt;
    }
    Builder builder;
    if (Document::sax_parse(text.begin(), text.end(), &builder)) return std::move(builder.Result);
    if (error) *error = std::move(builder.Error);
    return std::nullopt;
}

std::string Json::Write(std::optional<int> indent) const {
    return ToDocument(*this).dump(indent.value_or(-1), ' ', false, Document::error_handler_t::replace);
}

}  // namespace halvane::engine
