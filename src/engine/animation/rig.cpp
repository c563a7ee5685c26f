/*
 * Turns the keys of animation clips into poses and writes poses onto the objects of a scene.
 * `Bind` maps each bone of a controller to a place in a list that only grows, and `Sample` fills a
 * pose in that order from a motion's tracks. Poses can then be blended with one another before
 * `Apply` writes the result to the transforms. `Bind` has to run first, because sampling starts
 * from the rest pose and the places that it records.
 */
#include "engine/animation/rig.hpp"

#include <algorithm>

#include "engine/assets/animation_clip.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/world.hpp"

namespace isles {
namespace {

// Channels store w last, while the quaternion's constructor takes it first.
Quat ToQuat(const Vec4& v) { return {v.w, v.x, v.y, v.z}; }

// The first key after `seconds`, as `std::ranges::upper_bound` finds it, but starting from where
// evenly spaced keys would put it, so that only the keys about the answer are read.
std::size_t KeyAfter(const AnimationChannel& channel, float seconds) {
  const std::vector<float>& times = channel.times;
  if (channel.keys_per_second <= 0.0F) {
    return static_cast<std::size_t>(std::ranges::upper_bound(times, seconds) - times.begin());
  }
  // With keys at 0, 0.5, 1 and 1.5 seconds there are 2 a second, so 0.6 gives 1.2 and the guess is
  // index 2, the key at 1. The two loops below correct a guess that rounding or uneven keys put
  // off.
  const float keys = (seconds - channel.first_time) * channel.keys_per_second;
  std::size_t after = 0;
  if (keys >= static_cast<float>(times.size())) {
    after = times.size();
  } else if (keys >= 0.0F) {
    after = static_cast<std::size_t>(keys) + 1;
  }
  while (after > 0 && seconds < times[after - 1]) --after;
  while (after < times.size() && !(seconds < times[after])) ++after;
  return after;
}

}  // namespace

Quat BlendRotation(const Quat& from, const Quat& to, float weight) {
  // A quaternion and its negative are the same rotation; flipping the sign when they point apart
  // makes the blend take the shorter way round.
  const float toward = glm::dot(from, to) < 0.0F ? -weight : weight;
  return glm::normalize(from * (1.0F - weight) + to * toward);
}

Vec4 SampleChannel(const AnimationChannel& channel, float seconds) {
  const std::size_t after = KeyAfter(channel, seconds);
  if (after == 0) return channel.values.front();
  const Vec4& from = channel.values[after - 1];
  // At exactly a key's time `after` is already the next key, so the blend starts from that key
  // with weight 0.
  if (after == channel.times.size() || channel.stepped) return from;

  const Vec4& to = channel.values[after];
  const float weight = InverseLerp(channel.times[after - 1], channel.times[after], seconds);
  if (channel.property != AnimationChannel::Property::kRotation) return glm::mix(from, to, weight);
  const Quat rotation = BlendRotation(ToQuat(from), ToQuat(to), weight);
  return {rotation.x, rotation.y, rotation.z, rotation.w};
}

void BlendPose(Pose& pose, const Pose& other, float weight) {
  for (std::size_t i = 0; i < std::min(pose.size(), other.size()); ++i) {
    pose[i].position = glm::mix(pose[i].position, other[i].position, weight);
    pose[i].rotation = BlendRotation(pose[i].rotation, other[i].rotation, weight);
    pose[i].scale = glm::mix(pose[i].scale, other[i].scale, weight);
  }
}

void Rig::Bind(const Object& root, const AnimatorController& controller) {
  world_ = &root.world();
  // New bones make the lookup out of date even if the world has freed nothing since.
  stale_lookup_ = true;
  places_.clear();
  for (const std::string& name : controller.bones) {
    Object* bone = root.FindDescendant(name);
    if (bone == nullptr) {
      places_.push_back(kMissing);
      continue;
    }
    const auto known = std::ranges::find(bones_, bone, &Ref<Object>::get);
    // For a bone not seen before this is the length of the list, which is the place that it gets
    // below.
    places_.push_back(static_cast<int>(known - bones_.begin()));
    if (known != bones_.end()) continue;
    bones_.emplace_back(bone);
    const Transform& place = bone->transform();
    rest_.push_back({place.local_position(), place.local_rotation(), place.local_scale()});
  }
}

void Rig::Sample(const AnimatorController::Motion& motion, float seconds, Pose& pose) const {
  // This also gives the pose one entry for each bone bound so far, under earlier controllers too.
  pose = rest_;
  for (const auto& [channel, bone] : motion.tracks) {
    if (places_[bone] == kMissing) continue;
    BonePose& target = pose[places_[bone]];
    const Vec4 value = SampleChannel(*channel, seconds);
    if (channel == motion.root_motion) {
      // Its travel moves the whole object instead, or nothing.
      target.position.y = value.y;
    } else if (channel->property == AnimationChannel::Property::kPosition) {
      target.position = value;
    } else if (channel->property == AnimationChannel::Property::kRotation) {
      target.rotation = ToQuat(value);
    } else {
      target.scale = value;
    }
  }
}

std::span<Transform* const> Rig::Transforms() const {
  if (stale_lookup_ || looked_up_ != world_->freeing_revision()) {
    transforms_.clear();
    for (Object* bone : bones_)
      transforms_.push_back(bone != nullptr ? &bone->transform() : nullptr);
    looked_up_ = world_->freeing_revision();
    stale_lookup_ = false;
  }
  return transforms_;
}

void Rig::Apply(const Pose& pose) const {
  // Before the first `Bind` there is no world for `Transforms` to ask.
  if (pose.empty()) return;
  const std::span<Transform* const> transforms = Transforms();
  for (std::size_t i = 0; i < pose.size(); ++i) {
    if (Transform* bone = transforms[i])
      bone->SetLocal(pose[i].position, pose[i].rotation, pose[i].scale);
  }
}

}  // namespace isles
