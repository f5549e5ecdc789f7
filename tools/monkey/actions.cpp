/*
 * Chooses one action by weighted chance and runs it on the world. A table ties each action's name
 * to its weight and its function, and the functions draw their details from the same dice. Several
 * leave their effect standing for the actions that follow: a held pointer, a shifted calendar, a
 * failing server or ads without fill. Links made from a rolled level are announced to the world's
 * books before they are opened, so that an ignored one can be noticed later.
 */
#include "actions.h"

#include <array>

#include <SDL.h>

#include "engine/render/renderer.h"
#include "meta/level/level_service.h"
#include "screen.h"
#include "sdk/ads/local_ad_mediation.h"
#include "services/links/link_inbox.h"
#include "support/player/play.h"

namespace halvane::monkey {
namespace {

using namespace std::chrono_literals;
using engine::Key;

// The pointer may be beside the screen, on the bars of a wide or a tall window.
Vector2 AnyPoint(World& world) {
    return world.Dice().Vector2(Vector2(-40), engine::kScreenSize + 40.0f);
}

Vector2 AnyTarget(World& world) {
    const auto targets = ClickTargets();
    if (targets.empty()) return AnyPoint(world);
    const Target target = world.Dice().Element(targets);
    world.Trace("    " + target.Name);
    return target.Center;
}

void TapATarget(World& world) {
    const Vector2 point = AnyTarget(world);
    // Each click is followed by another with a chance of one in five, at the same point even if
    // the target has gone.
    do {
        world.Click(point);
    } while (world.Dice().Bool(0.2f));
}

void DragAnywhere(World& world) {
    const Vector2 from = world.Dice().Bool(0.5f) ? AnyTarget(world) : AnyPoint(world);
    const Vector2 to = AnyPoint(world);
    world.Drag(from, to, world.Dice().Int(1, 20));
}

void Type(World& world) {
    if (world.Dice().Bool(0.7f)) {
        world.TypeText(world.Dice().Element(std::array{"monkey@example.org", " ", "größe 日本語", "{0}%s\"\n"}));
    } else {
        world.PressKey(world.Dice().Element(std::array{Key::Enter, Key::Backspace, Key::Left, Key::Home, Key::Delete}));
    }
}

void Play(World& world) {
    if (!IsRodInReach()) return;
    const test::Player player = world.Dice().Bool(0.7f) ? test::CarefulPlayer() : test::SpillingPlayer();
    try {
        test::PlayLevel(world, player, world.Dice().Float(1, 8));
    } catch (const test::NothingToPlay&) {
        // The level has ended, or a popup has come, in the very moment.
    }
}

// Playing takes so long that what follows a level would be rare without this.
void DecideLevel(World& world) {
    if (!test::IsRodInPlace() || IsLevelDecided()) return;
    // One share serves all the open rings: half the time it is 1 and all are solved, a quarter of
    // the time it is 0 and all fail, and otherwise each ring is solved with a chance of 0.7.
    const float share = world.Dice().Element(std::array{0.0f, 0.7f, 1.0f, 1.0f});
    for (GameEntity& ring : World::Game().GetEntities(GameMatcher::BelvexRingPosition())) {
        if (ring.isBelvexSolved() || ring.isBelvexFail()) continue;
        world.Dice().Bool(share) ? ring.isBelvexSolved(true) : ring.isBelvexFail(true);
    }
}

void SitThroughAd(World& world) {
    world.AdvanceUntil([] { return !World::App().isShowingAd(); }, 6);
}

TimeSpan AnySpan(World& world) {
    // The element type is spelled out because seconds, minutes and hours are different types, from
    // which std::array could not deduce one.
    return world.Dice().Element(std::array<TimeSpan, 6>{1s, 40s, 31min, 25h, 24h * 4, 24h * 400});
}

void JumpTheClock(World& world) {
    const TimeSpan span = AnySpan(world);
    world.ShiftCalendar(span * world.Dice().Sign());
}

void Stutter(World& world) {
    const float frameTime = world.FrameTime();
    // One frame lasts five seconds, a fifth of a second or ten microseconds, and then the old rate
    // returns.
    world.SetFrameRate(world.Dice().Element(std::array{0.2f, 5.0f, 100'000.0f}));
    world.Step();
    world.SetFrameRate(1 / frameTime);
}

// The game sees one logical screen, so a new size only shows when a frame is drawn.
void Resize(World& world) {
    // Draws at the old size first, so that the second draw has a change to notice.
    engine::Renderer::Instance().Draw();
    const glm::ivec2 size = world.Dice().Vector2({135, 240}, {800, 800});
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), size.x, size.y);
    world.Step();
    engine::Renderer::Instance().Draw();
}

std::string AnyLink(World& world) {
    if (world.Dice().Bool(0.4f)) {
        return world.Dice().Element(std::array{"belvex://open?level=x", "belvex://open?level=1&level=2", "%", "",
                                               "belvex://open?level=99999999999", "belvex://open?id=7"});
    }
    const int level = world.Dice().Bool(0.9f) ? world.Dice().Int(80) : world.Dice().Int(1'000'000'000);
    world.Books().AwaitLink(level);
    return fmt::format("belvex://open?level={}", level);
}

void OpenLink(World& world) {
    if (!World::App().isGameReady()) return;
    // Of two links that come together only the later one counts.
    world.Step(2);
    LinkInbox(World::App()).OnDynamicLink(AnyLink(world));
    world.Step();
}

void StartAgain(World& world, Ledger::Moment how) {
    world.End(how);
    // Must stand between the end and the new links: it drops what the old session awaited, and
    // after AnyLink it would wipe the level just announced.
    world.Books().AwaitLink({});
    world.SetLinks(world.Dice().Bool(0.3f) ? std::vector{AnyLink(world)} : std::vector<std::string>());
    world.Begin();
}

void UpsetAds(World& world) {
    if (!sdk::IAdMediation::TryInstance()) return;
    sdk::LocalAdMediation& ads = sdk::LocalAdMediation::Instance();
    ads.SetHasFill(world.Dice().Bool(0.7f));
    if (world.Dice().Bool(0.4f)) ads.FailNextDisplay();
}

void UpsetServer(World& world) {
    // The replies fail at different depths: by status, by a lost connection, by a body that is no
    // JSON, by JSON that breaks off, and by whole JSON with an array and a word as its values.
    const std::vector<test::Reply> failures{{.Status = 500},
                                            {.Status = 429},
                                            {.DropsConnection = true},
                                            {.Body = "<html>"},
                                            {.Body = R"({"predictedLtv": "high", "App.AdFreeSkips": [)"},
                                            {.Body = R"({"predictedLtv": [], "App.AdFreeSkips": "few"})"}};
    const bool fails = world.Dice().Bool(0.6f);
    world.SetServerReply(fails ? world.Dice().Element(failures) : World::GoodReply());
    world.Platform().Network =
        fails ? NetworkReachability::NotReachable : NetworkReachability::ReachableViaLocalAreaNetwork;
    // During the start-up a time-out of real seconds would decide what happens.
    if (World::App().isGameReady() && world.Dice().Bool(0.3f)) world.StallServer(world.Dice().Float(0, 3));
}

struct Action {
    const char* Name;
    int Weight;
    // A plain function pointer, so a lambda in the table must not capture anything.
    void (*Run)(World& world);
};

// The weights add up to 997, so each is nearly a share in a thousand.
constexpr Action kActions[] = {
    {"tap a target", 340, TapATarget},
    {"tap anywhere", 40, [](World& world) { world.Click(AnyPoint(world)); }},
    {"press and hold", 15, [](World& world) { world.Press(AnyTarget(world)); }},
    {"let go", 25, [](World& world) { world.Release(); }},
    {"drag", 50, DragAnywhere},
    {"turn the wheel", 10, [](World& world) { world.TurnWheel(world.Dice().Float(-5, 5)); }},
    {"press Escape", 60, [](World& world) { world.PressKey(Key::Escape); }},
    {"type", 25, Type},
    {"wait", 250, [](World& world) { world.Advance(world.Dice().Float(0, 0.8f)); }},
    {"play", 20, Play},
    {"decide the level", 30, DecideLevel},
    {"sit through the ad", 60, SitThroughAd},
    {"minimise", 15, [](World& world) { world.Sleep(AnySpan(world)); }},
    {"jump the clock", 8, JumpTheClock},
    {"stutter", 10, Stutter},
    {"run low on memory", 4, [](World& world) { world.Engine().NotifyLowMemory(); }},
    {"resize", 1, Resize},
    {"open a link", 6, OpenLink},
    {"upset the ads", 12, UpsetAds},
    {"upset the server", 10, UpsetServer},
    {"quit", 3, [](World& world) { StartAgain(world, Ledger::Moment::Quit); }},
    {"kill", 3, [](World& world) { StartAgain(world, Ledger::Moment::Kill); }},
};

}  // namespace

void ActAtRandom(World& world) {
    int total = 0;
    for (const Action& action : kActions) total += action.Weight;
    // The walk below ends within the table only because the roll is less than the total. A roll of
    // 385 leaves 45 after the first action and 5 after the second, and the third, with its weight
    // of 15, takes it below zero and is chosen.
    int roll = world.Dice().Int(total);
    const Action* action = kActions;
    while ((roll -= action->Weight) >= 0) ++action;
    // Traced first, so that the trace names the action even when it throws.
    world.Trace(action->Name);
    action->Run(world);
}

}  // namespace halvane::monkey
