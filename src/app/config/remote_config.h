// Remote overrides of configured values.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace halvane {

namespace engine {
class Json;
}

// The base of every configuration, so that whoever holds one can ask whether it is an IRemoteConfig.
struct SearchableConfigObject {
    virtual ~SearchableConfigObject() = default;
};

class IRemoteConfig {
public:
    // Copies the values of its remote keys out of Config `RemoteConfig`.
    virtual void Update() = 0;

protected:
    ~IRemoteConfig() = default;
};

// Reads the keys "<section>.<name>" of the current remote document. A key that is missing or of another type leaves
// its field as it is and logs an error.
class RemoteOverrides {
public:
    explicit RemoteOverrides(std::string_view section);

    void Read(std::string_view name, int& field) const;  // keeps the low 32 bits
    void Read(std::string_view name, bool& field) const;
    void Read(std::string_view name, std::string& field) const;  // null empties it

private:
    const engine::Json* Find(std::string_view name) const;

    std::string _section;
    std::shared_ptr<const engine::Json> _document;
};

}  // namespace halvane
