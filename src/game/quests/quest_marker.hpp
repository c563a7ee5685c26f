#pragma once

#include <optional>

#include "engine/scene/component.hpp"

namespace isles {

class AllLocations;
class QuestTracker;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui

// The marker on the screen. Each time it is shown it starts from where it was built.
class QuestIndicatorObject final : public Component {
 public:
  ui::RectTransform* indicator = nullptr;
  ui::Text* indicator_text = nullptr;

 private:
  void OnCreate() override;
  void OnEnable() override;

  Vec3 origin_local_pos_{0.0F};
};

// Sits on the player. It keeps the marker on its target, or at the edge of the screen nearest to
// that, until the player has arrived.
class PlayerQuestManager final : public Component {
 public:
  AllLocations* all_locations = nullptr;
  QuestTracker* quest_tracker = nullptr;
  QuestIndicatorObject* quest_indicator = nullptr;
  // What the marker stays within.
  ui::RectTransform* canvas = nullptr;

  // Marks the active quest's camp or, without one, the recommended quest giver.
  void MoveButtonPress();

 private:
  void OnLateFrame() override;

  void PlaceMarker(const Vec3& target) const;
  void UpdateDistance(const Vec3& target);

  std::optional<Vec3> current_target_locat_;
  int last_distance_quest_ = -1;
};

}  // namespace isles
