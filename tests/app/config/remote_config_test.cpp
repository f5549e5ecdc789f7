/*
 * Drives remote documents through the Config context and checks which config fields change and
 * which complaints are logged. A test registers a config as an entity, then replaces the
 * RemoteConfig component and steps the app, which copies matching keys into the registered object.
 * The test keeps a shared pointer to that object, so it reads the outcome directly.
 */
#include <gmock/gmock.h>

#include "app/config/app_config.h"
#include "app/config/currency_config.h"
#include "app/config/level_config.h"
#include "app/config/skin_config.h"
#include "support/app_test.h"

namespace halvane::test {
namespace {

using testing::Contains;
using testing::Not;

class RemoteConfigTest : public FrameworkTest {
protected:
    // The patches precede Start() so that the app config begins with known values: 30 and "old"
    // are what a refused key has to leave in place.
    RemoteConfigTest() {
        PatchConfig("App Config", "UseRemoteConfig", false);
        PatchConfig("App Config", "AdFreeSeconds", 30);
        PatchConfig("App Config", "GdprDeleteDataKey", "old");
        Start();
        ExpectError("could not be loaded");
    }

    template <class T>
    std::shared_ptr<T> Register(std::shared_ptr<T> config) {
        // The cast shares ownership with the caller's pointer, and yields null for a type that
        // does not implement IRemoteConfig.
        Config().CreateEntity().AddIRemoteConfig(std::dynamic_pointer_cast<IRemoteConfig>(config));
        return config;
    }

    void Receive(std::string_view document) {
        const auto json = engine::Json::Parse(document);
        // Text that does not parse still replaces the component, with a null pointer.
        Config().ReplaceRemoteConfig(json ? std::make_shared<engine::Json>(*json) : nullptr);
        Step();
    }

    static std::string Complaint(std::string field) {
        return field + " could not be loaded from Firebase. Did you update RemoteConfig in the Firebase dashboard?";
    }
};

TEST_F(RemoteConfigTest, EachKeyIsTakenOrRefusedOnItsOwn) {
    const auto config = Register(Config().appConfig().value);

    // 45.0 is refused for a whole-number field and 5 for a text field. 4294967297 is 2^32 + 1,
    // whose low 32 bits are 1, and it draws no complaint.
    Receive(R"({"App.AdFreeSeconds": 45.0, "App.AdFreeSkips": 4294967297, "App.GdprDeleteDataKey": 5,
                "App.GdprDeleteDataUrl": "here", "App.ConsentAlertShowBeforeAd": true})");

    EXPECT_EQ(config->AdFreeSeconds, 30);
    EXPECT_EQ(config->AdFreeSkips, 1);
    EXPECT_EQ(config->GdprDeleteDataKey, "old");
    EXPECT_EQ(config->GdprDeleteDataUrl, "here");
    EXPECT_TRUE(config->ConsentAlertShowBeforeAd);
    // The document names only five keys, so most of these errors are about fields that it leaves
    // out.
    EXPECT_EQ(Log().Errors().size(), 12u);
    EXPECT_THAT(Log().Errors(), Contains(Complaint("adFreeSeconds")));
    EXPECT_THAT(Log().Errors(), Not(Contains(Complaint("adFreeSkips"))));
}

TEST_F(RemoteConfigTest, ALaterDocumentChangesOnlyWhatItNames) {
    const auto config = Register(Config().appConfig().value);

    Receive(R"({"App.AdFreeSeconds": 45})");
    // This document lacks AdFreeSeconds, which keeps its 45, while a JSON null empties the text
    // instead of leaving "old".
    Receive(R"({"App.GdprDeleteDataKey": null})");
    Receive("not JSON");

    EXPECT_EQ(config->AdFreeSeconds, 45);
    EXPECT_EQ(config->GdprDeleteDataKey, "");
}

TEST_F(RemoteConfigTest, AGamesConfigsReadTheirOwnSections) {
    const auto currency = Register(std::make_shared<PrefabCurrencyConfig>());
    const auto level = Register(std::make_shared<PrefabLevelConfig>());
    const auto skin = Register(std::make_shared<PrefabSkinConfig>());

    Receive(R"({"Currency.CurrencyMultiplier": 3, "Level.RatePopupLevelStart": 5, "Skin.SkinUnlockOrder": "b, a"})");

    EXPECT_EQ(currency->CurrencyMultiplier, 3);
    EXPECT_EQ(level->RatePopupLevelStart, 5);
    EXPECT_EQ(skin->SkinUnlockOrder, "b, a");
    EXPECT_EQ(Log().Errors().size(), 14u);
}

}  // namespace
}  // namespace halvane::test
