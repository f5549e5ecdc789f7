// Plays the real app without a window and photographs it, for make_pictures.sh.
#include "engine/core/screen.h"
#include "support/player/play.h"

namespace halvane::test {
namespace {

namespace fs = std::filesystem;

// Counted from 1, as on the screen.
constexpr int kFilmedLevel = 8;
constexpr int kLaterLevel = 56;

constexpr int kFramesPerPicture = 3;
// At one picture in three frames, these add 25 pictures to the film.
constexpr int kFramesAfterTheWin = 75;

// The link counts levels from 0, so level 8 is opened as 7, with 160 coins in the saves. Both are
// set before the start, so that the app finds them when it launches.
void StartOn(AppHarness& app, int level) {
    app.SetLinks({fmt::format("belvex://open?level={}", level - 1)});
    app.Saves().SetInt("Game.Currency", 20 * level);
    app.Start();
    app.Advance(3);
}

void TapAndWait(AppHarness& app, std::string_view button) {
    app.Tap(button);
    app.Advance(1);
}

// Names each picture "<number>_<x>_<y>.png" for the pointer, from the top left corner; at 0, 0 it is not held.
void FilmLevel(const fs::path& folder) {
    AppHarness app;
    StartOn(app, kFilmedLevel);
    app.Screenshot(folder / "menu.png");
    TapAndWait(app, "PlayButton");

    fs::create_directories(folder / "film");
    int frame = 0;
    const auto film = [&] {
        // The count is tested before it goes up, so the first frame is taken and the names run
        // 0001, 0004, 0007.
        if (frame++ % kFramesPerPicture != 0) return;
        const engine::PointerState& pointer = engine::Input::Instance().Pointer();
        // The engine's y grows upwards, so it is taken from the screen's height.
        const Vector2 at =
            pointer.Held ? Vector2(pointer.Position.x, engine::kScreenSize.y - pointer.Position.y) : Vector2();
        app.Screenshot(folder / "film" / fmt::format("{:04}_{:.0f}_{:.0f}.png", frame, at.x, at.y));
    };
    // The picture comes before the player's move, so it shows the pointer as the previous move
    // left it.
    PlayLevel(app, [&, player = CarefulPlayer()](const Sight& sight, float elapsed) {
        film();
        return player(sight, elapsed);
    });
    // The same counter runs on, so numbers and rhythm continue across the win.
    for (int count = 0; count < kFramesAfterTheWin; ++count) {
        film();
        app.Step();
    }
    app.Advance(4);
    app.Screenshot(folder / "win.png");
}

void PhotographLaterOn(const fs::path& folder) {
    AppHarness app;
    StartOn(app, kLaterLevel);
    for (const char* id : {"Doughnut", "Nut", "Dots", "Rope", "Chrome", "Heart"}) {
        // The result is dereferenced unchecked, so each id must name a skin that the game has.
        GameEntity& skin = *app.Game().GetEntityWithSkinId(id);
        skin.isSkinUnlocked(true);
        skin.isSkinSeen(true);
    }
    // Done before the skin screen opens, so that both pictures below are taken with the new
    // choice.
    app.Game().GetEntityWithSkinSelected("Ring")->ReplaceSkinSelected("Ring", "Doughnut");
    TapAndWait(app, "SkinButton");
    app.Screenshot(folder / "skins.png");

    // Leaves the skin screen, so that the play button can be tapped.
    app.PressKey(engine::Key::Escape);
    app.Advance(1);
    TapAndWait(app, "PlayButton");
    app.Screenshot(folder / "level.png");
}

}  // namespace
}  // namespace halvane::test

// The first exception ends the program with a failure code, and pictures already written stay in
// the folder.
int main(int argumentCount, char** arguments) try {
    if (argumentCount != 2) throw std::runtime_error("Usage: pictures FOLDER");
    halvane::test::FilmLevel(arguments[1]);
    halvane::test::PhotographLaterOn(arguments[1]);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
