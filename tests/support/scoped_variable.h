// Sets an environment variable for the length of a test.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace halvane::test {

class ScopedVariable {
public:
    // Without a value the variable is unset.
    ScopedVariable(const char* name, const std::optional<std::string>& value) : _name(name) {
        if (const char* before = std::getenv(name)) _before = before;
        Assign(value);
    }
    ~ScopedVariable() { Assign(_before); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Assign(const std::optional<std::string>& value) const {
        value ? setenv(_name, value->c_str(), 1) : unsetenv(_name);
    }

    const char* _name;
    std::optional<std::string> _before;
};

}  // namespace halvane::test
