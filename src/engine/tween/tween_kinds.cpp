/*
 * Builds the ready-made tweens on `Value` by packing a property into a `Vec4` and unpacking it in
 * the setter; spare components are ignored. The functions hold plain references, so the owning
 * object goes along as the target, and its destruction ends the tween before they are called
 * again.
 */
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/graphic.hpp"

namespace isles::tween {
namespace {

// Takes the getter and setter as member pointers, so position and scale share one way of packing
// three numbers.
Tween OfTransform(Object& target, const Vec3& (Transform::*get)() const,
                  void (Transform::*set)(const Vec3&), const Vec3& to, float seconds) {
  Transform& transform = target.transform();
  return Value(
      target, [&transform, get] { return Vec4((transform.*get)(), 0.0F); },
      [&transform, set](const Vec4& value) { (transform.*set)(Vec3(value)); }, Vec4(to, 0.0F),
      seconds);
}

}  // namespace

Tween LocalPosition(Object& target, const Vec3& to, float seconds) {
  return OfTransform(target, &Transform::local_position, &Transform::SetLocalPosition, to, seconds);
}

Tween Scale(Object& target, const Vec3& to, float seconds) {
  return OfTransform(target, &Transform::local_scale, &Transform::SetLocalScale, to, seconds);
}

Tween LocalX(Object& target, float to, float seconds) {
  Transform& transform = target.transform();
  const auto set = [&transform](const Vec4& value) {
    // Read anew at each step, so that whatever else moves the object along y or z is not undone.
    const Vec3& position = transform.local_position();
    transform.SetLocalPosition({value.x, position.y, position.z});
  };
  return Value(
      target, [&transform] { return Vec4(transform.local_position().x); }, set, Vec4(to), seconds);
}

Tween RotateBy(Object& target, const Vec3& degrees, float seconds) {
  Transform& transform = target.transform();
  // The starting rotation is taken when the tween is made, not after its delay. Each step turns
  // from it by the angles so far, which adds up no rounding and lets 720 degrees make two full
  // turns; blending two rotations would lose them.
  const auto set = [&transform, start = transform.local_rotation()](const Vec4& turned) {
    transform.SetLocalRotation(start * FromEuler(Vec3(turned)));
  };
  return Value(
      target, [] { return Vec4(0.0F); }, set, Vec4(degrees, 0.0F), seconds);
}

Tween AnchoredPosition(ui::RectTransform& target, const Vec2& to, float seconds) {
  return Value(
      target.object(), [&target] { return Vec4(target.anchored_position(), 0.0F, 0.0F); },
      [&target](const Vec4& value) { target.SetAnchoredPosition(Vec2(value)); },
      Vec4(to, 0.0F, 0.0F), seconds);
}

Tween Tint(ui::Graphic& target, const Color& to, float seconds) {
  // A colour needs no packing, and all its components move together.
  return Value(
      target.object(), [&target] { return target.color; },
      [&target](const Color& color) { target.color = color; }, to, seconds);
}

Tween Fade(ui::CanvasGroup& target, float to, float seconds) {
  // The number fills all four components, and only `x` is read back.
  return Value(
      target.object(), [&target] { return Vec4(target.alpha); },
      [&target](const Vec4& value) { target.alpha = value.x; }, Vec4(to), seconds);
}

}  // namespace isles::tween
