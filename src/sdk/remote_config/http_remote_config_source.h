// Remote configuration from any web server: the body at the address is the value of the one parameter, "config".
#pragma once

#include "engine/core/ref.h"
#include "sdk/remote_config/remote_config_source.h"

namespace halvane::engine {
struct WebResult;
}

namespace halvane::sdk {

// The fetched and the activated text are kept in the preferences, and forgotten when the address changes.
class HttpRemoteConfigSource : public IRemoteConfigSource, private Trackable {
public:
    static constexpr float kTimeout = 3;  // seconds, which is all that a silent server delays the start

    // The address is asked for when it is needed. While it is empty, a fetch succeeds at once and brings nothing.
    explicit HttpRemoteConfigSource(std::function<std::string()> address) : _address(std::move(address)) {}

    std::string GetValue(const std::string& parameter) override;

    void SetDefaults(Values defaults, std::function<void()> onSet) override;
    // A body that is neither empty nor a JSON object fails the fetch, so that it never replaces a good one.
    void Fetch(TimeSpan cacheExpiration, std::function<void(const std::string&)> onFetched) override;
    void Activate(std::function<void(bool)> onActivated) override;

private:
    bool HasCache() const;
    bool IsCacheYoungerThan(TimeSpan age) const;
    // Returns the error, if any.
    std::string Store(const engine::WebResult& result) const;

    std::function<std::string()> _address;
    Values _defaults;
};

}  // namespace halvane::sdk
