// Which action the back key runs.
#include "ui/go_back/go_back_action_list.h"

#include <gtest/gtest.h>

namespace halvane {
namespace {

// An entry is tied to its owner and its kind. A blocking entry has no action but still counts as
// the last, so the key does nothing.
TEST(GoBackActionListTest, RunsTheLastEntryWhoseOwnerLives) {
    GoBackActionList actions;
    Trackable screen;
    auto popup = std::make_unique<Trackable>();
    int closed = 0;
    actions.Add(screen, GoBackKind::GoBack, [&] {
        actions.Remove(screen, GoBackKind::GoBack);
        ++closed;
    });
    actions.Add(*popup, GoBackKind::BlockGoBack);
    // The kind does not match, so the block stays.
    actions.Remove(*popup, GoBackKind::GoBack);
    actions.RunLast();
    EXPECT_EQ(closed, 0);

    // The entry goes with its owner. The action left removes itself while it runs, so the second
    // run finds nothing.
    popup.reset();
    EXPECT_EQ(actions.Count(), 1);
    actions.RunLast();
    actions.RunLast();
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace halvane
