// The order of systems in a feature, changes to it during a step, and failures.
#include "ecs/feature.h"

#include <gmock/gmock.h>

#include "ecs/error.h"
#include "ecs/scope_exit.h"

namespace halvane::ecs {
namespace {

// Writes its letter when it executes, and the capital when it dies.
class Writer : public System {
public:
    Writer(std::string& log, char letter) : _log(log), _letter(letter) {}
    ~Writer() override { _log += char(std::toupper(_letter)); }
    void Execute() override { _log += _letter; }

private:
    std::string& _log;
    char _letter;
};

class FeatureTest : public testing::Test {
protected:
    // Runs one step and hands over what was written, leaving the log empty for the next step.
    std::string Pass() {
        feature.Execute();
        return std::exchange(log, {});
    }

    // Must be declared before the feature, whose destructor destroys its writers, and they still
    // write to the log as they die.
    std::string log;
    Feature feature;
};

TEST_F(FeatureTest, EachStepRunsItsMembersInOrderAndOwnedOnesDieInReverse) {
    {
        Feature outer;
        outer.AddTearDown("Last", [&] { log += "t"; });
        outer.Add<Writer>(log, 'a');
        Feature& inner = outer.Add<Feature>("Inner");
        outer.Add<Writer>(log, 'z');
        inner.AddCleanup("Cleaner", [&] { log += "c"; });
        inner.AddExecute("Worker", [&] { log += "e"; });
        // Inner was added before z, so its members run at its place even though they joined later:
        // a, e, z. The letters i, c and t come from the other steps, and the owned writers then
        // die last to first, as Z and A.
        inner.AddInitialize("Starter", [&] { log += "i"; });
        outer.Initialize();
        outer.Execute();
        outer.Cleanup();
        outer.TearDown();
    }
    EXPECT_EQ(log, "iaezctZA");
}

TEST_F(FeatureTest, MembersComeAndGoDuringAStepWithoutOthersBeingSkipped) {
    System& before = feature.Add<Writer>(log, 'a');
    System* after = nullptr;
    Feature& once = feature.Add<Feature>();
    // Runs after a. The nested step finds b and d and writes bd before the bar; then the outer
    // step goes on with the same two. Removed members, among them the one that holds this running
    // function, must stay alive until the outermost step ends, so A and C come last.
    once.AddExecute("Editor", [&] {
        feature.Remove(before);
        feature.Remove(once);
        feature.Remove(*after);
        feature.Add<Writer>(log, 'd');
        feature.Execute();
        log += "|";
    });
    feature.Add<Writer>(log, 'b');
    after = &feature.Add<Writer>(log, 'c');

    EXPECT_EQ(Pass(), "abd|bdAC");
    EXPECT_EQ(Pass(), "bd");
}

TEST_F(FeatureTest, AnAttachedMemberAndItsHostMayDieInEitherOrder) {
    auto guest = std::make_unique<Writer>(log, 'g');
    // The temporary feature dies with the guest still attached, and as it does not own the guest,
    // the guest lives on.
    Feature().Attach(*guest);
    // Removing a system that is not a member does nothing.
    feature.Remove(*guest);
    for (int i = 0; i < 3; ++i) feature.Attach(*guest);
    // Each attachment counts and one removal undoes one, so three become two.
    feature.Remove(*guest);
    EXPECT_EQ(Pass(), "gg");

    // The dying guest withdraws its remaining attachments, so the next step writes nothing and the
    // G comes from the destructor.
    guest.reset();
    EXPECT_EQ(Pass(), "G");
}

TEST_F(FeatureTest, AFailureEndsTheStepAsRaisedAndIsReportedOnceWithTheInnermostSystem) {
    struct BrokenSystem : System {
        void Execute() override { throw Error("No such level", "You should count again."); }
    };
    // Runs a list of its own in its step, as a game switcher does.
    struct Switcher : System {
        Feature Own{"Own"};
        // The failure passes through a feature that is no member of the outer one. It must still
        // be reported once, under the name of the system that threw and not of this one.
        void Execute() override { Own.Execute(); }
    };
    std::vector<std::string> reports;
    Feature::SetFailureReporter([&](const System& culprit, const std::exception& error) {
        reports.push_back(culprit.Name() + ": " + error.what());
    });
    // The reporter is shared by all features and refers to a local list, so it has to be unset
    // before that list dies, also when the test ends early.
    const ScopeExit unset([] { Feature::SetFailureReporter({}); });
    Feature& inner = feature.Add<Switcher>().Own.Add<Feature>("Inner");
    System& broken = inner.Add<BrokenSystem>();
    feature.Add<Writer>(log, 'a');

    for (int pass = 1; pass <= 2; ++pass) {
        try {
            feature.Execute();
            FAIL();
        } catch (const Error& error) {
            EXPECT_EQ(error.Message(), "No such level");
            EXPECT_EQ(error.Hint(), "You should count again.");
        }
        // The writer comes after the failing member, so the step must have ended before reaching
        // it.
        EXPECT_EQ(log, "");
        // The second pass adds one more report: a failure is reported once per step, not once per
        // feature it passes through.
        EXPECT_EQ(reports.size(), pass);
        EXPECT_EQ(reports.back(), "BrokenSystem: No such level\nYou should count again.");
    }
    inner.Remove(broken);
    EXPECT_EQ(Pass(), "a");
}

}  // namespace
}  // namespace halvane::ecs
