/*
 * Leads the player to a destination with a marker on the screen and a distance label. A press of
 * the move button picks the target; each late frame then places the marker and refreshes the label
 * until arrival clears the target. Whether a target is set is what decides if the marker stays
 * visible.
 */
#include "game/quests/quest_marker.hpp"

#include <cmath>
#include <string>

#include "engine/render/camera.hpp"
#include "engine/ui/text.hpp"
#include "game/globals/global_variables.hpp"
#include "game/quests/collapse_mission.hpp"
#include "game/quests/quest.hpp"
#include "game/quests/quest_npc.hpp"
#include "game/quests/quest_tracker.hpp"
#include "game/quests/ui_quest.hpp"
#include "game/world/all_locations.hpp"

namespace isles {
namespace {

constexpr float kShownMetresPerUnit = 0.25F;
// Below this many shown metres the player has arrived.
constexpr int kArrivalDistance = 3;

}  // namespace

void QuestIndicatorObject::OnCreate() {
  origin_local_pos_ = indicator->transform().local_position();
}

void QuestIndicatorObject::OnEnable() {
  indicator->transform().SetLocalPosition(origin_local_pos_);
}

void PlayerQuestManager::MoveButtonPress() {
  quest_indicator->object().SetActive(true);
  if (const Quest_Base_SO* quest = quest_tracker->current_player_quest()) {
    current_target_locat_ = all_locations->GetQuestLocation(quest->quest_id);
    return;
  }
  const UI_Quest& panel = *quest_tracker->ui_quest;
  current_target_locat_ = all_locations->GetNPCLocation(panel.RecommendedNPC().npc_name);
  panel.collapseMission->CollapsePress();
}

void PlayerQuestManager::OnLateFrame() {
  if (current_target_locat_) {
    const Vec3 target = *current_target_locat_;
    PlaceMarker(target);
    UpdateDistance(target);
  }
  // Every frame: the backdrop brings back a marker that it hid, even if the player has arrived.
  if (!current_target_locat_) quest_indicator->object().SetActive(false);
}

void PlayerQuestManager::PlaceMarker(const Vec3& target) const {
  const Vec3 on_screen = GlobalVariables::mainCamera->WorldToScreenPoint(target);
  // A target level with the camera or behind it leaves the marker where it was last put.
  if (on_screen.z <= 0.0F) return;
  ui::RectTransform& marker = *quest_indicator->indicator;
  // Half the difference keeps the whole marker inside the canvas: 800 wide with a marker of 100
  // lets x run from -350 to 350.
  const Vec2 reach = (canvas->size() - marker.size()) / 2.0F;
  const Vec2 place = glm::clamp(canvas->ScreenToLocal(Vec2(on_screen)), -reach, reach);
  marker.transform().SetLocalPosition(Vec3(place, 0.0F));
}

void PlayerQuestManager::UpdateDistance(const Vec3& target) {
  // Rounding up means arrival comes at 8 world units: 8 * 0.25 gives 2, while 8.1 already gives 3.
  const int distance =
      ToInt(std::ceil(glm::distance(transform().position(), target) * kShownMetresPerUnit));
  if (distance < kArrivalDistance) {
    current_target_locat_.reset();
  } else if (distance != last_distance_quest_) {
    // The label is rewritten only when the whole number changes, not on each frame.
    last_distance_quest_ = distance;
    quest_indicator->indicator_text->SetText(std::to_string(distance) + "m");
  }
}

}  // namespace isles
