// The analytics suite's remote configuration: named texts that are fetched, kept between runs, and then activated.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/service.h"

namespace halvane::sdk {

// Every call must be answered, since the start-up waits for it; the answer may come within the call.
class IRemoteConfigSource : public Service<IRemoteConfigSource> {
public:
    static constexpr TimeSpan kDefaultCacheExpiration = std::chrono::hours(12);

    using Values = std::map<std::string, std::string>;

    virtual ~IRemoteConfigSource() = default;

    // The activated value, or else the default, or else the empty text.
    virtual std::string GetValue(const std::string& parameter) = 0;

    // Answers on any thread.
    virtual void SetDefaults(Values defaults, std::function<void()> onSet) = 0;
    // Values fetched less than `cacheExpiration` ago are not fetched again. Answers on the main thread, with an empty
    // error on success.
    virtual void Fetch(TimeSpan cacheExpiration, std::function<void(const std::string& error)> onFetched) = 0;
    // Makes the fetched values the ones that GetValue gives, in later runs too. Answers on the main thread.
    virtual void Activate(std::function<void(bool succeeded)> onActivated) = 0;
};

}  // namespace halvane::sdk
