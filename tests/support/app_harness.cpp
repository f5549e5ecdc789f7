#include "support/app_harness.h"

#include "app/config/config_file.h"

namespace halvane::test {
namespace {

engine::Json Patched(engine::Json object, std::string_view path, engine::Json value) {
    const std::size_t dot = path.find('.');
    const std::string_view field = path.substr(0, dot);
    object.Set(field, dot == path.npos ? value : Patched(object[field], path.substr(dot + 1), value));
    return object;
}

}  // namespace

void AppHarness::PatchConfig(std::string_view name, std::string_view field, engine::Json value) {
    const std::string file = ConfigFileName(name);
    const auto json = engine::JsonReader::Open(engine::Resources::Instance(), file);
    if (!json) throw engine::ResourceError(file, "there is no such file to patch");
    WriteAsset(file, Patched(json->Value(), field, std::move(value)).Write());
}

void AppHarness::Launch() {
    // A fresh engine takes the new settings, and finds what was seeded on the disk as a real start would.
    Saves().SetHeld(false);
    Saves().Commit();
    RestartEngine();
    Engine().Start(std::make_unique<AppController>(_games.value_or(GameRegistration::All()), _chooseServices));
}

void AppHarness::Start() {
    Launch();
    AdvanceUntilReady();
}

void AppHarness::AdvanceUntilReady() {
    if (!AdvanceUntil([] { return App().isGameReady(); }, 60)) throw std::runtime_error("The app did not get ready");
    // The listeners of a flag that was set at the end of a pass hear of it in the next one.
    Step();
}

void AppHarness::Quit() {
    Engine().Quit();
    RestartEngine();
}

void AppHarness::Restart() {
    Quit();
    Start();
}

void AppHarness::CrashAndRestart() {
    Crash();
    Start();
}

}  // namespace halvane::test
