// A deep link as it reaches the processors.
#pragma once

#include <optional>
#include <utility>

#include "util/uri.h"

namespace halvane {

// Its query is read once, when the link arrives, however many systems look at it.
struct DeepLink {
    explicit DeepLink(Uri address) : Address(std::move(address)), Query(HttpUtility::ParseQueryString(Address)) {}

    Uri Address;
    std::optional<QueryParameters> Query;  // nothing when a key occurs twice
};

}  // namespace halvane
