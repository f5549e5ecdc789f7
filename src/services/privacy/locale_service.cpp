/*
 * Settles the player's region once, in the constructor, and tells from fixed lists which privacy
 * rules a country code falls under. A region answered by the endpoint goes to the preferences
 * first, and the field is then read from there, so a new answer, a stored one and the device's
 * country all arrive by the same line. The list checks are static and ignore the held region: the
 * caller passes the code to judge.
 */
#include "services/privacy/locale_service.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "engine/net/web_client.h"
#include "engine/platform/device.h"
#include "engine/storage/preferences.h"
#include "util/logging/logger.h"
#include "util/web/web_request_helper.h"

namespace halvane {
namespace {

constexpr Logger kLogger("LocaleService");
constexpr float kLookupTimeout = 3;

constexpr std::array GdprCountryCodes{"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE",
                                      "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT",
                                      "RO", "SK", "SI", "ES", "SE", "GB", "IS", "NO", "LI"};
constexpr std::array CcpaCountryCodes{"US"};
constexpr std::array AdjustCountryCodes{"US"};

// The search compares each entry with a string_view, so it goes by content and not by pointer.
// "us" or an empty code is in no list.
bool IsListed(std::span<const char* const> codes, std::string_view countryCode) {
    return std::find(codes.begin(), codes.end(), countryCode) != codes.end();
}

std::optional<std::string> LookUpRegion(const std::string& endpointUrl) {
    if (endpointUrl.empty()) return std::nullopt;

    const WebResponse response(
        engine::WebClient::Instance().SendAndWait({.Url = endpointUrl + "/b.txt", .Timeout = kLookupTimeout}));
    const auto region = response.ResponseHeaders.find("x-client-region");
    // A missing header must be ruled out before `region` is dereferenced. A value that is not two
    // characters long counts as a failed lookup.
    if (response.Success && region != response.ResponseHeaders.end() && region->second.size() == 2) {
        return region->second;
    }
    kLogger.Info("The region lookup failed: {}", response.Error.value_or("the answer names no region"));
    return std::nullopt;
}

}  // namespace

LocaleService::LocaleService(const std::string& endpointUrl) {
    engine::Preferences& preferences = engine::Preferences::Instance();
    // Written only after a successful lookup, so a failure keeps the region of an earlier run. The
    // device's country is just the default for reading and is not stored here.
    if (const auto region = LookUpRegion(endpointUrl)) preferences.SetString(Key, *region);
    _locale = preferences.GetString(Key, engine::Device::Instance().Country());
}

bool LocaleService::NeedsGdprConsent(std::string_view countryCode) {
    return IsListed(GdprCountryCodes, countryCode);
}

bool LocaleService::NeedsCcpaConsent(std::string_view countryCode) {
    return IsListed(CcpaCountryCodes, countryCode);
}

// The test is inverted: any code but "US" is limited, an empty one included.
bool LocaleService::IsLimitedAdjustTracking(std::string_view countryCode) {
    return !IsListed(AdjustCountryCodes, countryCode);
}

}  // namespace halvane
