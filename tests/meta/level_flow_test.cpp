/*
 * Builds a minimal game named Tiny and the shortcuts that drive it through its levels. A level is
 * no more than one entity and an entry in _createdLevels, from which tests read the files that
 * were asked for and their order. The real currency and level features run on top, with the config
 * assets of Belvex and bare views. Win, Lose and the shortcuts built on them set a flag or ask for
 * a level and then step a frame in which the features act on it.
 */
#include "meta/level_flow_test.h"

#include "app/config/currency_config.h"
#include "app/config/level_config.h"
#include "meta/bottom_ui/bottom_ui_view.h"
#include "meta/currency/currency_feature.h"
#include "meta/level/abstract_default_level_provider.h"
#include "meta/level/level_feature.h"
#include "meta/level/level_service.h"
#include "meta/menu/current_level_view.h"
#include "meta/menu/game_buttons.h"
#include "meta/menu/main_menu_template.h"
#include "ui/views/view_factories.h"

namespace halvane::test {
namespace {

class TinyProvider final : public AbstractDefaultLevelProvider {
public:
    TinyProvider(int levelCount, std::vector<int>& created)
        : AbstractDefaultLevelProvider(Contexts::sharedInstance()), _levelCount(levelCount), _created(created) {}

    void Initialize() override { _contexts.game.ReplaceLevelCount(_levelCount); }
    void CreateLevel(int level) override {
        CreateGameEntity();
        _created.push_back(level);
    }

private:
    int _levelCount;
    // Belongs to the fixture, which has to outlive the provider. Each launch makes a new provider
    // over the same vector, so the list runs on over restarts.
    std::vector<int>& _created;
};

class TinyGame final : public IGame, public ILevelBasedGame {
public:
    explicit TinyGame(std::shared_ptr<ILevelProvider> provider) : _provider(std::move(provider)) {}

    std::string Name() const override { return "Tiny"; }
    std::shared_ptr<ILevelProvider> LevelProvider() override { return _provider; }
    ecs::Feature* AfterEventsBarrierSystems() override { return nullptr; }
    void Reset() override { _systems.reset(); }

    // Builds the systems at the first call and returns the same ones until Reset. The pointer
    // stays owned by _systems and dangles after Reset.
    ecs::Feature* ViewBarrierSystems() override {
        if (_systems) return _systems.get();
        Contexts& contexts = Contexts::sharedInstance();
        _systems = std::make_unique<ecs::Feature>();
        // The lambda runs after this method has returned. It can hold contexts by reference
        // because that names the shared instance and no local object.
        _systems->AddInitialize("InitializeGameSystem", [&contexts] {
            contexts.config.ReplaceLevelConfig(LoadConfig<PrefabLevelConfig>(false, "Belvex LevelConfig"));
            contexts.config.ReplaceCurrencyConfig(LoadConfig<PrefabCurrencyConfig>(false, "Belvex CurrencyConfig"));
            CreateGameCanvasView(contexts.game, "Tiny GameUi", true);
            CreateGameCanvasView(contexts.game, "Tiny BottomUi", true);
            CreateGameScreen(contexts.game, "Tiny MainMenu", true);
        });
        _systems->Add<CurrencyFeature>(contexts);
        _systems->Add<LevelFeature>(contexts);
        return _systems.get();
    }

private:
    std::shared_ptr<ILevelProvider> _provider;
    std::unique_ptr<ecs::Feature> _systems;
};

void BuildGameUi(Builder& ui, GameUiView&) {
    BuildPauseButton(ui).At(align::kTopLeft);
    BuildRestartButton(ui).At(align::kTopRight);
    BuildCurrentLevelView(ui).Size(480, 144).At(align::kTop);
}

void BuildBar(Builder& ui, BottomUiView& view) {
    BuildBottomUi(ui, view, [&] {
        BuildHintButton(ui);
        BuildSkipButton(ui);
    });
}

void BuildMenu(Builder& ui, MainMenuView& view) {
    BuildMainMenu(ui, view, {.LogoKey = "MainMenu.DefaultLogo.SpritePath"});
}

// Serves both popups, which tests tell apart by the names of their templates.
void BuildPopup(Builder& ui, ModalUiPopup&) {
    ui.Popup({}, [&] { ui.Emblem("IconFlag"); });
}

// The strings are the link between the parts: the system above asks for the first three, and the
// level end tests look for the popups by the last two.
const ViewTemplate kGameUi("Tiny GameUi", BuildGameUi);
const ViewTemplate kBottomUi("Tiny BottomUi", BuildBar);
const ViewTemplate kMainMenu("Tiny MainMenu", BuildMenu);
const ViewTemplate kCompleteTemplate("Tiny LevelCompletePopup", BuildPopup);
const ViewTemplate kFailTemplate("Tiny LevelFailPopup", BuildPopup);

}  // namespace

LevelFlowTest::LevelFlowTest() {
    // _levelCount is read when the game is made and not here, so a test can still change it before
    // Start.
    UseGames(
        {[this] { return std::make_unique<TinyGame>(std::make_shared<TinyProvider>(_levelCount, _createdLevels)); }});
}

// Call this before Start, as these are the saves from which a launch takes its progress.
void LevelFlowTest::SaveProgress(int completedLevels, int highestLevel) {
    Saves().SetInt("Tiny.CompletedLevels", completedLevels);
    Saves().SetInt("Tiny.HighestLevel", highestLevel);
}

void LevelFlowTest::StartAndPlay() {
    Start();
    Play();
}

void LevelFlowTest::RestartAndPlay() {
    Restart();
    Play();
}

void LevelFlowTest::Play() {
    Step();
    Tap("PlayButton");
    // This second already counts as play: a test that waits 3 s more finds 4 s on the level's
    // timer.
    Advance(1);
}

void LevelFlowTest::Win() {
    Game().isLevelComplete(true);
    // One frame does not reach the popup; a caller that wants to see it has to advance past the
    // delay.
    Step();
}

void LevelFlowTest::Lose() {
    Game().isLevelFailed(true);
    Step();
}

void LevelFlowTest::WinAndContinue() {
    Win();
    // Win has stepped a frame, so the win is taken up before the next level is asked for. The call
    // itself just leaves a request, which the Step below carries out.
    LevelService::StartNextLevel();
    Step();
}

void LevelFlowTest::LoseAndRetry() {
    Lose();
    LevelService::StartCurrentLevel();
    Step();
}

}  // namespace halvane::test
