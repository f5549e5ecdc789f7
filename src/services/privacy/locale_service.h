// The player's region, and the privacy rules that apply in it.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace halvane {

// A region is a country code of two capitals, and is compared exactly.
class LocaleService : public Service<LocaleService> {
public:
    // Holds the last region that the endpoint has answered.
    static constexpr std::string_view Key = "Halvane.Locale.Region";

    // Asks the endpoint, blocking for three seconds at most, and not at all when the address is empty. Without an
    // answer the region is that of an earlier run, or else the device's.
    explicit LocaleService(const std::string& endpointUrl);

    // Empty when nothing tells.
    const std::string& CountryCode() const { return _locale; }

    static bool NeedsGdprConsent(std::string_view countryCode);
    static bool NeedsCcpaConsent(std::string_view countryCode);
    static bool IsLimitedAdjustTracking(std::string_view countryCode);

private:
    std::string _locale;
};

}  // namespace halvane
