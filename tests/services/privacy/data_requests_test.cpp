// Asking for one's data, and for its deletion.
#include "engine/platform/device.h"
#include "services/privacy/gdpr_opt_out_helper.h"
#include "services/privacy/privacy_fixture.h"
#include "support/journal_reader.h"
#include "support/loopback_server.h"
#include "support/tracked_events.h"
#include "support/web_steps.h"

namespace halvane::test {
namespace {

using namespace testing;

class DataRequestsTest : public PrivacyTest {
protected:
    // Expects the popup that holds the request button to be open. The button for sending must be
    // disabled while the field is empty, and the field keeps the focus, so a later TypeText adds
    // to the text.
    void FillIn(std::string_view requestButton, std::string_view email) {
        TapInTurn({requestButton});
        EXPECT_FALSE(IsEnabled("SendRequestButton"));
        Tap("EmailInputLabel");
        TypeText(email);
    }

    void OpenFromSettings() {
        LaunchIn("US");
        TapInTurn({"SettingsButton", "GdprButton"});
    }

    // The online second lets the server's answer arrive, so callers can check the result right
    // away.
    void Send() {
        Tap("SendRequestButton");
        AdvanceOnline(*this, 1);
    }

    LoopbackServer _server;
};

TEST(EmailAddress, NeedsANameAnAtSignAHostADotAndALetter) {
    // Only a rough shape is asked for: a digit may follow the letter after the last dot, and
    // blanks, a second at sign or an empty part of the host are let through.
    for (const char* text : {"a@b.c", "a@b.c1", "@@b.c", "a@.b.c", " a b@c.1.d "}) {
        EXPECT_TRUE(GdprOptOutHelper::LooksLikeEmailAddress(text)) << text;
    }
    // The last two fail because neither a digit nor a letter outside ASCII counts as the letter
    // after the dot. In a.b@c the dot stands before the at sign and does not help.
    for (const char* text : {"", "a@bc", "ab.c", "@b.c", "a@.c", "a@b.", "a@b.1", "a.b@c", "a@b.é"}) {
        EXPECT_FALSE(GdprOptOutHelper::LooksLikeEmailAddress(text)) << text;
    }
}

TEST_F(DataRequestsTest, ADeleteRequestCanBeSentAgainUntilTheServerTakesIt) {
    PatchConfig("App Config", "GdprDeleteDataUrl", _server.Url("/forget"));
    PatchConfig("App Config", "GdprDeleteDataKey", "key-4711");
    PatchConfig("App Config", "GdprDeleteDataVersion", "7");
    OpenFromSettings();
    // The host has no dot yet, so sending stays disabled until .org is typed. The quotes and the ë
    // test the escaping and encoding of the body.
    FillIn("DeleteDataButton", "\"zoë\"@hidden");
    EXPECT_FALSE(IsEnabled("SendRequestButton"));
    TypeText(".org");

    // The first failure repeats the key in its body, to see whether an error text finds its way
    // into the log. The second has a good status but breaks off. After each, the form remains open
    // with its text.
    for (const Reply& failure :
         {Reply{.Status = 403, .Body = "key-4711"}, Reply{.Body = "ok", .DropsConnection = true}}) {
        _server.QueueReply(failure);
        Send();
        TapInTurn({"GdprFailPopup/OkButton"});
    }

    // Holding the answer keeps the request under way while the back key is pressed, which must
    // close neither the loading view nor the popup.
    _server.Hold();
    Tap("SendRequestButton");
    PressBack();
    EXPECT_TRUE(IsShown("AsyncLoading") && IsShown("GdprDeleteDataPopup"));
    _server.Release();
    AdvanceOnline(*this, 1);
    EXPECT_FALSE(IsShown("AsyncLoading") || IsShown("GdprDeleteDataPopup") || IsShown("GdprFailPopup"));
    EXPECT_TRUE(IsShown("GdprOptOutPopup"));

    const engine::Device& device = engine::Device::Instance();
    // Doubled braces are literal ones for fmt. The comparison is exact, so the order of the
    // members counts, and the quotes in the address must arrive escaped.
    const std::string body = fmt::format(R"({{"EmailAddress":"\"zoë\"@hidden.org","Idfv":"{}","AdvertisingId":"{}"}})",
                                         device.UniqueIdentifier(), device.AdvertisingIdentifier());
    // A superset, because the client may send headers of its own besides these.
    const auto headers = IsSupersetOf(
        {Pair("Content-Type", "application/json"), Pair("x-api-key", "key-4711"), Pair("x-api-version", "7")});
    // All three attempts must be identical: a repeat loses neither the key nor the text.
    EXPECT_THAT(_server.Requests(), AllOf(SizeIs(3), Each(FieldsAre("DELETE", "/forget", headers, body))));
    EXPECT_THAT(TrackedEvents(Log(), "TrackButtonClicked Button: delete_my_data"),
                ElementsAre(EndsWith("fail"), EndsWith("fail"), EndsWith("success")));

    // Covers the failed attempts too, including the one whose reply contained the key.
    const auto keepsSecrets = Each(Not(AnyOf(HasSubstr("hidden"), HasSubstr("key-4711"))));
    EXPECT_THAT(Log().Lines(), keepsSecrets);
    EXPECT_THAT(JournalReader(*this).Take(), keepsSecrets);
}

// No address is configured for either request, and the popups are reached from the consent
// questions, before the game is ready.
TEST_F(DataRequestsTest, WithoutAnAddressBothRequestsFailInSightEvenDuringTheStartUp) {
    LaunchIn("DE");
    TapInTurn({"AgeButton", "StartButton"});
    for (const char* request : {"DeleteDataButton", "AccessDataButton"}) {
        FillIn(request, "ada@example.org");
        Send();
        TapInTurn({"GdprFailPopup/OkButton"});
        // The typed text survives the failure, so the player can send it again.
        EXPECT_TRUE(IsEnabled("SendRequestButton"));
        PressBack();
    }
    EXPECT_THAT(Platform().OpenedUrls, IsEmpty());
    // The failed requests must not block the start: saving and confirming still lead into the
    // game.
    TapInTurn({"SaveButton", "ConfirmButton"});
    EXPECT_TRUE(App().isGameReady());
}

TEST_F(DataRequestsTest, AskingForOnesDataOpensAMailThatTheTypedTextCannotRedirect) {
    PatchConfig("App Config", "PrivacyEmailAddress", "privacy@example.org");
    OpenFromSettings();
    // Typed as it is, the text would add a bcc field to the mail link. It has to come out as
    // ada%26bcc%3Deve, which is part of the text and no field.
    FillIn("AccessDataButton", "ada&bcc=eve");
    Send();
    EXPECT_THAT(Platform().OpenedUrls,
                ElementsAre(AllOf(StartsWith("mailto:privacy@example.org?subject="), HasSubstr("ada%26bcc%3Deve"),
                                  EndsWith(engine::Device::Instance().AdvertisingIdentifier()))));
    EXPECT_FALSE(IsShown("GdprAccessDataPopup") || IsShown("GdprFailPopup"));
}

}  // namespace
}  // namespace halvane::test
