/*
 * Checks that loading a config refuses numbers out of range with an error that names the file, the
 * field, the bound and the value. Each case patches a single field, loads the config as the type
 * given to Loads, and compares the error's text.
 */
#include <functional>

#include <gmock/gmock.h>

#include "app/config/currency_config.h"
#include "app/config/level_config.h"
#include "app/config/scene_config.h"
#include "app/config/skin_config.h"
#include "support/app_harness.h"

namespace halvane::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Returns the load instead of running it, since ThrowsMessage has to make the call itself to see
// the exception. The name is kept as a view, so its text must outlive the returned function; the
// cases pass literals.
template <class Config>
std::function<void()> Loads(std::string_view name) {
    return [name] { LoadConfig<Config>(false, name); };
}

// Numbers that would hang the game, fill its memory or make it throw later: a win's popup that never comes, a billion
// flying coins, a chest that draws between the wrong way round, a billion scenes to preload.
TEST(ConfigBoundsTest, ANumberThatTheGameCannotUseIsRefusedByNameAndValue) {
    struct Case {
        std::string_view File, Field;
        engine::Json Value;
        std::string Message;
        std::function<void()> Load;
    };
    const Case cases[] = {
        {"Belvex LevelConfig", "WinAnimationDuration", 1e6, "WinAnimationDuration must be at most 60, not 1000000",
         Loads<PrefabLevelConfig>("Belvex LevelConfig")},
        {"Belvex LevelConfig", "FailAnimationDuration", -1, "FailAnimationDuration must be at least 0, not -1",
         Loads<PrefabLevelConfig>("Belvex LevelConfig")},
        {"Belvex CurrencyConfig", "FlyingMoneyParticles", 1'000'000'000,
         "FlyingMoneyParticles must be at most 200, not 1e+09", Loads<PrefabCurrencyConfig>("Belvex CurrencyConfig")},
        {"Belvex CurrencyConfig", "FlyingMoneyDelay", 1e30, "FlyingMoneyDelay must be at most 60, not 1e+30",
         Loads<PrefabCurrencyConfig>("Belvex CurrencyConfig")},
        {"Belvex SkinConfig", "ChestMaxCurrency", 5, "ChestMaxCurrency must be at least 10, not 5",
         Loads<PrefabSkinConfig>("Belvex SkinConfig")},
        {"Scene Config", "EndIndex", 2'000'000'000, "EndIndex must be at most 60, not 2e+09",
         Loads<ScriptableSceneConfig>("Scene Config")},
        {"Scene Config", "StartIndex", -1, "StartIndex must be at least 0, not -1",
         Loads<ScriptableSceneConfig>("Scene Config")},
    };
    for (const Case& entry : cases) {
        // Each case has a harness of its own, so that only one field is patched at a time.
        AppHarness harness;
        harness.PatchConfig(entry.File, entry.Field, entry.Value);
        // An exception of an unrelated type fails the case just as a wrong message does. HasSubstr
        // leaves room for other text around the expected part.
        EXPECT_THAT(entry.Load, ThrowsMessage<engine::ResourceError>(
                                    HasSubstr(fmt::format("configs/{}.json: {}", entry.File, entry.Message))))
            << entry.Field;
    }
}

}  // namespace
}  // namespace halvane::test
