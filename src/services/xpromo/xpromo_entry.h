// Another app that this one promotes.
#pragma once

#include <string>

namespace halvane {

struct XpromoEntry {
    std::string Name;
    std::string AppStoreAppId;
    std::string GooglePlayAppId;
    std::string AndroidTracker;  // the attribution service's click-tracker token
    std::string iOSTracker;
    std::string VideoClip;   // the name of a video resource
    bool NonEuOnly = false;  // not for users affected by GDPR
};

}  // namespace halvane
