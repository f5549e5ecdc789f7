/*
 * Checks how texts are looked up, how the language is chosen, and whether the shipped tables agree
 * with each other. The fixture supplies contexts and a LocalizationFeature, and Start() is a
 * separate call so that a test can first write tables or set the device's locales. The later tests
 * need no start: they load the tables directly and compare them with the base table, the accessors
 * in the source code and the font.
 */
#include "app/localization/localization.h"

#include <fstream>
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "app/config/app_config.h"
#include "app/localization/language_util.h"
#include "app/localization/localization_feature.h"
#include "contexts/contexts.h"
#include "engine/resources/resources.h"
#include "engine/storage/preferences.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"
#include "support/engine_harness.h"

namespace halvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Members are built in the order of declaration and destroyed in reverse: the harness has to exist
// before the contexts, and the contexts before the feature that refers to them. The constructor's
// body runs after all three, but before Start().
struct LocalizationTest : testing::Test {
    LocalizationTest() { All.config.SetAppConfig(std::make_shared<IAppConfig>()); }

    void Start() {
        Feature.Initialize();
        Feature.Execute();
    }
    const Localization& Texts() { return *All.app.localization().value; }

    test::EngineHarness Harness;
    Contexts All;
    LocalizationFeature Feature{All};
};

// The others name a sprite or hold an address.
bool IsDisplayText(const std::string& key) {
    return !key.ends_with("SpritePath") && !key.starts_with("Links.");
}

// A multiset ignores order but keeps repeats: "${level} of ${level}" yields two entries, so a
// translation may move a placeholder but not drop or double it.
std::multiset<std::string> PlaceholdersOf(const std::string& text) {
    static const std::regex placeholder(R"(\$\{.+?\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), std::sregex_token_iterator()};
}

TEST(LocalizationLookupTest, TablesAreLayeredButDoNotReferToEachOther) {
    // The second table wins for "a", but "b" was resolved within the base table and stays "base".
    // "c" cannot see the base table's "b" and keeps its "${b}", and the missing "d" comes back as
    // its own key.
    const Localization texts("a=base\nb=${a}\nGameMenu.Level=${level} of ${level}", "a=own\nc=${b}");
    EXPECT_THAT((std::array{texts["a"], texts["b"], texts["c"], texts["d"]}), ElementsAre("own", "base", "${b}", "d"));
    EXPECT_EQ(texts.GameMenuLevel("7"), "7 of 7");
}

TEST_F(LocalizationTest, FollowsTheDeviceAndThenTheLanguageComponent) {
    Harness.Platform().UserLocales = {{"de", "AT"}};
    Harness.WriteAsset("text/German.txt", "Settings.Title = Einstellungen");
    // The stored language does not decide the start: the device's German does.
    engine::Preferences::Instance().SetString("Halvane.Localization.Language", "keys");
    Start();
    EXPECT_EQ(Texts().SettingsTitle(), "Einstellungen");
    // The German table written above has a single entry, so this text comes from the base table.
    EXPECT_EQ(Texts().GameMenuLevel("3"), "Level 3");
    EXPECT_THAT(LanguageUtil::GetImplementedLanguages(), ElementsAre("French", "German", "English"));

    // Thai is not among the implemented languages. The texts fall back to the base table without a
    // warning, yet the choice is stored.
    All.app.ReplaceLanguage("Thai");
    Feature.Execute();
    EXPECT_EQ(Texts().SettingsTitle(), "Settings");
    EXPECT_EQ(engine::Preferences::Instance().GetString("Halvane.Localization.Language"), "Thai");
    EXPECT_THAT(Harness.Log().Lines(engine::LogLevel::Warn), ElementsAre());
}

// As gettext goes down LANGUAGE's list to the first language that it has texts for.
TEST_F(LocalizationTest, TakesTheFirstOfTheUsersLanguagesThatHasTexts) {
    // Swedish has no texts here and is passed over, while English counts as having them. If no
    // locale has texts, the first one is named, which gives "Swedish" or, for the unfamiliar "xx",
    // "Unknown".
    const std::pair<std::vector<engine::Locale>, const char*> cases[] = {
        {{{"sv", ""}, {"de", "AT"}, {"fr", "FR"}}, "German"},
        {{{"xx", ""}, {"en", "GB"}, {"fr", ""}}, "English"},
        {{{"sv", "SE"}, {"xx", ""}}, "Swedish"},
        {{{"xx", ""}, {"sv", ""}}, "Unknown"},
    };
    for (const auto& [locales, language] : cases) {
        Harness.Platform().UserLocales = locales;
        EXPECT_EQ(LanguageUtil::GetDeviceLanguage(), language);
    }
}

TEST_F(LocalizationTest, ABrokenTableStopsTheStart) {
    Harness.WriteAsset("text/base.txt", "oops");
    EXPECT_THAT([&] { Start(); },
                testing::ThrowsMessage<engine::ResourceError>(HasSubstr("text/base.txt: Invalid key: oops")));
}

TEST_F(LocalizationTest, SwitchingToABrokenTableKeepsTheTexts) {
    // The first line is valid, but one bad line rejects the whole table, so not even the French
    // title appears. After the start this is logged, whereas a broken base table throws.
    Harness.WriteAsset("text/French.txt", "Settings.Title = Réglages\noops");
    Start();
    All.app.ReplaceLanguage("French");
    Feature.Execute();
    EXPECT_EQ(Texts().SettingsTitle(), "Settings");
    EXPECT_THAT(Harness.Log().Errors(), ElementsAre(HasSubstr("text/French.txt: Invalid key: oops")));
}

TEST_F(LocalizationTest, TheBaseTableHasEveryAccessorsKeyAndPlaceholder) {
    const TextTable base = TextTable::Load("base").value();
    // Two steps up from text/base.txt is the assets folder; the sources are looked for beside it.
    const auto assets = engine::Resources::Instance().Find("text/base.txt")->parent_path().parent_path();
    // Group 1 is the key and group 3 the placeholder, as in Item("GameMenu.Level", "${level}").
    // Without a placeholder group 3 is empty, and every text contains the empty string. The `re`
    // delimiter is needed because the pattern itself contains a parenthesis followed by a quote.
    const std::regex accessor(R"re(Item\("([\w.]+)"\)(, "(\$\{\w+\})")?)re");
    int accessors = 0;
    for (const char* name : {"localization.h", "localization.cpp"}) {
        std::ifstream source(assets / "../src/app/localization" / name);
        std::smatch match;
        for (std::string line; std::getline(source, line);) {
            if (!std::regex_search(line, match, accessor)) continue;
            EXPECT_THAT(base.Find(match.str(1)), testing::Optional(HasSubstr(match.str(3)))) << match.str(1);
            ++accessors;
        }
    }
    // Guards against an empty pass: if the files were not found or the accessors were written
    // differently, the loop would check nothing.
    EXPECT_GT(accessors, 100);
}

TEST_F(LocalizationTest, TheTestersTablesAreInStepWithTheBaseTable) {
    SCOPED_TRACE("Run tools/derive_text_tables.py");
    const TextTable base = TextTable::Load("base").value();
    const TextTable doubled = TextTable::Load("double-length").value();
    ASSERT_EQ(TextTable::Load("keys")->Keys(), base.Keys());
    ASSERT_EQ(doubled.Keys(), base.Keys());
    for (const std::string& key : base.Keys()) {
        const std::string text = *base.Find(key);
        if (key == "LevelComplete.Title" || key == "LevelFail.Title") continue;  // doubled entry by entry
        // "Settings" has to become "Settings Settings", while sprite paths and links stay as they
        // are, since doubling would break them.
        EXPECT_EQ(doubled.Find(key), IsDisplayText(key) ? text + " " + text : text);
    }
}

TEST_F(LocalizationTest, EveryTranslationHasEveryTextWithItsPlaceholdersInLettersThatTheFontHas) {
    const TextTable base = TextTable::Load("base").value();
    std::vector<std::string> keys = base.Keys();
    std::erase_if(keys, std::not_fn(IsDisplayText));

    for (const std::string& language : LanguageUtil::GetImplementedLanguages()) {
        if (language == "English") continue;
        SCOPED_TRACE(language);
        const TextTable table = TextTable::Load(language).value();
        // The keys must match exactly in any order, so a translation may not contain sprite paths
        // or links either.
        ASSERT_THAT(table.Keys(), testing::UnorderedElementsAreArray(keys));
        for (const std::string& key : keys) {
            const std::string text = *table.Find(key);
            EXPECT_NE(text, "") << key;
            EXPECT_EQ(PlaceholdersOf(text), PlaceholdersOf(*base.Find(key))) << key;
            const std::u32string letters = engine::DecodeUtf8(text);
            for (const engine::ShapedGlyph& glyph : engine::Font::Default()->Shape(letters)) {
                // Glyph 0 is what a font gives for a character it lacks. A line break is let
                // through because it needs no glyph.
                EXPECT_TRUE(glyph.Id != 0 || letters[glyph.Character] == U'\n') << key << " at " << glyph.Character;
            }
        }
    }
}

}  // namespace
}  // namespace halvane
