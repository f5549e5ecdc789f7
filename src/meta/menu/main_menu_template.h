// The layout that every main menu shares; the framework's own is the template "MainMenu".
#pragma once

#include "meta/menu/main_menu_view.h"
#include "ui/builder/builder.h"

namespace halvane {

// Keeps to the top and the bottom of the screen, so that the game shows in between, clear of the tallest level.
struct MainMenuLayout {
    std::string_view LogoKey;           // of the text that names the logo's sprite
    Builder::Content PlayCaption{};     // a line of small white text at the foot of the Play button
    Builder::Content RightOfPlay{};     // room for one round button
    Builder::Content TopRightCorner{};  // in a row, 280 wide at most
};

void BuildMainMenu(Builder& ui, MainMenuView& view, const MainMenuLayout& layout);

}  // namespace halvane
