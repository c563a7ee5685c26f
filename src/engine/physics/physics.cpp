/*
 * Answers queries about colliders and runs the physics step on top of a BulletSpace. Moved
 * colliders wait in two lists: Current empties one before a query or step uses the space, and
 * FindTriggerOverlaps empties the other once a step. The step simulates dynamic bodies, finds
 * trigger overlaps, and only then tells listeners, from what the two pair trackers settle.
 */
#include "engine/physics/physics.hpp"

#include <algorithm>

#include "engine/physics/bullet_space.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene/world.hpp"

namespace isles {
namespace {

using Change = PairTracker::Change;

// Longer than any world, and short enough to keep a hit exact to the millimetre.
constexpr float kMaxCastDistance = 2000.0F;
constexpr std::size_t kExpectedMovers = 256;

Vec3 MotionAlong(const Ray& ray, float distance) {
  // An infinite distance becomes the maximum and a negative one 0, which the casts then answer
  // with no hit.
  return Normalized(ray.direction) * std::clamp(distance, 0.0F, kMaxCastDistance);
}

// Takes whatever is not an enter for an exit, so Step must hold back stays.
void Tell(TriggerListener& listener, Change change, const Hit& hit) {
  if (change == Change::kEnter) {
    listener.OnTriggerEnter(*hit.collider);
  } else {
    listener.OnTriggerExit(*hit.collider);
  }
}

void Tell(ContactListener& listener, Change change, const Hit& hit) {
  switch (change) {
    case Change::kEnter:
      return listener.OnContactEnter(hit);
    case Change::kStay:
      return listener.OnContactStay(hit);
    case Change::kExit:
      return listener.OnContactExit(*hit.collider);
  }
}

// Tells both sides. The second hears even if the first has switched itself off in answer.
template <typename Listener>
void Report(const PairTracker::Pair pair) {
  // Works on a copy of the pair, since a listener that disables a collider blanks the tracker's
  // own entry. Entries blanked earlier have null on both sides and tell nobody.
  const auto tell = [&pair](const Collider* self, const Hit& hit) {
    if (self == nullptr || !self->live()) return;
    self->object().template ForEach<Listener>(
        [&](Listener& listener) { Tell(listener, pair.change, hit); });
  };
  // Each side is given the other collider, with the normal pointing out of that other one; hence
  // the reversed sign for the second.
  tell(pair.first, {pair.second, pair.point, pair.normal});
  tell(pair.second, {pair.first, pair.point, -pair.normal});
}

}  // namespace

// The space is given `layer_matrix_`, which is declared before it and so is built first and
// destroyed last. Both scheduled functions hold `this`, so the object must stay in place while the
// world can run them.
Physics::Physics(World& world) : space_(std::make_unique<BulletSpace>(layer_matrix_)) {
  for (auto* colliders : {&to_place_, &to_test_, &overlapping_})
    colliders->reserve(kExpectedMovers);
  world.Schedule(Phase::kPhysics, [this](float seconds) { Step(seconds); });
  world.Schedule(Phase::kBehaviour, [this, &world](float /*seconds*/) {
    for (RigidBody* body : dynamic_bodies_) body->Show(world.clock().step_fraction());
  });
}

Physics::~Physics() = default;

std::optional<Hit> Physics::Raycast(const Ray& ray, float max_distance, const QueryFilter& filter) {
  return Linecast(ray.origin, ray.origin + MotionAlong(ray, max_distance), filter);
}

std::optional<Hit> Physics::Linecast(const Vec3& from, const Vec3& to, const QueryFilter& filter) {
  // Also catches a ray without direction or length, whose two ends coincide.
  if (Normalized(to - from) == Vec3(0.0F)) return std::nullopt;
  return Current().CastLine(from, to, filter);
}

std::optional<Hit> Physics::SphereCast(const Ray& ray, float radius, float max_distance,
                                       const QueryFilter& filter) {
  return Sweep(Shape::Sphere(ray.origin, radius), MotionAlong(ray, max_distance), filter);
}

std::optional<Hit> Physics::Sweep(const Shape& shape, const Vec3& motion,
                                  const QueryFilter& filter) {
  if (Normalized(motion) == Vec3(0.0F)) return std::nullopt;
  return Current().Sweep(shape, motion, filter);
}

bool Physics::CheckSphere(const Vec3& center, float radius, const QueryFilter& filter) {
  return Current().OverlapsAny(Shape::Sphere(center, radius), filter);
}

std::span<Collider* const> Physics::OverlapSphere(const Vec3& center, float radius,
                                                  const QueryFilter& filter) {
  overlapping_.clear();
  for (const Hit& hit : Current().Overlaps(Shape::Sphere(center, radius), filter)) {
    overlapping_.push_back(hit.collider);
  }
  return overlapping_;
}

std::optional<Hit> Physics::DeepestOverlap(const Shape& shape, const QueryFilter& filter) {
  const std::span<const Hit> hits = Current().Overlaps(shape, filter);
  if (hits.empty()) return std::nullopt;
  // Returned by value, so the result does not depend on the span of hits. Of equally deep hits the
  // first wins.
  return std::ranges::max(hits, {}, &Hit::distance);
}

void Physics::Register(Collider& collider) {
  // Ids start at 1 and are not reused, so they follow the order of first enabling; 0 marks a
  // collider that was never enabled.
  collider.id_ = ++last_id_;
  space_->Add(collider);
}

void Physics::Unregister(Collider& collider) { space_->Remove(collider); }

void Physics::NoteMoved(Collider& collider) {
  // Each flag is true exactly while the collider is in the matching list, which keeps it from
  // being listed twice. Two are needed because a query between steps empties `to_place_`, while
  // the trigger test must still wait for the step.
  if (!std::exchange(collider.awaits_placing_, true)) to_place_.push_back(&collider);
  if (!std::exchange(collider.awaits_trigger_test_, true)) to_test_.push_back(&collider);
}

// Leaves no pointer to the collider in the queues or trackers. Since its pairs go without an exit,
// one that is enabled again while still overlapping gives a new enter.
void Physics::Forget(Collider& collider) {
  if (std::exchange(collider.awaits_placing_, false)) std::erase(to_place_, &collider);
  if (std::exchange(collider.awaits_trigger_test_, false)) std::erase(to_test_, &collider);
  overlaps_.Forget(collider);
  contacts_.Forget(collider);
}

BulletSpace& Physics::Current() {
  for (Collider* collider : to_place_) {
    collider->awaits_placing_ = false;
    // The body is only marked here; a collider without a body has nothing to mark.
    if (space_->Place(*collider) && collider->body_ != nullptr) collider->body_->reshaped_ = true;
  }
  to_place_.clear();
  return *space_;
}

void Physics::Step(float seconds) {
  BulletSpace& space = Current();
  if (!dynamic_bodies_.empty()) {
    for (RigidBody* body : dynamic_bodies_) body->BeforeStep();
    space.Simulate(seconds, contacts_);
    for (RigidBody* body : dynamic_bodies_) body->AfterStep();
  }
  FindTriggerOverlaps();
  for (const PairTracker::Pair& pair : overlaps_.Settle()) {
    if (pair.change != Change::kStay) Report<TriggerListener>(pair);
  }
  // Settled even when nothing was simulated, so that contacts not found again still get their
  // exit.
  for (const PairTracker::Pair& pair : contacts_.Settle()) Report<ContactListener>(pair);
}

void Physics::FindTriggerOverlaps() {
  // Must come before the loop, which clears the flags that tell moved colliders from unmoved ones.
  // Pairs with a moved side are not kept and have to be found again below.
  overlaps_.Keep([](const Collider& collider) { return !collider.awaits_trigger_test_; });
  for (Collider* moved : to_test_) {
    // A pair of which both have moved is tested once, by the later of the two.
    moved->awaits_trigger_test_ = false;
    // Asking from one side is enough, because LayerMatrix joins layers both ways.
    const QueryFilter filter{layer_matrix_.MetBy(moved->object().layer()), Triggers::kInclude};
    for (Collider* other : space_->Near(moved->bounds(), filter)) {
      // If A and B have both moved and A comes first, A skips B, whose flag is still set; B then
      // finds A's flag cleared and tests the pair.
      const bool counts = (moved->is_trigger || other->is_trigger) &&
                          &other->object() != &moved->object() && !other->awaits_trigger_test_;
      if (counts && space_->Overlap(*moved, *other)) overlaps_.Found(*moved, {other});
    }
  }
  to_test_.clear();
}

}  // namespace isles
