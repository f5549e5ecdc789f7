// The quick uses of links, themes, texts and server answers: one app is started for the process, and each input meets
// it where the last one left it, instead of a fresh start and the tour for every input.
#include <sstream>

#include "engine/core/clock.h"
#include "engine/net/web_client.h"
#include "quick_uses.h"
#include "sdk/journal.h"
#include "sdk/remote_config/remote_config_source.h"
#include "services/links/link_inbox.h"
#include "services/remote_config/remote_config_service.h"
#include "support/tracked_events.h"
#include "tour.h"
#include "ui/theme/theme_config.h"
#include "util/strings.h"

namespace halvane::fuzzer {
namespace {

struct RunningApp {
    test::LoopbackServer Server;
    test::AppHarness App;
};

// Every web address of the app points at the server, which answers as the input says.
RunningApp& Running() {
    static const auto running = [] {
        auto running = std::make_unique<RunningApp>();
        test::AppHarness& app = running->App;
        UseTourLevels(app);
        for (const char* field : {"RegionUrl", "LtvPredictionUrlPattern"}) {
            app.PatchConfig("App Config", field, running->Server.Url());
        }
        app.PatchConfig("Service Config", "RemoteConfigUrl", running->Server.Url());
        StartOnline(app);
        // The tour's long frames each run several steps of physics, which a run's one frame has no need of.
        app.SetFrameRate(60);
        return running;
    }();
    // A run is judged by what it logs. The journal's own thread writes what the last run tracked first, so that its
    // lines never pile up over a campaign, and no run is charged the time of those before it.
    running->App.Log().Clear();
    if (auto* journal = sdk::Journal::TryInstance()) journal->Flush();
    return *running;
}

// The answers of the web requests, without the rest of a frame.
void Deliver() {
    engine::WebClient& web = engine::WebClient::Instance();
    web.WaitForAll();
    web.Update();
}

// Fetches the server's document and activates it, as the start does; the configurations read it in the next pass.
void FetchAndActivate() {
    sdk::IRemoteConfigSource& source = sdk::IRemoteConfigSource::Instance();
    bool fetched = false;
    source.Fetch({}, [&](const std::string& error) { fetched = error.empty(); });
    Deliver();
    if (!fetched) return;
    source.Activate([](bool) { FirebaseRemoteConfigService::Instance().UpdateRemoteConfig(); });
}

}  // namespace

// Restyles whatever is on the screen, as a theme that is bought does. The next run's theme takes its place.
bool ApplyThemes(const Input& themes) {
    test::AppHarness& app = Running().App;
    app.WriteAsset(themes.Name, themes.Content);
    std::shared_ptr<const ScriptableThemesConfig> read;
    try {
        read = ScriptableThemesConfig::LoadResource(engine::Resources::Instance(), "Themes Config");
    } catch (const engine::ResourceError&) {
        return false;
    }
    const auto& choices = read->Themes;
    if (!choices.empty()) app.Config().ReplaceThemeConfig(choices[themes.Content.size() % choices.size()]);
    app.Step();
    return app.Log().Errors().empty();
}

// The app reads its texts anew whenever the language is set, and keeps the older ones when it cannot.
bool ApplyTexts(const Input& texts) {
    test::AppHarness& app = Running().App;
    app.WriteAsset(texts.Name, texts.Content);
    app.App().ReplaceLanguage(app.App().language().Value);
    app.Step();
    return app.Log().Errors().empty();
}

// Each link is handed to the processors as it arrives. What they ask for, such as a level, is left to the next run's
// links to replace: building it is the level target's work, and playing it the tour's.
bool OpenLinks(const Input& links) {
    test::AppHarness& app = Running().App;
    const LinkInbox inbox(app.App());
    for (const std::string_view link : Split(links.Content, '\n')) {
        // On the main thread it becomes the App's link at once.
        inbox.OnDynamicLink(std::string(link));
        app.App().dynamicLinkSystems().value->Execute();
    }
    return true;
}

bool FetchDocument(const Input& document) {
    RunningApp& running = Running();
    running.Server.SetReply({.Body = document.Content});
    FetchAndActivate();
    running.App.Step();
    return running.App.Config().hasRemoteConfig();
}

// The region is asked for only as the app starts, and so only the tour's twin of this target sees that answer.
bool TakeAnswer(const Input& answer) {
    RunningApp& running = Running();
    test::AppHarness& app = running.App;
    running.Server.SetReply(ReadReply(answer));
    FetchAndActivate();
    // The prediction is asked for after every second interstitial, as the ad service counts them.
    app.App().ReplaceInterstitial(engine::Clock::Instance().UtcNow());
    app.App().ReplaceTotalInterstitials(1);
    app.Step();
    Deliver();
    return !test::TrackedEvents(app.Log(), "TrackConversionValue").empty();
}

test::Reply ReadReply(const Input& answer) {
    std::istringstream lines(answer.Content);
    test::Reply reply;
    lines >> reply.Status >> std::ws;
    std::getline(lines, reply.Headers["x-client-region"]);
    reply.Body.assign(std::istreambuf_iterator<char>(lines), {});
    return reply;
}

}  // namespace halvane::fuzzer
