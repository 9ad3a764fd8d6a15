#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/contact_tracker.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btEmptyShape;
class btOverlapFilterCallback;

namespace engine {

class Collider;
class RigidBody;
struct BodyRecord;
struct ColliderRecord;
struct Pose;

// The Bullet world behind the engine's colliders and rigid bodies. Components enlist themselves
// when they are enabled on an active object and leave when disabled; Bullet objects are made
// lazily at the next step and follow the scene from then on:
// - a rigid body is one Bullet body whose shape is the compound of the solid colliders on its
//   object and below it; triggers of a body stand alone and follow it;
// - a collider without a body is static, yet follows its transform when code moves it;
// - a transform moved by code (its change stamp grew) moves the Bullet object; a velocity set by
//   code (its stamp grew) replaces the simulated one before the next step.
// After each step the simulated poses are written to the transforms, so that code always reads
// where a body is. For drawing, showInterpolated() puts each moving body between its last two
// steps and showSimulated() puts it back.
//
// Which pairs meet: never two statics, never two parts of one body; a pair with a trigger makes
// trigger contacts (two triggers included, as long as one of them has a body); a pair of solids
// makes solid contacts only when one of them is on a non-kinematic body, since only then does the
// simulation push them apart.
class PhysicsWorld : public std::enable_shared_from_this<PhysicsWorld> {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void enlist(Collider& collider);
    void release(Collider& collider);
    void enlist(RigidBody& body);
    void release(RigidBody& body);

    // One fixed step: the scene's changes into Bullet, the simulation, the poses back out, and
    // the touching pairs at the new poses.
    void step();
    // The contacts that began in the last step, in a stable order.
    const std::vector<Contact>& begunContacts() const { return contacts_.begun(); }

    // alpha is the fraction of a step that the frame's time has run past the last step.
    void showInterpolated(float alpha);
    void showSimulated();

    // Drops every Bullet object; the components stay enlisted and are rebuilt at the next step.
    void clear();
    std::size_t colliderCount() const { return colliders_.size(); }
    std::size_t bodyCount() const { return bodies_.size(); }

private:
    void sweepReleased();
    void syncBody(BodyRecord& body);
    void syncCollider(ColliderRecord& collider);
    void absorbCodeMove(BodyRecord& body);
    void applyConstraints(BodyRecord& body);
    void applyGravity(BodyRecord& body);
    void rebuildBody(BodyRecord& body);
    void dismantleBody(BodyRecord& body);
    void pushMotion(BodyRecord& body);
    void pullPose(BodyRecord& body);
    void addToWorld(ColliderRecord& collider);
    void addStandalone(ColliderRecord& collider);
    void removeFromWorld(ColliderRecord& collider);
    void placeStandalone(ColliderRecord& collider);
    void gatherContacts();
    void writePose(BodyRecord& body, const Pose& pose, bool simulated);
    BodyRecord* liveRecordFor(const RigidBody* body) const;
    Collider* colliderOf(const btCollisionObject& object, int childIndex) const;
    static Pose transformPose(const RigidBody& body);
    static Pose colliderPose(const Collider& collider);

    std::unique_ptr<btCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> pairFilter_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
    std::unique_ptr<btEmptyShape> emptyShape_;  // the shape of a body without solid colliders

    std::vector<std::unique_ptr<ColliderRecord>> colliders_;
    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    ContactTracker contacts_;
    std::uint64_t nextSerial_ = 1;
    // Grows whenever a body joins or leaves, so that colliders look for their body again.
    std::uint64_t bodiesVersion_ = 0;
};

}  // namespace engine
