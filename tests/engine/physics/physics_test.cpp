/*
 * Runs small scenes for a while and checks where the bodies end up and what their listeners heard.
 * Bodies move in fixed steps, whereas nodes can be moved, turned or destroyed at any time between
 * them, and most tests are about keeping the two in agreement. Default shapes are one unit across,
 * so a ball resting on a surface at height 0 has its centre at 0.5. The last test compares the
 * true poses with the smoothed ones used for drawing.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/smoothed_rotation.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene.h"
#include "support/engine_harness.h"

namespace halvane::engine {
namespace {

struct Entries : Behaviour, ITriggerListener {
    std::vector<std::string> Names;
    void OnTriggerEnter(Collider& other) override { Names.push_back(other.GetNode().Name()); }
};

// Like a dial and the view that shows it: the angle changes in fixed steps and reaches the node once a frame.
struct Dial : Behaviour {
    float Angle = 0;
    // Turns at 100 degrees a second, but in jumps whenever a fixed step runs.
    void FixedUpdate() override { Angle += 100 * Clock::kFixedDeltaTime; }
    void Update() override { GetNode().SetRotation(AngleAxis(Angle, kForward)); }
};

class PhysicsTest : public testing::Test, protected test::EngineHarness {
protected:
    static Node& Make(std::string name, Vector3 position, Node* parent = nullptr) {
        Node& node = Scene::Instance().CreateNode(std::move(name), parent);
        node.SetPosition(position);
        return node;
    }

    static RigidBody& Ball(Vector3 position, Node* parent = nullptr) {
        Node& node = Make("Ball", position, parent);
        node.Add<SphereCollider>();
        return node.Add<RigidBody>();
    }

    static float Height(const RigidBody& body) { return body.GetNode().Position().y; }
};

TEST_F(PhysicsTest, EveryShapeStopsAFastBallUnlessTheirLayersIgnoreEachOther) {
    Make("Box", {0, -0.5f, 0}).Add<BoxCollider>();
    Make("Sphere", {10, -0.5f, 0}).Add<SphereCollider>();
    auto sheet = std::make_shared<Mesh>();
    sheet->Vertices = {{-3, 0, -3}, {0, 0, 3}, {3, 0, -3}};
    sheet->Triangles = {0, 1, 2};
    Make("Sheet", {20, 0, 0}).Add<MeshCollider>().SetMesh(sheet);

    const std::array balls{&Ball({0, 9, 0}), &Ball({10, 9, 0}), &Ball({20, 9, 0}), &Ball({0, 3, 0})};
    // At this speed a ball crosses the one unit thick box in 0.005 seconds, and the sheet has no
    // thickness at all, so a check for overlap after each step could miss both.
    for (RigidBody* ball : balls) ball->SetVelocity({0, -200, 0});
    // The fourth ball shares its column with the first box, which it must fall through: 0.5
    // seconds at 200 takes it close to -100.
    balls[3]->GetNode().SetLayer(5);
    Physics::Instance().SetLayersCollide(0, 5, false);
    Advance(0.5f);

    for (int i = 0; i < 3; ++i) EXPECT_NEAR(Height(*balls[i]), 0.5f, 0.01f) << i;
    EXPECT_LT(Height(*balls[3]), -50);
}

TEST_F(PhysicsTest, ASleepingBodyFallsWhenItsSupportGoes) {
    Node& box = Make("Box", {0, -0.5f, 0});
    box.Add<BoxCollider>();
    const RigidBody& ball = Ball({0, 0.5f, 0});
    // Long enough for the ball to come to rest and fall asleep, so that moving the box has to wake
    // it.
    Advance(3);
    box.SetPosition({0, -2.5f, 0});
    Advance(3);
    // The top of the box is now at -2, and the ball's radius is 0.5.
    EXPECT_NEAR(Height(ball), -1.5f, 0.01f);

    box.Destroy();
    Advance(1);
    EXPECT_LT(Height(ball), -4);
    ball.GetNode().Destroy();
    // Destroyed nodes must also take their bodies and colliders out of the simulation.
    Step(2);
    EXPECT_EQ(Physics::Instance().BodyCount() + Physics::Instance().ColliderCount(), 0u);
}

TEST_F(PhysicsTest, BothSidesHearOfEachEntryIntoATriggerOnce) {
    Node& gate = Make("Gate", {});
    gate.Add<BoxCollider>().IsTrigger = true;
    RigidBody& ball = Ball({0, 2, 0});
    // With a second collider on the same body, two shapes pass through the gate, yet each side
    // must hear of one entry.
    ball.GetNode().Add<SphereCollider>().SetCenter({0, 0.3f, 0});
    const Entries &heardByGate = gate.Add<Entries>(), &heardByBall = ball.GetNode().Add<Entries>();

    Advance(1.2f);
    EXPECT_LT(Height(ball), -3);
    EXPECT_EQ(heardByBall.Names, std::vector<std::string>{"Gate"});
    EXPECT_EQ(heardByGate.Names, std::vector<std::string>{"Ball"});

    // Back above the gate, the ball has left the trigger, so its next fall is a new entry.
    ball.GetNode().SetPosition({0, 2, 0});
    Advance(1);
    EXPECT_EQ(heardByBall.Names.size(), 2u);
}

TEST_F(PhysicsTest, AParentCarriesABodyWithoutTurningItsVelocityAlsoWhileSwitchedOff) {
    Physics::Instance().SetGravity({});
    Node& parent = Make("Parent", {});
    RigidBody& ball = Ball({2, 0, 0}, &parent);
    ball.SetVelocity({1, 0, 0});

    Physics::Instance().SetSimulating(false);
    parent.SetRotation(AngleAxis(90, kForward));
    Advance(1);
    // A quarter turn of the parent carries the ball from (2, 0, 0) to (0, 2, 0), even though the
    // simulation is off.
    EXPECT_LT(glm::distance(ball.GetNode().Position(), Vector3(0, 2, 0)), 1e-4f);

    Physics::Instance().SetSimulating(true);
    Advance(1);
    // The velocity still points along the world's x axis. Had it turned with the parent, the ball
    // would be at (0, 3, 0).
    EXPECT_LT(glm::distance(ball.GetNode().Position(), Vector3(1, 2, 0)), 0.03f);
}

TEST_F(PhysicsTest, ALowCenterOfMassRightsABall) {
    Make("Box", {0, -0.5f, 0}).Add<BoxCollider>().SetSize({20, 1, 20});
    RigidBody& ball = Ball({0, 0.5f, 0});
    ball.CenterOfMass = {0.3f, 0, 0};
    ball.AngularDamping = 0.9f;
    Advance(8);
    // The centre of mass lies along the ball's own right axis, so the ball rolls until that axis
    // points down. Damping ends the rocking within the eight seconds.
    EXPECT_LT((ball.GetNode().Rotation() * kRight).y, -0.99f);
}

TEST_F(PhysicsTest, ATurnedParentAndItsBodyAreDrawnMovingEvenlyAtAnyFrameRate) {
    for (const float rate : {30.0f, 60.0f, 144.0f}) {
        RestartEngine();
        SetFrameRate(rate);
        Physics::Instance().SetGravity({});
        Node& parent = Make("Parent", {});
        parent.Add<Dial>();
        parent.Add<SmoothedRotation>();
        RigidBody& ball = Ball({2, 0, 0}, &parent);
        ball.SetVelocity({0, 0, 3});
        Node& node = ball.GetNode();
        // Gives the smoothing time to settle before the frames are compared.
        Advance(0.2f);

        Vector2 former{};
        for (int frame = 0; frame < 20; ++frame, Step()) {
            const Pose truePose = Pose::InWorld(node);
            {
                // While this object lives, nodes report their drawn poses; the check after the
                // block expects the true ones back, exactly.
                const Physics::DrawnPoses drawing;
                const Vector3 at = node.Position();
                // The ball's own motion is along the axis of the turn, so the angle and the depth
                // can be checked apart. The angle stays below 90 degrees, even at 30 frames a
                // second, and so does not wrap round.
                const Vector2 drawn(glm::degrees(std::atan2(at.y, at.x)), at.z);
                if (frame > 0) {
                    // Each frame must add the same amount, such as 100 / 144 = 0.69 degrees,
                    // although the fixed steps do not line up with the frames.
                    EXPECT_NEAR(drawn.x - former.x, 100 / rate, 0.01f) << rate;
                    EXPECT_NEAR(drawn.y - former.y, 3 / rate, 0.001f) << rate;
                }
                former = drawn;
            }
            EXPECT_TRUE(Pose::InWorld(node) == truePose);
        }
    }
}

}  // namespace
}  // namespace halvane::engine
