#pragma once

#include <span>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Metres and degrees. y is up, +z forward, +x right. Positive yaw turns +z toward +x and positive
// pitch looks down. Nothing here makes a NaN out of finite numbers.
namespace isles {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
// Red, green, blue and opacity, from 0 to 1.
using Color = glm::vec4;

inline constexpr float kPi = 3.14159265358979F;
inline constexpr float kDegreesToRadians = kPi / 180.0F;
inline constexpr float kRadiansToDegrees = 180.0F / kPi;

inline constexpr Vec3 kRight{1.0F, 0.0F, 0.0F};
inline constexpr Vec3 kUp{0.0F, 1.0F, 0.0F};
inline constexpr Vec3 kDown{0.0F, -1.0F, 0.0F};
inline constexpr Vec3 kForward{0.0F, 0.0F, 1.0F};
inline constexpr Quat kNoRotation{1.0F, 0.0F, 0.0F, 0.0F};
inline constexpr Color kWhite{1.0F, 1.0F, 1.0F, 1.0F};

// 0xRRGGBB as it is written in a paint program.
constexpr Color Rgb(unsigned hex, float opacity = 1.0F) {
  return {static_cast<float>((hex >> 16U) & 0xFFU) / 255.0F,
          static_cast<float>((hex >> 8U) & 0xFFU) / 255.0F,
          static_cast<float>(hex & 0xFFU) / 255.0F, opacity};
}

// The same on every machine to the last bit, which the C library's own float versions are not:
// they are computed in double and rounded once.
float Atan2(float y, float x);
float Acos(float cosine);
float Tan(float radians);

// Truncates toward zero and saturates; NaN gives 0.
int ToInt(double value);
int SaturatingAdd(int a, int b);

constexpr float Clamp01(float value) { return value < 0.0F ? 0.0F : value > 1.0F ? 1.0F : value; }

// `t` is held to [0, 1].
template <typename T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}
// Where `value` lies between the two, held to [0, 1]; 0 when they are equal.
float InverseLerp(float from, float to, float value);
// Equal but for rounding.
bool Approximately(float a, float b);
// `value` wrapped into [0, length).
float Repeat(float value, float length);
// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowards(float from, float to, float max_step);
float MoveTowardsAngle(float from, float to, float max_degrees);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float max_step);
// A critically damped spring that takes about `smooth_seconds` to arrive.
float SmoothDamp(float from, float to, float& velocity, float smooth_seconds, float delta_time);

bool IsFinite(const Vec3& v);
// Zero for a vector too short to have a direction.
Vec2 Normalized(const Vec2& v);
Vec3 Normalized(const Vec3& v);
Vec3 ClampLength(const Vec3& v, float max_length);
// `v` laid on the ground plane.
inline Vec3 Flat(const Vec3& v) { return {v.x, 0.0F, v.z}; }
inline float LengthSquared(const Vec3& v) { return glm::dot(v, v); }
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& unit_normal);
// In [0, 180]; 0 when either is zero.
float AngleBetween(const Vec3& a, const Vec3& b);
float AngleBetween(const Quat& a, const Quat& b);
// Positive when the turn from `from` to `to` is a positive turn about `axis`.
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
// The yaw that faces along `direction`, in [0, 360).
float YawOf(const Vec3& direction);

// Pitch, yaw and roll, applied roll first, then pitch, then yaw.
Quat FromEuler(const Vec3& degrees);
// Each angle in [0, 360).
Vec3 ToEuler(const Quat& rotation);
Quat FromYaw(float degrees);
Quat AngleAxis(float degrees, const Vec3& axis);
// Turns +z onto `forward`; no rotation for a zero direction.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
// The short way round; `t` is held to [0, 1].
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat RotateTowards(const Quat& from, const Quat& to, float max_degrees);
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

// A box along the axes.
struct Bounds {
  Vec3 min;
  Vec3 max;

  Vec3 center() const { return (min + max) * 0.5F; }
  Vec3 size() const { return max - min; }
  Vec3 ClosestPoint(const Vec3& point) const { return glm::clamp(point, min, max); }
  bool Contains(const Vec3& point) const { return ClosestPoint(point) == point; }
  // The smallest such box that holds this one after `matrix`.
  Bounds Transformed(const Mat4& matrix) const;
};

// Around all of `points`, of which there is at least one.
Bounds BoundsOf(std::span<const Vec3> points);

struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 center() const { return (min + max) * 0.5F; }
  Vec2 size() const { return max - min; }
  bool Contains(const Vec2& point) const { return glm::clamp(point, min, max) == point; }
  bool operator==(const Rect&) const = default;
};

}  // namespace isles
