/*
 * Runs one step with Bullet's solver but without a Bullet world. Advance loads every body state
 * into a reused btRigidBody, packs the contacts into manifolds, solves, and then stores poses,
 * velocities and impulses back. Contacts of one pair should follow each other, since only the
 * newest manifold is continued. Former impulses reach the solver only through the contacts passed
 * in.
 */
#include "engine/physics/dynamics.h"

#include <deque>

#include <btBulletDynamicsCommon.h>

namespace halvane::engine {
namespace {

btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

// About the body's axes through its centre of mass, for a mass of 1 shared equally among the spheres.
Vector3 UnitInertia(const BodyState& body) {
    // A body without spheres has nothing to average, and dividing by their count would be a
    // division by zero.
    if (body.Spheres.empty()) return Vector3(1);
    Vector3 sum{};
    for (const BodySphere& sphere : body.Spheres) {
        const Vector3 arm = sphere.Center - body.Source->CenterOfMass;
        // The squared distance from each axis plus a solid sphere's own 0.4 * r * r. Two spheres
        // of radius 0.5 at x = -1 and x = 1 give 0.1 about x and 1.1 about y and z.
        sum += glm::dot(arm, arm) - arm * arm + 0.4f * sphere.Radius * sphere.Radius;
    }
    return sum / static_cast<float>(body.Spheres.size());
}

// A Bullet body's origin is its centre of mass.
void Load(btRigidBody& target, const BodyState& body, Vector3 gravity, float duration) {
    const RigidBody& source = *body.Source;
    const Quaternion& rotation = body.World.Rotation;
    // The mass properties come before the transform, because setting the transform computes the
    // world inertia from them.
    target.setMassProps(source.Mass, ToBullet(UnitInertia(body) * source.Mass));
    target.setCenterOfMassTransform(btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w),
                                                ToBullet(body.World * source.CenterOfMass)));
    target.setLinearVelocity(ToBullet(body.Velocity));
    target.setAngularVelocity(ToBullet(body.AngularVelocity));
    target.setDamping(source.LinearDamping, source.AngularDamping);
    // A Bullet world would apply the damping itself. Here it has to be done by hand, before the
    // solver sees the velocities.
    target.applyDamping(duration);
    // The body is reused, so without this gravity would add up from step to step.
    target.clearForces();
    target.applyCentralForce(ToBullet(gravity * source.Mass));
}

void Store(btRigidBody& solved, BodyState& body, float duration) {
    btTransform moved;
    // The solver settles the velocities; moving the body along them for the step is done here.
    solved.predictIntegratedTransform(duration, moved);
    const btQuaternion rotation = moved.getRotation();
    // Bullet's quaternion takes w last and this one takes it first, so the order differs from the
    // one in Load.
    body.World.Rotation = glm::normalize(Quaternion(rotation.w(), rotation.x(), rotation.y(), rotation.z()));
    // Undoes the offset from Load and needs the new rotation, so that is stored first. With the
    // centre of mass at (0, 1, 0), no rotation and an origin of (0, 5, 0), the node lands at (0,
    // 4, 0).
    body.World.Position = FromBullet(moved.getOrigin()) - body.World.Rotation * body.Source->CenterOfMass;
    body.Velocity = FromBullet(solved.getLinearVelocity());
    body.AngularVelocity = FromBullet(solved.getAngularVelocity());
}

btManifoldPoint ToBullet(const Contact& contact) {
    const btVector3 unused(0, 0, 0);
    btManifoldPoint point(unused, unused, ToBullet(contact.Normal), contact.Distance);
    point.m_positionWorldOnA = ToBullet(contact.Point);
    // The normal points from the other shape to the body, so a negative distance puts this point
    // inside the body, ahead of the point on A along the normal.
    point.m_positionWorldOnB = ToBullet(contact.Point - contact.Normal * contact.Distance);
    point.m_combinedFriction = contact.Material.Friction;
    point.m_combinedRestitution = contact.Material.Bounciness;
    point.m_appliedImpulse = contact.Impulse;
    return point;
}

}  // namespace

struct Dynamics::Solver {
    Solver() {
        Settings.m_numIterations = 10;
        // Shallow overlaps are undone gently, since a stiffer push keeps a stack of bodies trembling.
        Settings.m_erp2 = 0.05f;
        // Share of a contact's former impulse that the solver starts from: 10 becomes 9.2.
        Settings.m_warmstartingFactor = 0.92f;
        // Slower hits do not bounce, or nothing would come to rest.
        Settings.m_restitutionVelocityThreshold = 3;
    }

    void AddContact(const Contact& contact) {
        const btCollisionObject* body = &Bodies[contact.Body];
        const btCollisionObject* other = contact.Other == Contact::kScenery ? &Scenery : &Bodies[contact.Other];
        btPersistentManifold* manifold = UsedManifolds.empty() ? nullptr : UsedManifolds.back();
        // A manifold holds one pair and at most four points, so six contacts of a pair fill one
        // with 4 and another with 2.
        if (!manifold || manifold->getBody0() != body || manifold->getBody1() != other ||
            manifold->getNumContacts() == MANIFOLD_CACHE_SIZE) {
            if (UsedManifolds.size() == Manifolds.size()) Manifolds.emplace_back();
            // The manifolds in use are the first ones of the pool, so the count of used ones is
            // also the index of the next free one.
            manifold = UsedManifolds.emplace_back(&Manifolds[UsedManifolds.size()]);
            manifold->setBodies(body, other);
            manifold->setNumContacts(0);
            // The solver skips points farther apart than this threshold, and contacts that are
            // still closing have a positive distance.
            manifold->setContactProcessingThreshold(BT_LARGE_FLOAT);
        }
        const int index = manifold->getNumContacts();
        manifold->setNumContacts(index + 1);
        manifold->getContactPoint(index) = ToBullet(contact);
    }

    btSequentialImpulseConstraintSolver Impulses;
    btContactSolverInfo Settings;
    btCollisionObject Scenery;  // immovable, so one stands for all of it
    // Deques, because growing one at its end leaves the addresses of its elements valid, and the
    // pointers below and in the manifolds depend on that.
    std::deque<btRigidBody> Bodies;
    std::deque<btPersistentManifold> Manifolds;
    std::vector<btCollisionObject*> UsedBodies;
    std::vector<btPersistentManifold*> UsedManifolds;
};

Dynamics::Dynamics() : _solver(std::make_unique<Solver>()) {}

Dynamics::~Dynamics() = default;

void Dynamics::Advance(std::span<BodyState> bodies, std::span<Contact> contacts, Vector3 gravity, float duration) {
    Solver& solver = *_solver;
    solver.UsedBodies.clear();
    solver.UsedManifolds.clear();
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        // The pool grows to the largest number of bodies seen. Clearing the flags keeps Bullet's
        // gyroscopic forces off.
        if (i == solver.Bodies.size()) solver.Bodies.emplace_back(1.0f, nullptr, nullptr).setFlags(0);
        Load(solver.Bodies[i], bodies[i], gravity, duration);
        solver.UsedBodies.push_back(&solver.Bodies[i]);
    }
    for (const Contact& contact : contacts) solver.AddContact(contact);

    solver.Settings.m_timeStep = duration;
    solver.Impulses.solveGroup(solver.UsedBodies.data(), static_cast<int>(bodies.size()), solver.UsedManifolds.data(),
                               static_cast<int>(solver.UsedManifolds.size()), nullptr, 0, solver.Settings, nullptr,
                               nullptr);

    for (std::size_t i = 0; i < bodies.size(); ++i) Store(solver.Bodies[i], bodies[i], duration);
    // Contacts were appended in order, manifold after manifold, so walking the points the same way
    // meets them in the order of the span.
    auto contact = contacts.begin();
    for (const btPersistentManifold* manifold : solver.UsedManifolds) {
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            contact++->Impulse = manifold->getContactPoint(i).m_appliedImpulse;
        }
    }
}

}  // namespace halvane::engine
