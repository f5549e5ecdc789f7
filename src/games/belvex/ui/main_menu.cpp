// The template "Belvex MainMenu".
#include "meta/currency/currency_ui_view.h"
#include "meta/menu/current_level_view.h"
#include "meta/menu/main_menu_template.h"
#include "meta/skins/screen/skin_button.h"

namespace halvane::belvex {
namespace {

void BuildBelvexMainMenu(Builder& ui, MainMenuView& view) {
    // These callbacks fill the slots of the shared menu, which decides when to run them. They
    // capture the builder by reference, so the layout must not be used after the builder is gone.
    const MainMenuLayout layout{
        .LogoKey = "MainMenu.Game1Logo.SpritePath",
        .PlayCaption = [&] { BuildCurrentLevelView(ui, 42).Tint(kWhite); },
        .RightOfPlay = [&] { BuildSkinButton(ui); },
        .TopRightCorner = [&] { BuildBalance(ui); },
    };
    BuildMainMenu(ui, view, layout);
}

const ViewTemplate kMainMenu("Belvex MainMenu", BuildBelvexMainMenu);

}  // namespace
}  // namespace halvane::belvex
