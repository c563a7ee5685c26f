#include "engine/physics/character_mover.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/physics.hpp"

namespace isles {
namespace {

// The capsule that is swept is this much thinner and is kept this far from every surface, so that
// no sweep starts in contact.
constexpr float kSkin = 0.03F;
constexpr int kMaxSlides = 4;
constexpr int kMaxPushes = 6;
// Limits how far a glancing hit holds the capsule back.
constexpr float kMinApproach = 0.2F;
constexpr float kMinStepStride = 2.0F * kSkin;
constexpr float kLedgeProbe = 0.04F;
// A fall that gets less far than this is not a slide down one face.
constexpr float kWedgedShare = 0.1F;

// One move in progress. It is a value, so that a step up can be tried and thrown away.
class Walk {
 public:
  Walk(Physics& physics, const CharacterMover& mover)
      : physics_(&physics),
        filter_{physics.layer_matrix().MetBy(mover.object().layer()), Triggers::kIgnore,
                &mover.object()},
        capsule_(mover.WorldShape()),
        half_height_(capsule_.form.length * 0.5F + capsule_.form.radius),
        min_footing_(std::cos(mover.slope_limit * kDegreesToRadians)) {
    capsule_.form.radius -= kSkin;
  }

  const Vec3& position() const { return capsule_.position; }
  bool grounded() const { return grounded_; }
  std::span<const Hit> hits() const { return std::span(hits_).first(hit_count_); }

  void LeaveOverlaps() {
    for (int i = 0; i < kMaxPushes; ++i) {
      Shape padded = capsule_;
      padded.form.radius += kSkin * 0.5F;
      const std::optional<Hit> overlap = physics_->DeepestOverlap(padded, filter_);
      if (!overlap) return;
      // Sunk into a mesh, the shortest way out of one triangle leads into the next: go up instead.
      const Vec3 feet = position() + kDown * half_height_;
      const std::optional<Hit> floor = physics_->Linecast(position(), feet, filter_);
      if (floor && floor->normal.y >= min_footing_ && floor->point.y > feet.y + kSkin) {
        capsule_.position.y += floor->point.y - feet.y;
      } else {
        capsule_.position += overlap->normal * (overlap->distance + kSkin * 0.25F);
      }
    }
  }

  void Rise(float height) { Advance(kUp * height); }

  // Along the ground, up a step if that gets further than going round.
  void Stride(const Vec3& motion, float step_offset) {
    Walk stepping = *this;
    const Vec3 start = position();
    if (SlideAlong(motion)) return;

    stepping.Rise(step_offset);
    const float lift = stepping.position().y - start.y;
    // A shorter stride would not bring the capsule over the edge.
    const bool creeps = glm::length(motion) < kMinStepStride;
    stepping.SlideAlong(creeps ? Normalized(motion) * kMinStepStride : motion);
    const std::optional<Hit> landing = stepping.Advance(kDown * lift);
    if (creeps && stepping.position().y < start.y + kSkin) return;
    if (landing) {
      const float step_height = landing->point.y - (start.y - half_height_);
      if (step_height > step_offset || !IsFooting(*landing)) return;
      stepping.grounded_ = true;
    }
    if (glm::dot(stepping.position() - position(), Normalized(motion)) > kSkin * 0.1F) {
      *this = stepping;
    }
  }

  // Down to the ground, and on down whatever is too steep to stand on.
  void Fall(float depth) {
    Vec3 motion = kDown * depth;
    for (int i = 0; i < kMaxSlides && motion.y < 0.0F; ++i) {
      const Vec3 goal = position() + motion;
      const std::optional<Hit> hit = Advance(motion);
      if (!hit) return;
      if (IsFooting(*hit)) {
        grounded_ = true;
        return;
      }
      motion = ProjectOnPlane(goal - position(), hit->normal);
    }
  }

  // Down to ground that lies within `depth`, or not at all.
  void Cling(float depth) {
    Walk lowered = *this;
    const std::optional<Hit> ground = lowered.Advance(kDown * depth);
    if (!ground || !IsFooting(*ground)) return;
    *this = lowered;
    grounded_ = true;
  }

 private:
  // Straight on until something is in the way.
  std::optional<Hit> Advance(const Vec3& motion) {
    const Vec3 direction = Normalized(motion);
    const float length = glm::length(motion);
    std::optional<Hit> hit = physics_->Sweep(capsule_, direction * (length + kSkin), filter_);
    if (!hit) {
      capsule_.position += motion;
      return std::nullopt;
    }
    const float approach = std::max(-glm::dot(direction, hit->normal), kMinApproach);
    capsule_.position += direction * std::clamp(hit->distance - kSkin / approach, 0.0F, length);
    hit_count_ = std::min(hit_count_ + 1, hits_.size());
    hits_[hit_count_ - 1] = *hit;
    return hit;
  }

  // Climbs slopes at the full pace over the ground. False if it met something too steep for that.
  bool SlideAlong(const Vec3& wanted) {
    Vec3 motion = wanted;
    bool unhindered = true;
    for (int i = 0; i < kMaxSlides && glm::dot(motion, wanted) > 0.0F; ++i) {
      const Vec3 goal = position() + motion;
      const std::optional<Hit> hit = Advance(motion);
      if (!hit) break;
      motion = Flat(goal - position());
      if (hit->normal.y >= min_footing_) {
        motion.y = -glm::dot(motion, hit->normal) / hit->normal.y;
      } else {
        motion = ProjectOnPlane(motion, Normalized(Flat(hit->normal)));
        unhindered = false;
      }
    }
    return unhindered;
  }

  bool IsFooting(const Hit& hit) const {
    if (dynamic_cast<const CharacterMover*>(hit.collider) != nullptr) return false;
    if (hit.normal.y >= min_footing_) return true;
    // On the edge of a step the normal is the capsule's own; what counts is the surface beyond.
    const Vec3 beyond = hit.point - Normalized(Flat(hit.normal)) * kLedgeProbe;
    const Vec3 reach = kUp * (2.0F * kLedgeProbe);
    const std::optional<Hit> top = physics_->Linecast(beyond + reach, beyond - reach, filter_);
    return top && top->normal.y >= min_footing_;
  }

  Physics* physics_;
  QueryFilter filter_;
  Shape capsule_;
  float half_height_;
  float min_footing_;
  bool grounded_ = false;
  std::array<Hit, 8> hits_;
  std::size_t hit_count_ = 0;
};

}  // namespace

void CharacterMover::Move(const Vec3& motion) {
  if (!live() || !IsFinite(motion)) return;
  Walk walk(physics(), *this);
  const Vec3 start = walk.position();
  const Vec3 stride = Flat(motion);

  walk.LeaveOverlaps();
  if (motion.y > 0.0F) walk.Rise(motion.y);
  walk.Stride(stride, step_offset);
  wedged_ = false;
  if (motion.y < 0.0F) {
    const float height = walk.position().y;
    walk.Fall(-motion.y);
    const float drop = height - walk.position().y;
    wedged_ = !walk.grounded() && -motion.y > kSkin && drop < -motion.y * kWedgedShare;
    if (grounded_ && !walk.grounded()) {
      const float steepest_drop = glm::length(stride) * Tan(slope_limit * kDegreesToRadians);
      walk.Cling(std::min(steepest_drop, step_offset));
    }
  }
  grounded_ = walk.grounded();
  if (walk.position() != start) transform().Translate(walk.position() - start);

  for (const Hit& hit : walk.hits()) physics().contacts_.Found(*this, hit);
  object().ForEach<MoverListener>([&walk](MoverListener& listener) {
    for (const Hit& hit : walk.hits()) listener.OnMoverHit(hit);
  });
}

Shape CharacterMover::WorldShape() const {
  Shape capsule = CapsuleCollider::WorldShape();
  capsule.position = transform().position() + center() * transform().scale();
  capsule.rotation = kNoRotation;
  return capsule;
}

}  // namespace isles
