/*
 * Follows nodes and their behaviours through building, waking, destruction and reparenting. A
 * Recorder notes each lifecycle call with its node's name, and the tests compare the notes after
 * stepping the harness. Destroy merely marks a node; the calls and the removal come when the frame
 * ends.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include "engine/math/math.h"
#include "support/engine_harness.h"

namespace halvane::engine {
namespace {

using testing::ElementsAre;

struct Recorder : Behaviour {
    explicit Recorder(std::vector<std::string>& steps) : Steps(steps) {}

    void Record(const char* step) { Steps.push_back(GetNode().Name() + " " + step); }
    void OnCreate() override { Record("create"); }
    void OnEnable() override { Record("enable"); }
    void OnStart() override { Record("start"); }
    void OnDisable() override { Record("disable"); }
    void OnDestroy() override {
        Record("destroy");
        if (WhenDestroyed) WhenDestroyed();
    }

    std::vector<std::string>& Steps;
    // Lets a test change the scene in the middle of a destruction.
    std::function<void()> WhenDestroyed;
};

struct SceneTest : testing::Test {
    // Stands before Harness so that it is destroyed after it: recorders write to it by reference.
    std::vector<std::string> Steps;
    test::EngineHarness Harness;
    Scene& Nodes = Scene::Instance();
};

TEST_F(SceneTest, BehavioursWakeAfterTheBuildAndGoAtTheEndOfTheFrame) {
    const Ref<Node> root = &Nodes.Build("a", nullptr, [&](Node& node) {
        node.Add<Recorder>(Steps);
        // Inactive before it ever wakes, b is created and destroyed but not enabled, started or
        // disabled.
        node.AddChild("b").Add<Recorder>(Steps).GetNode().SetActive(false);
        EXPECT_TRUE(Steps.empty());
    });
    root->Destroy();
    // Still there until the step ends, and so a gets its enable and start although it is already
    // marked.
    EXPECT_TRUE(root);
    Harness.Step();
    EXPECT_FALSE(root);
    EXPECT_THAT(Steps,
                ElementsAre("a create", "b create", "a enable", "a start", "a disable", "a destroy", "b destroy"));
    EXPECT_EQ(Nodes.NodeCount(), 0u);
}

TEST_F(SceneTest, DestructionMayDestroyAndAddMoreNodes) {
    Node& first = Nodes.CreateNode("first");
    Node& second = Nodes.CreateNode("second");
    int boundCalls = 0;
    // Bind ties the callback to the recorder's life: it runs while second exists and does nothing
    // afterwards, so the count stays at 1.
    auto bound = second.Add<Recorder>(Steps).Bind([&] { ++boundCalls; });
    // Both changes come while the scene is destroying nodes. The new child of a dying node must go
    // in the same step, or NodeCount would not be 0.
    first.Add<Recorder>(Steps).WhenDestroyed = [&] {
        second.Destroy();
        first.AddChild("late").Add<Recorder>(Steps);
    };
    first.Destroy();
    bound();
    Harness.Step();
    bound();
    EXPECT_EQ(boundCalls, 1);
    // The order between the nodes is left open.
    EXPECT_THAT(Steps, testing::IsSupersetOf({"second destroy", "late destroy"}));
    EXPECT_EQ(Nodes.NodeCount(), 0u);
}

TEST_F(SceneTest, ReparentingCanKeepTheWorldPoseAndFollowsTheActiveState) {
    Node& parent = Nodes.CreateNode("parent");
    parent.SetLocalPosition({5, 0, 0});
    parent.SetLocalRotation(AngleAxis(90, kForward));
    parent.SetActive(false);
    Node& child = Nodes.CreateNode("child");
    child.SetLocalPosition({5, 2, 0});

    // The child is 2 above the parent in the world. Seen from a parent turned by 90 degrees, that
    // is 2 along its x axis, hence (2, 0, 0).
    child.SetParent(&parent, Node::Keep::World);
    EXPECT_FALSE(child.IsActiveInHierarchy());
    EXPECT_LT(glm::distance(child.LocalPosition(), Vector3(2, 0, 0)), 1e-5);
    parent.SetLocalRotation(kNoRotation);
    // With the turn gone, the local (2, 0, 0) adds to the parent's (5, 0, 0).
    EXPECT_LT(glm::distance(child.Position(), Vector3(7, 0, 0)), 1e-5);
    // A parent under its own child would close a loop, and walks up the tree would not end.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

}  // namespace
}  // namespace halvane::engine
