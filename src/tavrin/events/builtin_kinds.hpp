/*
 * Declares the value kinds that come ready-made, from plain numbers and text to engine types and
 * scene references. Each declaration pairs a kind's name with the C++ type that carries its value.
 * Curve and SceneInfo also get save codecs here, as they are built from several fields.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/curve.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/layer.hpp"
#include "engine/storage/saved_value.hpp"
#include "tavrin/events/kind.hpp"

namespace isles {

// A declaration is enough, because the kind below holds just a pointer to it.
struct AudioClip;
class Object;

namespace tavrin {

struct SceneInfo {
  std::string sceneName;
  int sceneIndex = 0;
  bool isSceneEnabled = false;

  // Compares all three fields, so infos that differ only in isSceneEnabled are unequal.
  bool operator==(const SceneInfo&) const = default;
};

TAVRIN_DECLARE_KIND(Bool, bool);
TAVRIN_DECLARE_KIND(Char, char32_t);
TAVRIN_DECLARE_KIND(String, std::string);
TAVRIN_DECLARE_KIND(Byte, std::uint8_t);
TAVRIN_DECLARE_KIND(SByte, std::int8_t);
TAVRIN_DECLARE_KIND(Short, std::int16_t);
TAVRIN_DECLARE_KIND(UShort, std::uint16_t);
TAVRIN_DECLARE_KIND(Int, int);
TAVRIN_DECLARE_KIND(UInt, std::uint32_t);
TAVRIN_DECLARE_KIND(Long, std::int64_t);
TAVRIN_DECLARE_KIND(ULong, std::uint64_t);
TAVRIN_DECLARE_KIND(Float, float);
TAVRIN_DECLARE_KIND(Double, double);
TAVRIN_DECLARE_KIND(Vector2, Vec2);
TAVRIN_DECLARE_KIND(Vector3, Vec3);
TAVRIN_DECLARE_KIND(Vector4, Vec4);
TAVRIN_DECLARE_KIND(Rotation, Quat);
TAVRIN_DECLARE_KIND(Color, Color);
TAVRIN_DECLARE_KIND(Color32, glm::u8vec4);
TAVRIN_DECLARE_KIND(LayerMask, LayerMask);
TAVRIN_DECLARE_KIND(Curve, Curve);
TAVRIN_DECLARE_KIND(Scene, SceneInfo);
// These three name things that last for one run, so they cannot be saved.
TAVRIN_DECLARE_KIND(AudioClip, const AudioClip*);
TAVRIN_DECLARE_KIND(SceneObject, Ref<Object>);
TAVRIN_DECLARE_KIND(Object, Ref<Referable>);

}  // namespace tavrin

// This specialization has to be visible wherever SaveCodec<Curve> is used, so code that saves
// curves needs this header.
template <>
struct SaveCodec<Curve> {
  static SavedValue Encode(const Curve& curve);
  // Empty unless the value is a list of points and a smoothness flag, with the points in time
  // order.
  static std::optional<Curve> Decode(const SavedValue& saved);
};

template <>
struct SaveCodec<tavrin::SceneInfo> {
  static SavedValue Encode(const tavrin::SceneInfo& scene);
  static std::optional<tavrin::SceneInfo> Decode(const SavedValue& saved);
};

}  // namespace isles
