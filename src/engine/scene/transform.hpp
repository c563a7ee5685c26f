#pragma once

#include <cstdint>

#include "engine/core/math.hpp"

namespace isles {

class Object;

// Hears that a transform's placement in the world has changed: once, until that is next read.
class TransformWatcher {
 protected:
  virtual ~TransformWatcher() = default;

 private:
  friend class Transform;

  virtual void OnMoved() = 0;

  TransformWatcher* next_watcher_ = nullptr;
};

// Where an object stands, relative to its parent ("local") and in the world (all the rest).
// A value that is not finite is refused with an error in the log.
// What a change of place reads and writes shares one cache line, ahead of the world placement.
class alignas(64) Transform {
 public:
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  const Vec3& local_position() const { return local_position_; }
  const Quat& local_rotation() const { return local_rotation_; }
  const Vec3& local_scale() const { return local_scale_; }
  Vec3 local_euler() const { return ToEuler(local_rotation_); }
  void SetLocalPosition(const Vec3& position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalScale(const Vec3& scale);
  void SetLocalEuler(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocal(const Vec3& position, const Quat& rotation, const Vec3& scale);

  Vec3 position() const { return Vec3(matrix()[3]); }
  Quat rotation() const { return Fresh().rotation_; }
  // Exact unless a parent is both turned and unevenly scaled.
  Vec3 scale() const { return Fresh().scale_; }
  Vec3 euler() const { return ToEuler(rotation()); }
  // In [0, 360).
  float yaw() const { return euler().y; }
  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  const Mat4& matrix() const { return Fresh().matrix_; }
  void SetPosition(const Vec3& position);
  void SetRotation(const Quat& rotation);
  void SetEuler(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }

  // Moves along the world's axes.
  void Translate(const Vec3& offset) { SetPosition(position() + offset); }
  // Turns about its own axes.
  void Rotate(const Vec3& degrees);
  // Keeps its facing when it stands on `target`.
  void LookAt(const Vec3& target);

  Vec3 TransformPoint(const Vec3& local) const { return Vec3(matrix() * Vec4(local, 1.0F)); }
  // An axis that is scaled to nothing gives 0.
  Vec3 InverseTransformPoint(const Vec3& point) const;
  Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }
  Vec3 InverseTransformDirection(const Vec3& direction) const;

  // Differs from its last reading whenever the placement in the world may have changed.
  std::uint32_t revision() const { return Fresh().revision_; }

  // A watcher must stop watching before it is destroyed.
  void Watch(TransformWatcher& watcher);
  void Unwatch(TransformWatcher& watcher);

 private:
  friend class Object;

  explicit Transform(Object& object) : object_(object) {}

  const Transform& Fresh() const {
    if (stale_) Refresh();
    return *this;
  }
  void Refresh() const;
  void MarkStale();
  void SetWorld(const Vec3& position, const Quat& rotation, const Vec3& scale);
  const Transform* parent() const;

  Object& object_;
  TransformWatcher* first_watcher_ = nullptr;
  Vec3 local_position_{0.0F};
  Quat local_rotation_ = kNoRotation;
  Vec3 local_scale_{1.0F};
  // A stale parent has stale children.
  mutable bool stale_ = true;
  mutable std::uint32_t revision_ = 0;

  // The placement in the world, worked out when asked for.
  mutable Mat4 matrix_{1.0F};
  mutable Quat rotation_ = kNoRotation;
  mutable Vec3 scale_{1.0F};
};

}  // namespace isles
