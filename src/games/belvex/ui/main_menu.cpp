// The template "Belvex MainMenu".
#include "meta/menu/current_level_view.h"
#include "meta/menu/main_menu_template.h"

namespace halvane::belvex {
namespace {

void BuildBelvexMainMenu(Builder& ui, MainMenuView& view) {
    const auto level = [&] { ui.Chip([&] { BuildCurrentLevelView(ui); }).Width(320); };
    BuildMainMenu(ui, view, {.LogoKey = "MainMenu.Game1Logo.SpritePath", .BelowLogo = level});
}

const ViewTemplate kMainMenu("Belvex MainMenu", BuildBelvexMainMenu);

}  // namespace
}  // namespace halvane::belvex
