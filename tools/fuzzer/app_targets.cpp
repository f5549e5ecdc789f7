// The targets of the app's files, links and answers: the quick ones, and their twins that take a fresh app on the tour.
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "quick_uses.h"
#include "services/ads/ad_service.h"
#include "services/links/link_inbox.h"
#include "support/ad_steps.h"
#include "support/loopback_server.h"
#include "support/tracked_events.h"
#include "support/web_steps.h"
#include "tour.h"
#include "util/strings.h"

namespace halvane::fuzzer {
namespace {

using test::AppHarness;

// Lists the fuzz targets that feed spoilt files, links and server answers to the app. Each target
// joins samples, a function that spoils a sample and a function that uses the result. The use
// functions return whether the input was accepted: a refusal gives false, while an unexpected
// exception is let through to the caller. A quick target and its "-tour" twin share their samples
// and differ in the use, the twin starting an AppHarness of its own for each input. Whatever the
// app should meet at its start, be it files, links or addresses, has to be set before StartOnline.
constexpr char kRemoteDocument[] = R"({"App.FirstAdFreeSeconds": 0, "App.AdFreeSeconds": 5, "App.AdFreeSkips": 1,
    "App.ConsentAlertShowPreConsent": false, "App.ConsentAlertShowOnAppStart": false, "App.ConsentAlertLevel": 0,
    "App.ConsentAlertShowBeforeAd": false, "App.ConsentAlertShowAfterLevel": false, "App.ConsentAlertPopupType": 1,
    "App.GdprDeleteDataKey": "", "App.ConversionValueTimeWindow": 24, "App.UseReachability": false,
    "Currency.CurrencyMultiplier": 3, "Currency.CurrencyMultiplierLevelStart": 1,
    "Currency.CurrencyMultiplierLevelInterval": 1, "Level.RatePopupLevelStart": 0, "Level.RatePopupLevelInterval": 0,
    "Skin.AdReward": 60, "Skin.BaseThemeCost": 200, "Skin.ThemeCostIncrease": 25, "Skin.SkinUnlockLevel": 3,
    "Skin.SkinUnlockOrder": "Rope, Nut", "Skin.MinLevelForProgressSkin": 4, "Skin.MinProgress": 15,
    "Skin.MaxProgress": 26, "Skin.ChestLevelStart": 5, "Skin.ChestLevelInterval": 5, "Skin.ChestMinCurrency": 10,
    "Skin.ChestMaxCurrency": 40})";
// A line each for the status and the region's header, then the body.
constexpr char kAnswer[] = R"(200
JP
{"predictedLtv": 0.5, "conversionValue": 7, "segment": "high", "modelVersion": "2"})";
// A region that asks for consent first.
constexpr char kAnswerWithConsent[] = R"(200
PT
{"predictedLtv": 0.5, "conversionValue": 7, "segment": "high", "modelVersion": "2"})";
// The tour gives the first on the command line; the quick target has a few, which the processors see in turn.
constexpr std::size_t kLinksOnTheTour = 12, kQuickLinks = 3;

std::string SpoilAsJson(Mutator& mutator, const Input& sample) {
    return mutator.SpoilJson(sample.Content, 8);
}

// Nothing in it is ever refused, so it can take many changes at once.
std::string SpoilDocument(Mutator& mutator, const Input& sample) {
    return mutator.SpoilJson(sample.Content, 30);
}

// Changes one line in `share`, and of that what follows `marker`.
std::string SpoilLines(Mutator& mutator, std::string_view text, char marker, std::size_t share) {
    std::string spoilt;
    for (const std::string_view line : Split(text, '\n')) {
        // Without a marker, find gives npos, and adding 1 wraps it to 0. The whole line is then
        // rest, and the test of cut below leaves it unchanged. For "a=b" and '=' the cut is 2:
        // "a=" is kept and "b" may be spoilt.
        const std::size_t cut = line.find(marker) + 1;
        const std::string rest(line.substr(cut));
        spoilt += line.substr(0, cut);
        // A newline that the spoiling put in is written as a backslash and an n, or it would split
        // the line and leave a second one without its marker.
        spoilt += cut > 0 && mutator.OneIn(share) ? ReplaceAll(mutator.SpoilText(rest, 3), "\n", "\\n") : rest;
        spoilt += '\n';
    }
    return spoilt;
}

std::string SpoilTexts(Mutator& mutator, const Input& sample) {
    // Carriage returns are removed last, so that those brought in by the spoiling go too.
    return ReplaceAll(SpoilLines(mutator, sample.Content, '=', 3), "\r", "");
}

// A few links, one after another.
template <std::size_t count>
std::string SpoilLinks(Mutator& mutator, const Input& sample) {
    std::string links;
    for (std::size_t i = 0; i < count; ++i) links += sample.Content;
    return SpoilLines(mutator, links, mutator.Pick(":?=="), 1);
}

std::string SpoilAnswer(Mutator& mutator, const Input& sample) {
    // The sample's own status is ignored. 200 fills four of the ten places, so that the body is
    // often read as a success.
    constexpr int kStatuses[] = {200, 200, 200, 200, 204, 206, 301, 404, 500, 999};
    auto lines = Split(sample.Content, '\n');
    // A sample may have fewer lines than the three read below, and the ones added are empty.
    lines.resize(std::max<std::size_t>(lines.size(), 3));
    const int status = mutator.Pick(kStatuses);
    const std::string region = mutator.SpoilBytes(std::string(lines[1]), 1);
    return fmt::format("{}\n{}\n{}", status, region, mutator.SpoilJson(lines[2], 3));
}

bool IsRefusal(const std::exception& error) {
    if (dynamic_cast<const engine::ResourceError*>(&error)) return true;
    // Looks through the causes one level at a time: rethrow_if_nested throws the wrapped error, if
    // there is one, and the catch asks the same of it. A ResourceError wrapped twice is therefore
    // still found. Without a further cause nothing is thrown, and the answer is false.
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception& cause) {
        return IsRefusal(cause);
    }
    return false;
}

// A bad file may stop the app, but only with the error that names it.
bool RunWithFile(AppHarness& app, const Input& file, void (*use)(AppHarness&)) {
    // Written last before the start, so that it replaces a file of the same name that the caller
    // has put there.
    app.WriteAsset(file.Name, file.Content);
    try {
        StartOnline(app);
        use(app);
        // Drawing costs more than all the rest.
        if (file.Content.size() % 4 == 0) engine::Renderer::Instance().Draw();
        // Quitting is part of the try, so an error on the way out is judged like one during play.
        app.Quit();
    } catch (const std::exception& error) {
        // Other errors are findings and go on to the caller. A refusal is logged instead, so that
        // the check of the log below returns false for it.
        if (!IsRefusal(error)) throw;
        engine::LogError("{}", error.what());
    }
    // The app may also carry on after a bad file and only log an error, which counts as refused
    // too.
    return app.Log().Errors().empty();
}

bool UseLevel(const Input& level) {
    AppHarness app;
    // The index is rewritten to name the spoilt level alone, so that it is the one played.
    // "Belvex/abc.json" becomes "abc".
    const engine::Json::Array names{std::filesystem::path(level.Name).stem().string()};
    app.WriteAsset("Belvex/_names.json", engine::Json(engine::Json::Object{{"LevelNames", names}}).Write());
    return RunWithFile(app, level, PlayABit);
}

bool UseAsset(const Input& file) {
    AppHarness app;
    // Has to come before RunWithFile, or it could overwrite a spoilt index.
    UseTourLevels(app);
    return RunWithFile(app, file, TakeTheTour);
}

bool UseLinks(const Input& links) {
    AppHarness app;
    UseTourLevels(app);
    // The first link is set before the start and is then delivered once more with the others while
    // the app runs. Without a newline, substr takes the whole content.
    app.SetLinks({links.Content.substr(0, links.Content.find('\n'))});
    StartOnline(app);
    for (const std::string_view link : Split(links.Content, '\n')) {
        LinkInbox(app.App()).OnDynamicLink(std::string(link));
        // The app gets two steps between links, so that each one can take effect before the next
        // arrives.
        app.Step(2);
    }
    PlayABit(app);
    app.Restart();
    // There is no refusal for links: a bad one shows only through an exception or a crash.
    return true;
}

bool UseRemoteDocument(const Input& document) {
    // Declared before the app and therefore destroyed after it, so the address keeps answering for
    // as long as the app may ask.
    const test::LoopbackServer server({.Body = document.Content});
    AppHarness app;
    UseTourLevels(app);
    app.PatchConfig("Service Config", "RemoteConfigUrl", server.Url());
    StartOnline(app);
    TakeTheTour(app);
    // Accepted means that the app ended up with a remote config.
    return app.Config().hasRemoteConfig();
}

bool UseAnswer(const Input& answer) {
    const test::LoopbackServer server(ReadReply(answer));
    AppHarness app;
    UseTourLevels(app);
    // The region, the prediction and, below, the remote config all get the same reply from one
    // server, so each of their readers meets the spoilt answer.
    for (const char* field : {"RegionUrl", "LtvPredictionUrlPattern"})
        app.PatchConfig("App Config", field, server.Url());
    app.PatchConfig("Service Config", "RemoteConfigUrl", server.Url());
    StartOnline(app);
    // The prediction is asked for after an interstitial.
    app.Advance(2);
    AdService::Instance().ForceShowInterstitial("fuzzer", {});
    test::CloseInterstitial(app);
    test::AdvanceOnline(app, 4);
    // The event serves as proof that the prediction was read and acted upon.
    return !test::TrackedEvents(app.Log(), "TrackConversionValue").empty();
}

// For a reader that refuses by throwing, as the game would stop on the file.
template <void (*read)(const Input&)>
bool Refusing(const Input& input) {
    // Narrower than IsRefusal: only a ResourceError itself counts, and one wrapped in another type
    // of error leaves as a finding.
    try {
        read(input);
        return true;
    } catch (const engine::ResourceError&) {
        return false;
    }
}

}  // namespace

std::vector<Target> AppTargets() {
    const auto isIndex = [](const Input& file) { return file.Name.ends_with("_names.json"); };
    const auto isTheme = [](const Input& file) { return file.Name.ends_with("Themes Config.json"); };
    std::vector<Input> levels = ShippedFiles("Belvex"), configs = ShippedFiles("configs");
    // The folders are read whole, so the index and the themes are taken out here. They have
    // targets of their own, with other readers.
    std::erase_if(levels, isIndex);
    std::erase_if(configs, isTheme);
    const std::vector<Input> index = ShippedFiles("Belvex", "_names.json"), materials = ShippedFiles("materials"),
                             themes = ShippedFiles("configs", "Themes Config.json"),
                             texts = ShippedFiles("text", "base.txt");
    // The link ends in a newline because SpoilLinks strings copies of the sample together, and
    // SpoilLines and UseLinks tell them apart by line.
    const std::vector<Input> links{{"links", "belvex://open?level=2&id=a\n"}}, documents{{"document", kRemoteDocument}};
    const std::vector<Input> answers{{"answer", kAnswer}, {"answer", kAnswerWithConsent}};
    return {
        {"level", levels, SpoilAsJson, Refusing<BuildAndTurnLevel>, 25},
        {"index", index, SpoilAsJson, Refusing<ReadLevelIndex>, 100},
        {"config", configs, SpoilAsJson, Refusing<ReadConfig>, 150},
        {"theme", themes, SpoilAsJson, ApplyThemes, 40, true},
        {"material", materials, SpoilAsJson, Refusing<ReadMaterial>, 200},
        {"texts", texts, SpoilTexts, ApplyTexts, 40, true},
        {"link", links, SpoilLinks<kQuickLinks>, OpenLinks, 60, true},
        {"remote", documents, SpoilDocument, FetchDocument, 50, true},
        {"answer", answers, SpoilAnswer, TakeAnswer, 50, true},
        {"level-tour", levels, SpoilAsJson, UseLevel, 1},
        {"index-tour", index, SpoilAsJson, UseAsset, 1},
        {"config-tour", configs, SpoilAsJson, UseAsset, 1},
        {"theme-tour", themes, SpoilAsJson, UseAsset, 1},
        {"material-tour", materials, SpoilAsJson, UseAsset, 1},
        {"texts-tour", texts, SpoilTexts, UseAsset, 1},
        {"link-tour", links, SpoilLinks<kLinksOnTheTour>, UseLinks, 1},
        {"remote-tour", documents, SpoilDocument, UseRemoteDocument, 1},
        {"answer-tour", answers, SpoilAnswer, UseAnswer, 1},
    };
}

std::vector<Target> AllTargets() {
    std::vector<Target> targets = ReaderTargets();
    // The readers' targets come first. The app's are moved out of the temporary list, which spares
    // a copy of all their samples.
    std::ranges::move(AppTargets(), std::back_inserter(targets));
    return targets;
}

}  // namespace halvane::fuzzer
