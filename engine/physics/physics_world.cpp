/*
 * Mirrors colliders and rigid bodies as Bullet objects, steps them and finds the pairs that touch.
 * The order in step() matters: released records are swept first, bodies are synced before
 * colliders because a collider looks for its body among the live ones, and bodies are rebuilt once
 * their lists of solid colliders have settled. Changes are noticed by stamps: a record keeps the
 * stamp it last acted on and does work when the current one differs. The records own the shapes
 * and objects while Bullet holds bare pointers, so an object leaves the Bullet world before it is
 * freed.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_records.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shape_factory.h"

namespace engine {

namespace {

const Vec3 kGravity{0, -9.81f, 0};
// Colliders count as touching from this close: resting bodies hover about zero apart, and must
// not flicker between touching and apart.
constexpr float kTouchDistance = 0.005f;
// Bullet keeps a contact manifold and a collision algorithm for each pair of colliders whose
// bounds overlap, drawn from pools made up front. Its default pools hold 4096 of each (about
// 4 MB); the game's world holds about a hundred colliders with a single moving body among them,
// so a few pairs at a time. A pair beyond the pool still works: Bullet takes it from the heap.
constexpr int kPooledPairs = 128;

std::unique_ptr<btDefaultCollisionConfiguration> makeConfiguration() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
    return std::make_unique<btDefaultCollisionConfiguration>(sizes);
}

// What one side of a candidate pair is, for the pair filter.
struct Side {
    const BodyRecord* body = nullptr;
    bool trigger = false;
    bool dynamic = false;
    bool hollow = false;  // a body without solid colliders: nothing to touch
};

// The user index tells which record type the user pointer leads to, so the two must be set as a
// pair. A collider's component can be null between its release and the next sweep, hence the check
// before isTrigger().
Side describe(const btCollisionObject& object) {
    if (object.getUserIndex() == static_cast<int>(BulletObjectKind::Body)) {
        const auto& body = *static_cast<const BodyRecord*>(object.getUserPointer());
        return {&body, false, !body.kinematic, body.solids.empty()};
    }
    const auto& collider = *static_cast<const ColliderRecord*>(object.getUserPointer());
    const bool trigger = collider.component && collider.component->isTrigger();
    return {collider.body, trigger, collider.body && !collider.body->kinematic};
}

// Keeps pairs that can never make a contact out of the narrow phase altogether.
class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const Side a = describe(*static_cast<const btCollisionObject*>(proxy0->m_clientObject));
        const Side b = describe(*static_cast<const btCollisionObject*>(proxy1->m_clientObject));
        if (a.body == b.body) return false;  // two statics, or two parts of one body
        if (a.hollow || b.hollow) return false;
        // A kinematic body against a static solid, or against another kinematic body, fails here
        // unless one side is a trigger. That is why such solids produce no contacts at all.
        return a.trigger || b.trigger || a.dynamic || b.dynamic;
    }
};

// Gives 0 for a frozen axis and 1 for a free one. With only FreezePositionY set, linearFactor() is
// {1, 0, 1}, and multiplying a velocity by it wipes out the Y part alone.
Vec3 axisFactor(std::uint32_t constraints, std::uint32_t freezeX, std::uint32_t freezeY, std::uint32_t freezeZ) {
    return {constraints & freezeX ? 0.0f : 1.0f, constraints & freezeY ? 0.0f : 1.0f,
            constraints & freezeZ ? 0.0f : 1.0f};
}
Vec3 linearFactor(std::uint32_t constraints) {
    return axisFactor(constraints, FreezePositionX, FreezePositionY, FreezePositionZ);
}
Vec3 angularFactor(std::uint32_t constraints) {
    return axisFactor(constraints, FreezeRotationX, FreezeRotationY, FreezeRotationZ);
}

bool isLive(const ColliderRecord& collider) {
    return collider.component && collider.component->isActiveAndEnabled();
}

// A record whose component was cleared matches nothing. A component that leaves and comes back
// before the next sweep therefore gets a second record, and the old one is swept away.
template <class Record, class Component>
Record* recordOf(const std::vector<std::unique_ptr<Record>>& records, const Component& component) {
    for (const auto& record : records)
        if (record->component == &component) return record.get();
    return nullptr;
}

}  // namespace

// The dynamics world keeps pointers to the dispatcher, broadphase, solver and configuration. They
// are declared before it in the class, so they are built earlier and destroyed later; keep that
// order.
PhysicsWorld::PhysicsWorld()
    : configuration_(makeConfiguration()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      pairFilter_(std::make_unique<PairFilter>()),
      dynamics_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                          configuration_.get())),
      emptyShape_(std::make_unique<btEmptyShape>()) {
    dynamics_->setGravity(BulletConvert::toBullet(kGravity));
    // With a callback set, Bullet asks it instead of comparing collision groups and masks, so
    // PairFilter alone decides which overlapping pairs go on.
    dynamics_->getPairCache()->setOverlapFilterCallback(pairFilter_.get());
    // Statics sleep and are refreshed by hand when code moves them; only moving things pay.
    dynamics_->setForceUpdateAllAabbs(false);
}

// The records are declared after the Bullet world and so are destroyed before it. Clearing first
// takes their objects out while both sides still exist.
PhysicsWorld::~PhysicsWorld() { clear(); }

// ---- enlisting ----

void PhysicsWorld::enlist(Collider& collider) {
    if (recordOf(colliders_, collider)) return;
    // Zero stands for no serial yet. The counter starts at 1 and only grows, so a collider
    // numbered later has a larger serial, which the contact order and the child order in a
    // compound rely on.
    if (collider.physicsSerial() == 0) collider.assignPhysicsSerial(nextSerial_++);
    auto record = std::make_unique<ColliderRecord>();
    record->component = &collider;
    colliders_.push_back(std::move(record));
    // shared_from_this() needs the world to be owned by a shared_ptr, as PhysicsModule does; on a
    // world held any other way it throws.
    collider.joinedPhysics(shared_from_this());
}

void PhysicsWorld::release(Collider& collider) {
    // Only marked here: this may run inside a contact callback, while records are in use.
    if (ColliderRecord* record = recordOf(colliders_, collider)) record->component = nullptr;
}

void PhysicsWorld::enlist(RigidBody& body) {
    if (recordOf(bodies_, body)) return;
    auto record = std::make_unique<BodyRecord>();
    record->component = &body;
    // All three poses start equal and the stamp is current, so the first sync sees no code move
    // and there is nothing to interpolate before the first step.
    record->simulated = record->previous = record->written = transformPose(body);
    record->writtenStamp = body.transform().changeStamp();
    bodies_.push_back(std::move(record));
    body.joinedPhysics(shared_from_this());
}

void PhysicsWorld::release(RigidBody& body) {
    if (BodyRecord* record = recordOf(bodies_, body)) record->component = nullptr;
}

void PhysicsWorld::sweepReleased() {
    // Colliders go before bodies, because removing one may take its body's record apart and edit
    // its list of solids. A collider whose body left is detached as well, and its reset version
    // makes syncCollider() look for another body.
    for (const auto& collider : colliders_)
        if (!collider->component || (collider->body && !collider->body->component)) {
            removeFromWorld(*collider);
            collider->body = nullptr;
            collider->resolvedVersion = kNeverSeen;
        }
    std::erase_if(colliders_, [](const auto& collider) { return !collider->component; });

    const std::size_t bodies = bodies_.size();
    for (const auto& body : bodies_)
        if (!body->component) dismantleBody(*body);
    std::erase_if(bodies_, [](const auto& body) { return !body->component; });
    if (bodies_.size() != bodies) ++bodiesVersion_;
}

void PhysicsWorld::clear() {
    // The resets make the next step see everything as new: bodies turn live again, which bumps the
    // version, and colliders find their bodies and build their shapes afresh. With the contact
    // history gone, pairs that still touch count as begun again.
    for (const auto& collider : colliders_) {
        removeFromWorld(*collider);
        collider->body = nullptr;
        collider->resolvedVersion = kNeverSeen;
    }
    for (const auto& body : bodies_) {
        dismantleBody(*body);
        body->live = false;
    }
    contacts_.clear();
}

// ---- the step ----

void PhysicsWorld::step() {
    sweepReleased();
    for (const auto& body : bodies_) syncBody(*body);
    for (const auto& collider : colliders_) syncCollider(*collider);
    for (const auto& body : bodies_) {
        if (!body->live) continue;
        // Waiting until all colliders are synced means that several solids joining or leaving one
        // body cost a single rebuild.
        if (body->needsRebuild) rebuildBody(*body);
        pushMotion(*body);
    }

    // No sub-steps: exactly one step of the engine's fixed length.
    dynamics_->stepSimulation(Time::kPhysicsStep, 0, Time::kPhysicsStep);

    for (const auto& body : bodies_)
        if (body->live && !body->kinematic) pullPose(*body);
    // The triggers of bodies are placed from their transforms, so this has to follow pullPose(),
    // which has just moved those transforms.
    for (const auto& collider : colliders_)
        if (collider->body && collider->object) placeStandalone(*collider);

    // Bullet's own collision pass ran at the poses before the step, for the solver. Contacts are
    // taken at the poses the step produced, which are the poses the callbacks will read.
    dynamics_->performDiscreteCollisionDetection();
    gatherContacts();
}

void PhysicsWorld::syncBody(BodyRecord& body) {
    const bool live = body.component && body.component->isActiveAndEnabled();
    // Both going live and ceasing to be live bump the version, because colliders attach to live
    // bodies only and must look again either way.
    if (live != body.live) {
        body.live = live;
        ++bodiesVersion_;
        if (live)
            body.needsRebuild = true;
        else
            dismantleBody(body);
    }
    if (!live) return;

    const RigidBody& component = *body.component;
    if (component.transform().changeStamp() != body.writtenStamp) absorbCodeMove(body);
    // Mass and the kinematic flag go into the construction of the Bullet body, so changing them
    // takes a rebuild. Constraints and gravity can be set on the existing one.
    if (component.isKinematic() != body.kinematic || component.mass() != body.mass) body.needsRebuild = true;
    if (component.constraints() != body.constraints) applyConstraints(body);
    if (component.useGravity() != body.gravity) applyGravity(body);
}

void PhysicsWorld::syncCollider(ColliderRecord& collider) {
    if (!isLive(collider)) {
        removeFromWorld(collider);
        return;
    }
    const Collider& component = *collider.component;
    const Transform& transform = component.transform();
    const std::uint64_t stamp = transform.changeStamp();
    const bool moved = stamp != collider.seenStamp;
    collider.seenStamp = stamp;

    if (moved || collider.resolvedVersion != bodiesVersion_) {
        collider.resolvedVersion = bodiesVersion_;
        BodyRecord* const body = liveRecordFor(component.attachedRigidBody());
        if (body != collider.body) {
            // This must come before the new body is assigned: removeFromWorld() uses the old
            // pointer to leave that body's compound.
            removeFromWorld(collider);
            collider.body = body;
        }
    }
    // A new stamp also clears enclosesNothing, so a collider whose shape could not be made gets
    // another try below.
    if (component.settingsStamp() != collider.builtSettings) removeFromWorld(collider);
    if (moved && collider.inWorld) {
        // A child's place in its body is tracked by the difference of the two stamps, on the
        // premise that moving the body raises both equally. With stamps 15 and 10 the difference
        // is 5; after a body move, 16 and 11 still give 5 and the compound stays. If the child
        // alone moves to 17, the difference is 6 and it is built again. The unsigned subtraction
        // may wrap, which does not disturb a test for equality.
        const bool rescaled = transform.lossyScale() != collider.builtScale;
        const bool movedInBody =
            collider.inCompound && stamp - collider.body->component->transform().changeStamp() != collider.builtRelativeStamp;
        if (rescaled || movedInBody)
            removeFromWorld(collider);
        else if (collider.object)
            placeStandalone(collider);
    }
    // Without the enclosesNothing test, a collider that yields no shape would be tried again on
    // every step.
    if (!collider.inWorld && !collider.enclosesNothing) addToWorld(collider);
}

// Code moved the body's transform since the module last wrote it: the body goes where the code
// put it. The move is taken relative to what the code saw, which is the interpolated pose while
// drawing, so that a turn made then does not throw away the part of a step not yet shown.
void PhysicsWorld::absorbCodeMove(BodyRecord& body) {
    const Pose now = transformPose(*body.component);
    // Say a body goes from x = 0 to x = 1 and is drawn at 0.25 when code puts it at 5. The shift
    // is 4.75, so previous becomes 4.75 and simulated 5.75, and the 0.75 not yet shown survives.
    // The turn multiplies from the left, as a rotation in world space.
    const Vec3 shift = now.position - body.written.position;
    const Quat turn = now.rotation * glm::inverse(body.written.rotation);
    body.previous = {body.previous.position + shift, glm::normalize(turn * body.previous.rotation)};
    body.simulated = body.writtenIsSimulated
                         ? now
                         : Pose{body.simulated.position + shift, glm::normalize(turn * body.simulated.rotation)};
    // Kinematic bodies are not interpolated, so both poses are kept the same.
    if (body.kinematic) body.previous = body.simulated;
    body.written = now;
    body.writtenStamp = body.component->transform().changeStamp();
    if (body.object) {
        const btTransform pose = BulletConvert::toBullet(body.simulated.position, body.simulated.rotation);
        body.object->setWorldTransform(pose);
        // Bullet derives a kinematic body's velocity from its last two poses; a dynamic body jumps.
        if (!body.kinematic) body.object->setInterpolationWorldTransform(pose);
    }
}

void PhysicsWorld::applyConstraints(BodyRecord& body) {
    body.constraints = body.component->constraints();
    // Without a Bullet body only the record is updated; rebuildBody() calls this again once there
    // is one.
    if (!body.object) return;
    const btVector3 linear = BulletConvert::toBullet(linearFactor(body.constraints));
    const btVector3 angular = BulletConvert::toBullet(angularFactor(body.constraints));
    body.object->setLinearFactor(linear);
    body.object->setAngularFactor(angular);
    // Bullet heeds the factors for forces and impulses only; a frozen axis also stops at once.
    body.object->setLinearVelocity(body.object->getLinearVelocity() * linear);
    body.object->setAngularVelocity(body.object->getAngularVelocity() * angular);
}

void PhysicsWorld::applyGravity(BodyRecord& body) {
    body.gravity = body.component->useGravity();
    // Bullet takes an acceleration here and multiplies it by the mass itself, so heavy and light
    // bodies fall alike.
    if (body.object) body.object->setGravity(BulletConvert::toBullet(body.gravity ? kGravity : Vec3(0)));
}

void PhysicsWorld::rebuildBody(BodyRecord& body) {
    dismantleBody(body);
    const RigidBody& component = *body.component;
    body.kinematic = component.isKinematic();
    body.mass = component.mass();

    btCollisionShape* shape = emptyShape_.get();
    if (!body.solids.empty()) {
        body.shape = std::make_unique<btCompoundShape>(false, static_cast<int>(body.solids.size()));
        // Children are placed relative to the transform's position, which thereby becomes the
        // centre of mass for Bullet. For a body at (5, 0, 0) turned 90 degrees about Y, a collider
        // at (5, 0, -1) has the offset (0, 0, -1) and the local position (1, 0, 0).
        const Pose origin = transformPose(component);
        const Quat toBody = glm::inverse(origin.rotation);
        // Children are added in the order of solids, so that a child index reported by Bullet is
        // also an index into that list; colliderOf() depends on it.
        for (ColliderRecord* solid : body.solids) {
            const Pose pose = colliderPose(*solid->component);
            body.shape->addChildShape(
                BulletConvert::toBullet(toBody * (pose.position - origin.position), toBody * pose.rotation),
                solid->shape.get());
        }
        shape = body.shape.get();
    }

    const float mass = body.kinematic ? 0.0f : body.mass;
    // A body without solid colliders turns like a half-unit sphere.
    btVector3 inertia = BulletConvert::toBullet(Vec3(0.1f * mass));
    // The 0.1 above is 2/5 of the squared radius 0.5, the inertia of a solid sphere per unit of
    // mass. It stays in use only when there is no compound to compute from.
    if (body.shape && mass > 0) body.shape->calculateLocalInertia(mass, inertia);

    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    // No motion state is given, so poses pass only through explicit calls: absorbCodeMove() writes
    // them and pullPose() reads them back.
    info.m_startWorldTransform = BulletConvert::toBullet(body.simulated.position, body.simulated.rotation);
    body.object = std::make_unique<btRigidBody>(info);
    if (body.kinematic) body.object->setCollisionFlags(body.object->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Gravity is set per body, and a set angular velocity keeps its axis (no gyroscopic drift).
    body.object->setFlags((body.object->getFlags() | BT_DISABLE_WORLD_GRAVITY) & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    body.object->setActivationState(DISABLE_DEACTIVATION);
    // Set before the body is added, because adding it can already run the pair filter, which reads
    // both.
    body.object->setUserPointer(&body);
    body.object->setUserIndex(static_cast<int>(BulletObjectKind::Body));
    dynamics_->addRigidBody(body.object.get());

    // A fresh Bullet body has default factors and no gravity of its own. syncBody() would not
    // notice, since the record already matches the component, so both are applied here.
    applyConstraints(body);
    applyGravity(body);
    body.pushedVelocityStamp = kNeverSeen;  // the code's velocity goes in afresh
    body.needsRebuild = false;
}

void PhysicsWorld::dismantleBody(BodyRecord& body) {
    // The Bullet body goes before the compound it points to. The list of solids is left alone, so
    // the next rebuild can start from it.
    if (body.object) dynamics_->removeRigidBody(body.object.get());
    body.object.reset();
    body.shape.reset();
    body.needsRebuild = true;
}

void PhysicsWorld::pushMotion(BodyRecord& body) {
    RigidBody& component = *body.component;
    // Fetched ahead of the early return, so a push on a kinematic body is taken and dropped in
    // this same step.
    const Vec3 force = component.takePendingForce();
    const Vec3 impulse = component.takePendingImpulse();
    if (body.kinematic || !body.object) return;  // nothing pushes a kinematic body

    // While the stamp is unchanged, Bullet's own velocity carries on from step to step; writing it
    // each time would be needless.
    if (component.velocityStamp() != body.pushedVelocityStamp) {
        body.pushedVelocityStamp = component.velocityStamp();
        body.object->setLinearVelocity(BulletConvert::toBullet(component.velocity() * linearFactor(body.constraints)));
        body.object->setAngularVelocity(
            BulletConvert::toBullet(component.angularVelocity() * angularFactor(body.constraints)));
    }
    if (force != Vec3(0)) body.object->applyCentralForce(BulletConvert::toBullet(force));
    // An impulse changes the velocity at once, so it must follow the assignment above or be
    // overwritten. A velocity of 3 along a free axis and an impulse of 4 on a mass of 2 give 5.
    if (impulse != Vec3(0)) body.object->applyCentralImpulse(BulletConvert::toBullet(impulse));
}

void PhysicsWorld::pullPose(BodyRecord& body) {
    const btTransform& pose = body.object->getWorldTransform();
    // The old pose is saved before the new one is read, which keeps the two one step apart for
    // showInterpolated(). For a body at rest they come out equal.
    body.previous = body.simulated;
    body.simulated = {BulletConvert::fromBullet(pose.getOrigin()), BulletConvert::fromBullet(pose.getRotation())};
    body.component->storeSimulatedVelocity(BulletConvert::fromBullet(body.object->getLinearVelocity()),
                                           BulletConvert::fromBullet(body.object->getAngularVelocity()));
    // A body at rest leaves its transform (and everything below it) untouched.
    if (body.simulated != body.written || !body.writtenIsSimulated) writePose(body, body.simulated, true);
}

// ---- colliders ----

void PhysicsWorld::addToWorld(ColliderRecord& collider) {
    const Collider& component = *collider.component;
    // Settings and scale are recorded even if no shape comes out, so that syncCollider() takes
    // these settings as tried and waits for a new stamp.
    collider.builtSettings = component.settingsStamp();
    collider.builtScale = component.transform().lossyScale();
    collider.shape = ShapeFactory::make(component, collider.builtScale);
    collider.enclosesNothing = !collider.shape;
    if (!collider.shape) return;

    collider.inWorld = true;
    if (collider.body && !component.isTrigger()) {
        BodyRecord& body = *collider.body;
        collider.inCompound = true;
        collider.builtRelativeStamp = component.transform().changeStamp() - body.component->transform().changeStamp();
        // Inserting by serial keeps the child order independent of the order in which colliders
        // are rebuilt: serial 4 goes between 2 and 5, and the largest goes to the end. The
        // components are not null here, as the sweep ran earlier in the step.
        const auto later = std::find_if(body.solids.begin(), body.solids.end(), [&](const ColliderRecord* solid) {
            return solid->component->physicsSerial() > component.physicsSerial();
        });
        body.solids.insert(later, &collider);
        // The rebuild adds the body to Bullet anew, so pairs turned down while it was hollow are
        // judged again.
        body.needsRebuild = true;
        return;
    }
    addStandalone(collider);
}

void PhysicsWorld::addStandalone(ColliderRecord& collider) {
    collider.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *collider.object;
    object.setCollisionShape(collider.shape.get());
    object.setUserPointer(&collider);
    object.setUserIndex(static_cast<int>(BulletObjectKind::Collider));
    int flags = object.getCollisionFlags();
    // Bullet still finds contacts for such an object but does not push anything apart.
    if (collider.component->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (collider.body) {
        // Carried along by its body: awake, like the body.
        object.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        object.setActivationState(DISABLE_DEACTIVATION);
    } else {
        object.setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
        // Bullet skips a pair only when both objects are inactive, so a sleeping static still
        // meets bodies and their triggers, which are kept awake.
        object.setActivationState(ISLAND_SLEEPING);
    }
    const Pose pose = colliderPose(*collider.component);
    // The pose is set before the object is added, because Bullet computes its first bounds on
    // adding.
    object.setWorldTransform(BulletConvert::toBullet(pose.position, pose.rotation));
    dynamics_->addCollisionObject(&object);
}

// Also called on records with nothing built, where it merely resets the flags. Clearing
// enclosesNothing lets the next addToWorld() try the shape again.
void PhysicsWorld::removeFromWorld(ColliderRecord& collider) {
    if (collider.inCompound && collider.body) {
        // The compound points at this shape: take the body apart before the shape goes.
        dismantleBody(*collider.body);
        std::erase(collider.body->solids, &collider);
    }
    if (collider.object) dynamics_->removeCollisionObject(collider.object.get());
    collider.object.reset();
    collider.shape.reset();
    collider.inWorld = false;
    collider.inCompound = false;
    collider.enclosesNothing = false;
}

void PhysicsWorld::placeStandalone(ColliderRecord& collider) {
    const Pose pose = colliderPose(*collider.component);
    collider.object->setWorldTransform(BulletConvert::toBullet(pose.position, pose.rotation));
    // Sleeping statics are skipped by Bullet's own bounds update.
    if (!collider.body) dynamics_->updateSingleAabb(collider.object.get());
}

// ---- contacts ----

void PhysicsWorld::gatherContacts() {
    contacts_.beginStep();
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold& manifold = *dispatcher_->getManifoldByIndexInternal(i);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            // The distance is negative when shapes overlap: -0.01 and 0.004 count as touching,
            // 0.02 does not.
            if (point.getDistance() > kTouchDistance) continue;
            Collider* const a = colliderOf(*manifold.getBody0(), point.m_index0);
            Collider* const b = colliderOf(*manifold.getBody1(), point.m_index1);
            if (a && b) contacts_.touch(*a, *b);
            // One close point settles the manifold. The same pair found through another manifold
            // is merged in finishStep().
            break;
        }
    }
    contacts_.finishStep();
}

Collider* PhysicsWorld::colliderOf(const btCollisionObject& object, int childIndex) const {
    if (object.getUserIndex() == static_cast<int>(BulletObjectKind::Collider))
        return static_cast<const ColliderRecord*>(object.getUserPointer())->component;
    const auto& body = *static_cast<const BodyRecord*>(object.getUserPointer());
    if (body.solids.empty()) return nullptr;
    // The index is clamped into the list: with three solids, -1 becomes 0 and 7 becomes 2.
    const auto index = static_cast<std::size_t>(std::max(childIndex, 0));
    return body.solids[std::min(index, body.solids.size() - 1)]->component;
}

// ---- drawing between steps ----

void PhysicsWorld::showInterpolated(float alpha) {
    for (const auto& body : bodies_) {
        if (!body->live || body->kinematic || !body->component) continue;
        // A move made by code since the last write is taken in first; otherwise the write below
        // would wipe it out.
        if (body->component->transform().changeStamp() != body->writtenStamp) absorbCodeMove(*body);
        if (body->previous == body->simulated) continue;
        // Alpha 0 shows the previous pose and 1 the simulated one; from x = 2 to x = 4, alpha 0.25
        // gives 2.5. What is drawn thus trails the simulation by up to one step.
        const Pose between{glm::mix(body->previous.position, body->simulated.position, alpha),
                           glm::slerp(body->previous.rotation, body->simulated.rotation, alpha)};
        writePose(*body, between, false);
    }
}

void PhysicsWorld::showSimulated() {
    for (const auto& body : bodies_) {
        // Only bodies that showInterpolated() wrote to need restoring; the rest keep their
        // transforms and stamps.
        if (body->writtenIsSimulated || !body->component) continue;
        if (body->component->transform().changeStamp() != body->writtenStamp) absorbCodeMove(*body);
        writePose(*body, body->simulated, true);
    }
}

void PhysicsWorld::writePose(BodyRecord& body, const Pose& pose, bool simulated) {
    Transform& transform = body.component->transform();
    transform.setPosition(pose.position);
    transform.setRotation(pose.rotation);
    body.written = pose;
    body.writtenIsSimulated = simulated;
    // Read after both setters, so that the module's own writes are not mistaken for a move by
    // code.
    body.writtenStamp = transform.changeStamp();
}

// ---- lookups ----

BodyRecord* PhysicsWorld::liveRecordFor(const RigidBody* body) const {
    if (!body) return nullptr;
    BodyRecord* const record = recordOf(bodies_, *body);
    // An inactive body counts as none, so its colliders become static until it is live again.
    return record && record->live ? record : nullptr;
}

Pose PhysicsWorld::transformPose(const RigidBody& body) {
    return {body.transform().position(), body.transform().rotation()};
}

Pose PhysicsWorld::colliderPose(const Collider& collider) {
    const Transform& transform = collider.transform();
    const Quat rotation = transform.rotation();
    // The centre is scaled, then rotated, then added: position (3, 0, 0), scale 2, no rotation and
    // centre (0, 1, 0) give (3, 2, 0). The scale is not part of the pose; addToWorld() passes it
    // to the shape.
    return {transform.position() + rotation * (collider.center() * transform.lossyScale()), rotation};
}

}  // namespace engine
