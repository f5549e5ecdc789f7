// Pictures for people to look at.
#pragma once

#include <cstdlib>

#include "support/app_harness.h"

namespace halvane::test {

// With BELVEX_SCREENSHOTS set to a folder, keeps the screen there as "<name>-<language>.png".
inline void Photograph(const AppHarness& app, const std::string& name) {
    const char* const folder = std::getenv("BELVEX_SCREENSHOTS");
    if (!folder) return;
    const std::string language = app.App().hasLanguage() ? app.App().language().Value : "start";
    app.Screenshot(std::filesystem::path(folder) / (name + "-" + language + ".png"));
}

}  // namespace halvane::test
