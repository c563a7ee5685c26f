/*
 * Does the scalar, vector and rotation arithmetic, mostly as small functions that build on one
 * another. Angle steps go through `DeltaAngle`, which relies on `Repeat`, and directions go
 * through a normalisation that answers zero where dividing would be meaningless. Callers pass
 * degrees, except to the trigonometric wrappers, which work in radians. Nothing is stored here;
 * `SmoothDamp` carries its state in the velocity that the caller keeps.
 */
#include "engine/core/math.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace isles {
namespace {

constexpr float kFullTurn = 360.0F;
constexpr float kHalfTurn = 180.0F;
constexpr float kShortestDirection = 1e-5F;

template <typename V>
V NormalizedOrZero(const V& v) {
  const float length = glm::length(v);
  // The length of huge components overflows to infinity; that gives zero too, as does NaN, which
  // fails the comparison.
  return length > kShortestDirection && std::isfinite(length) ? v / length : V(0.0F);
}

}  // namespace

float Atan2(float y, float x) {
  return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}

float Acos(float cosine) { return static_cast<float>(std::acos(static_cast<double>(cosine))); }

float Tan(float radians) { return static_cast<float>(std::tan(static_cast<double>(radians))); }

int ToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // NaN would pass through the clamp, and converting it to int is undefined, as it is for values
  // out of range.
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

// A double holds the sum of two ints exactly: 2147483647 + 1 is 2147483648 there, which is then
// held to 2147483647.
int SaturatingAdd(int a, int b) { return ToInt(static_cast<double>(a) + b); }

float InverseLerp(float from, float to, float value) {
  return from == to ? 0.0F : Clamp01((value - from) / (to - from));
}

bool Approximately(float a, float b) {
  // The tolerance scales with the larger value, so only zero itself approximates zero.
  return std::abs(a - b) <= 1e-6F * std::max(std::abs(a), std::abs(b));
}

float Repeat(float value, float length) {
  if (length <= 0.0F) return 0.0F;
  // Rounding down makes negatives wrap upward: -30 in 360 gives -30 + 360 = 330. A tiny negative
  // can round to `length` itself, which the next line turns into 0.
  const float wrapped = value - std::floor(value / length) * length;
  return wrapped > 0.0F && wrapped < length ? wrapped : 0.0F;
}

float DeltaAngle(float from, float to) {
  // From 10 to 350 the wrapped turn is 340, which becomes -20; from 350 to 10 it is 20 and stays.
  const float turn = Repeat(to - from, kFullTurn);
  return turn > kHalfTurn ? turn - kFullTurn : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowards(float from, float to, float max_step) {
  return std::abs(to - from) <= max_step ? to : from + (to > from ? max_step : -max_step);
}

float MoveTowardsAngle(float from, float to, float max_degrees) {
  // The target is restated relative to `from`, so the result is not wrapped: from 350 towards 10
  // by at most 30 gives 370.
  return MoveTowards(from, from + DeltaAngle(from, to), max_degrees);
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float max_step) {
  return glm::distance(from, to) <= max_step ? to : from + Normalized(to - from) * max_step;
}

// Uses the exact solution of the spring instead of small integration steps, so a long `delta_time`
// cannot make it blow up. From 0 to 10 at rest, with 1 second of smoothing and a step of 0.5:
// stiffness 2, offset -10, drift -10, decay 0.368, result 10 - 20 * 0.368 = 2.64. The caller must
// pass the same `velocity` back next time.
float SmoothDamp(float from, float to, float& velocity, float smooth_seconds, float delta_time) {
  const float stiffness = 2.0F / std::max(smooth_seconds, 1e-4F);
  const float offset = from - to;
  const float drift = (velocity + stiffness * offset) * delta_time;
  const float decay = std::exp(-stiffness * delta_time);
  velocity = (velocity - stiffness * drift) * decay;
  return to + (offset + drift) * decay;
}

bool IsFinite(const Vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Vec2 Normalized(const Vec2& v) { return NormalizedOrZero(v); }

Vec3 Normalized(const Vec3& v) { return NormalizedOrZero(v); }

Vec3 ClampLength(const Vec3& v, float max_length) {
  return LengthSquared(v) > max_length * max_length ? Normalized(v) * max_length : v;
}

Vec3 ProjectOnPlane(const Vec3& v, const Vec3& unit_normal) {
  return v - unit_normal * glm::dot(v, unit_normal);
}

float AngleBetween(const Vec3& a, const Vec3& b) {
  if (a == Vec3(0.0F) || b == Vec3(0.0F)) return 0.0F;
  // The arctangent stays accurate near 0 and 180 degrees, where an arccosine loses digits.
  return Atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * kRadiansToDegrees;
}

float AngleBetween(const Quat& a, const Quat& b) {
  const Quat turn = glm::conjugate(a) * b;
  const float sine = glm::length(Vec3(turn.x, turn.y, turn.z));
  // The sign of w is dropped because q and -q are the same rotation, which keeps the angle within
  // 180.
  return 2.0F * Atan2(sine, std::abs(turn.w)) * kRadiansToDegrees;
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
  const float angle = AngleBetween(from, to);
  return glm::dot(axis, glm::cross(from, to)) < 0.0F ? -angle : angle;
}

float YawOf(const Vec3& direction) {
  return Repeat(Atan2(direction.x, direction.z) * kRadiansToDegrees, kFullTurn);
}

Quat FromEuler(const Vec3& degrees) {
  return FromYaw(degrees.y) * glm::angleAxis(degrees.x * kDegreesToRadians, kRight) *
         glm::angleAxis(degrees.z * kDegreesToRadians, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // The columns are the rotated axes. Pitch takes -y of forward because positive pitch looks down,
  // and `level` is the cosine of the pitch.
  const Vec3& forward = axes[2];
  const float level = std::hypot(forward.x, forward.z);
  Vec3 radians{Atan2(-forward.y, level), Atan2(forward.x, forward.z), Atan2(axes[0].y, axes[1].y)};
  // Straight up or down, yaw and roll are the same turn: report it all as yaw.
  if (level < 1e-4F) radians = {radians.x, Atan2(-axes[0].z, axes[0].x), 0.0F};
  const Vec3 degrees = radians * kRadiansToDegrees;
  return {Repeat(degrees.x, kFullTurn), Repeat(degrees.y, kFullTurn), Repeat(degrees.z, kFullTurn)};
}

Quat FromYaw(float degrees) { return glm::angleAxis(degrees * kDegreesToRadians, kUp); }

Quat AngleAxis(float degrees, const Vec3& axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3(0.0F) ? kNoRotation : glm::angleAxis(degrees * kDegreesToRadians, unit);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0.0F)) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // `up` lies along `forward`, so another sideways axis is needed; the test avoids one that is
  // nearly parallel to `forward` as well.
  if (x == Vec3(0.0F)) x = Normalized(ProjectOnPlane(std::abs(z.x) < 0.9F ? kRight : kForward, z));
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
  t = Clamp01(t);
  // The shorter way round: q and -q are the same rotation.
  float cosine = glm::dot(from, to);
  const Quat end = cosine < 0.0F ? -to : to;
  cosine = std::abs(cosine);
  // Nearly equal rotations have a sine near zero to divide by, and rounding can push the cosine
  // above 1, where the arccosine is NaN. A straight blend serves here.
  if (cosine > 1.0F - std::numeric_limits<float>::epsilon()) {
    return glm::normalize(from * (1.0F - t) + end * t);
  }
  const float angle = Acos(cosine);
  return glm::normalize((std::sin((1.0F - t) * angle) * from + std::sin(t * angle) * end) /
                        std::sin(angle));
}

Quat RotateTowards(const Quat& from, const Quat& to, float max_degrees) {
  const float angle = AngleBetween(from, to);
  // An angle of 0 takes the first branch, so the division is never by zero. A negative limit is
  // held to 0 by `Slerp` and does not turn away.
  return angle <= std::max(max_degrees, 0.0F) ? to : Slerp(from, to, max_degrees / angle);
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0.0F), Vec4(axes[1] * scale.y, 0.0F),
          Vec4(axes[2] * scale.z, 0.0F), Vec4(position, 1.0F)};
}

Bounds BoundsOf(std::span<const Vec3> points) {
  if (points.empty()) return {};
  Bounds bounds{points.front(), points.front()};
  for (const Vec3& point : points) {
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return bounds;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 middle(matrix * Vec4(center(), 1.0F));
  const Vec3 half = size() * 0.5F;
  // Absolute values add up the farthest reach along each axis: a quarter turn of yaw takes half
  // sizes (2, 1, 0.5) to (0.5, 1, 2). The matrix must be affine, since w is dropped.
  const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                     glm::abs(Vec3(matrix[2])) * half.z;
  return {middle - reach, middle + reach};
}

}  // namespace isles
