// The failures of the entity library.
#pragma once

#include <stdexcept>
#include <string>

namespace halvane::ecs {

// A misuse of an entity or a context. what() is the message and the hint on two lines.
class Error : public std::runtime_error {
public:
    Error(const std::string& message, const std::string& hint)
        : runtime_error(message + "\n" + hint), _message(message), _hint(hint) {}

    const std::string& Message() const { return _message; }
    const std::string& Hint() const { return _hint; }

private:
    std::string _message;
    std::string _hint;
};

}  // namespace halvane::ecs
