/*
 * Converts curves and scene infos to saved values and back. Each is stored as a plain list of
 * fields without names, so the order and number of fields are the format, and Encode and Decode
 * must change together. Decoding gives nothing when the shape or a field does not fit.
 */
#include "tavrin/events/builtin_kinds.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace isles {
namespace {

template <typename... Fields>
SavedValue EncodeFields(const Fields&... fields) {
  return {SavedValue::List{SaveCodec<Fields>::Encode(fields)...}};
}

template <typename... Fields>
bool DecodeFields(const SavedValue& saved, Fields&... fields) {
  const auto* list = std::get_if<SavedValue::List>(&saved.content);
  // The count must match exactly, so a list with a field too many is refused as well.
  if (list == nullptr || list->size() != sizeof...(fields)) return false;
  std::size_t next = 0;
  const auto decode = [&]<typename Field>(Field& field) {
    const std::optional<Field> value = SaveCodec<Field>::Decode((*list)[next++]);
    if (value) field = *value;
    return value.has_value();
  };
  // Runs left to right and stops at the first failure, which keeps `next` in step with the fields.
  // Earlier fields are already overwritten by then, so callers drop the whole object.
  return (decode(fields) && ...);
}

}  // namespace

SavedValue SaveCodec<Curve>::Encode(const Curve& curve) {
  std::vector<Vec2> points;
  for (const Curve::Key& key : curve.keys()) points.emplace_back(key.time, key.value);
  return EncodeFields(points, curve.shape() == Curve::Shape::kSmooth);
}

std::optional<Curve> SaveCodec<Curve>::Decode(const SavedValue& saved) {
  std::vector<Vec2> points;
  bool smooth = false;
  if (!DecodeFields(saved, points, smooth)) return std::nullopt;
  std::vector<Curve::Key> keys;
  keys.reserve(points.size());
  for (const Vec2& point : points) keys.push_back({point.x, point.y});
  // Refuses keys whose times go backwards; equal times pass.
  if (!std::ranges::is_sorted(keys, {}, &Curve::Key::time)) return std::nullopt;
  return Curve(std::move(keys), smooth ? Curve::Shape::kSmooth : Curve::Shape::kLinear);
}

SavedValue SaveCodec<tavrin::SceneInfo>::Encode(const tavrin::SceneInfo& scene) {
  return EncodeFields(scene.sceneName, scene.sceneIndex, scene.isSceneEnabled);
}

std::optional<tavrin::SceneInfo> SaveCodec<tavrin::SceneInfo>::Decode(const SavedValue& saved) {
  tavrin::SceneInfo scene;
  if (!DecodeFields(saved, scene.sceneName, scene.sceneIndex, scene.isSceneEnabled)) return {};
  return scene;
}

}  // namespace isles
