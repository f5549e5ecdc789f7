/*
 * Implements the parts of a JSON value that need no parser: construction, typed access, look-up,
 * change and comparison, all on one variant. The As... methods give nothing when the variant holds
 * another type, and Find, operator[] and Set build on that. Objects are vectors of pairs, so a
 * look-up walks the members in order.
 */
#include "engine/json/json.h"

#include <charconv>
#include <ostream>

namespace halvane::engine {
namespace {

// Goes through the shortest digits that identify the float: 0.1f gives "0.1" and so the double
// 0.1, where a plain cast would give 0.10000000149.
double WidenByDecimalForm(float number) {
    char digits[32];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    double widened = number;
    std::from_chars(digits, end, widened);
    return widened;
}

}  // namespace

Json::Json(std::nullptr_t) {}
Json::Json(const char* text) : _value(std::string(text)) {}
Json::Json(std::string_view text) : _value(std::string(text)) {}
Json::Json(std::string text) : _value(std::move(text)) {}
Json::Json(Array elements) : _value(std::move(elements)) {}
Json::Json(Object members) : _value(std::move(members)) {}
Json::Json(double number) : _value(number) {}
Json::Json(float number) : _value(WidenByDecimalForm(number)) {}

Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// The argument is a value of its own before the old content goes, so a Json can be assigned one of
// its own members.
Json& Json::operator=(Json other) noexcept {
    _value = std::move(other._value);
    return *this;
}

std::optional<bool> Json::AsBool() const {
    if (const auto* flag = std::get_if<bool>(&_value)) return *flag;
    return std::nullopt;
}

std::optional<std::int64_t> Json::AsInteger() const {
    if (const auto* integer = std::get_if<std::int64_t>(&_value)) return *integer;
    return std::nullopt;
}

std::optional<double> Json::AsNumber() const {
    if (const auto* number = std::get_if<double>(&_value)) return *number;
    if (const auto integer = AsInteger()) return static_cast<double>(*integer);
    return std::nullopt;
}

const std::string* Json::AsString() const {
    return std::get_if<std::string>(&_value);
}

const Json::Array* Json::AsArray() const {
    return std::get_if<Array>(&_value);
}

const Json::Object* Json::AsObject() const {
    return std::get_if<Object>(&_value);
}

const Json* Json::Find(std::string_view key) const {
    const Object* members = AsObject();
    if (!members) return nullptr;
    for (const auto& [name, value] : *members) {
        if (name == key) return &value;
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    // One static null serves all misses, so the returned reference stays valid. In json["a"]["b"]
    // a missing "a" leads to a second miss, not an error.
    static const Json kNull;
    const Json* member = Find(key);
    return member ? *member : kNull;
}

void Json::Set(std::string_view key, Json value) {
    if (!AsObject()) _value = Object();
    auto& members = std::get<Object>(_value);
    for (auto& [name, member] : members) {
        if (name != key) continue;
        member = std::move(value);
        return;
    }
    // Appending may move the members, so pointers from an earlier Find must not be used after
    // this.
    members.emplace_back(key, std::move(value));
}

// The variant compares types first, so 45 and 45.0 differ. Member order counts too: {"a":1,"b":2}
// is not equal to {"b":2,"a":1}.
bool Json::operator==(const Json& other) const {
    return _value == other._value;
}

std::ostream& operator<<(std::ostream& stream, const Json& value) {
    return stream << value.Write();
}

}  // namespace halvane::engine
