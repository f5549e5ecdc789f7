/*
 * Opens the rating popup over a running game once for each answer, and checks what the answer
 * leaves in the rated flag and whether it leads to the store.
 */
#include <gmock/gmock.h>

#include "support/app_test.h"
#include "support/tracked_events.h"
#include "support/ui_checks.h"
#include "ui/views/view_factories.h"

namespace halvane::test {
namespace {

using AppRatingTest = FrameworkTest;

TEST_F(AppRatingTest, EveryAnswerClosesThePopupAndOnlyRatingOpensTheStore) {
    struct Case {
        const char* Button;
        bool Remembered;
        std::size_t StoreVisits;
    };
    Start();
    for (const Case& c : {Case{"LaterButton", false, 0}, Case{"DeclineButton", true, 0}, Case{"RateButton", true, 1}}) {
        SCOPED_TRACE(c.Button);
        // The flag is cleared because an earlier answer may have set it. Opened addresses and
        // tracked events are not cleared, so both counts are running totals, and the case that
        // visits the store has to come last.
        App().isAppRated(false);
        CreateGamePopup(Game(), "AppRatingPopup");
        Advance(1);
        EXPECT_THAT(FindUiFaults(*FindShown("AppRatingPopup")), testing::IsEmpty());
        Tap(c.Button);
        Advance(1);

        EXPECT_FALSE(IsShown("AppRatingPopup"));
        EXPECT_EQ(App().isAppRated(), c.Remembered);
        EXPECT_EQ(Platform().OpenedUrls.size(), c.StoreVisits);
        EXPECT_EQ(TrackedEvents(Log(), "TrackRate").size(), c.StoreVisits);
    }
    EXPECT_THAT(Platform().OpenedUrls.at(0), testing::EndsWith("details?id=com.halvane.belvex"));
}

}  // namespace
}  // namespace halvane::test
