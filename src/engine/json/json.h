// A JSON value. To read a config, a theme or a level, see json_reader.h.
#pragma once

#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace halvane::engine {

// Build one as `Json::Object{{"name", "Arc"}, {"rings", Json::Array{1, 2}}}`.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;  // in the order written

    // Text that nests deeper is refused, so that nothing that walks a value can run out of stack.
    static constexpr int kMaxDepth = 64;

    Json(std::nullptr_t = nullptr);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array elements);
    Json(Object members);
    Json(double number);
    // Keeps the shortest decimal form, so that 0.1f is written as 0.1.
    Json(float number);
    template <std::same_as<bool> T>
    Json(T flag) : _value(flag) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) Json(T number) : _value(static_cast<std::int64_t>(number)) {}

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    // Nothing for text that is not JSON in UTF-8; `error` then says why and where. Of equal keys the last counts.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    // On one line unless `indent` is given. Invalid UTF-8 becomes U+FFFD, and a number that is not finite null.
    std::string Write(std::optional<int> indent = {}) const;

    // Each is empty for a value of another type. 45 is an integer, 45.0 is not; both are numbers.
    bool IsNull() const { return _value.index() == 0; }
    std::optional<bool> AsBool() const;
    std::optional<std::int64_t> AsInteger() const;
    std::optional<double> AsNumber() const;
    const std::string* AsString() const;
    const Array* AsArray() const;
    const Object* AsObject() const;

    // The member of that name; null when there is none, or this is no object.
    const Json* Find(std::string_view key) const;
    // As Find, but a missing member reads as a JSON null, so that look-ups can be chained.
    const Json& operator[](std::string_view key) const;
    // Replaces or appends a member. A value that is no object becomes an empty one first.
    void Set(std::string_view key, Json value);

    bool operator==(const Json& other) const;

private:
    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object> _value;
};

std::ostream& operator<<(std::ostream& stream, const Json& value);

}  // namespace halvane::engine
