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
    std::string VideoClip;   // plays "videos/<name>.ogv" of the assets
    bool NonEuOnly = false;  // not for users affected by GDPR
};

inline namespace XpromoEntryExtension {

// The token for this platform.
inline const std::string& Tracker(const XpromoEntry& entry) {
    return entry.AndroidTracker;
}

}  // namespace XpromoEntryExtension
}  // namespace halvane
