// The app as a player in some country meets it.
#pragma once

#include <gmock/gmock.h>

#include "support/app_test.h"
#include "ui/widgets/ui_switch.h"

namespace halvane::test {

class PrivacyTest : public AppTest {
protected:
    // Runs for as long as a start-up takes, whether or not a question holds it up.
    void LaunchIn(std::string country) {
        SetLocale("en", std::move(country));
        Launch();
        Advance(1);
    }

    // Waits after each tap for whatever it opens or closes.
    void TapInTurn(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            Tap(name);
            Advance(1);
        }
    }

    void PressBack() {
        PressKey(engine::Key::Escape);
        Advance(1);
    }

    bool IsEnabled(std::string_view button) const { return FindShown(button)->Get<UiElement>()->IsEnabled(); }
    bool IsOn(std::string_view name) const { return FindShown(name)->Get<UiSwitch>()->IsToggled(); }
};

}  // namespace halvane::test
