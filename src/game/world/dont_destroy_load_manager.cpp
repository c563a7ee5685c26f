/*
 * Polls the player's position on physics steps, with one counter that paces the look for the
 * nearest island and another that paces the analytics report. Island parts are switched when the
 * order found differs from the last one.
 */
#include "game/world/dont_destroy_load_manager.hpp"

#include <array>

#include "game/player/player_character.hpp"
#include "game/world/all_locations.hpp"
#include "tavrin/events/game_event.hpp"

namespace isles {
namespace {

constexpr float kReportSeconds = 20.0F;
constexpr float kSecondsCountedPerStep = 0.02F;

bool IsIsland(int order) { return order >= 0 && order < kIslandCount; }

}  // namespace

void DontDestroyLoadManager::OnCreate() {
  if (instance) {
    SetEnabled(false);
    object().Destroy();
    return;
  }
  instance = this;
  object().KeepAcrossScenes();
}

void DontDestroyLoadManager::OnStep() {
  const Vec3 position = player->transform().position();
  // The reset and the increment fall in the same step, so with a limit of 50 the next look comes
  // 51 steps later.
  if (current_frame_ > perFrame) {
    current_frame_ = 0;
    const int order = player->GetSpawnPointOrder(position);
    if (order != last_island_order_) ShowIslandPlayerInside(order);
  }
  // This adds 0.02 for every step instead of reading a clock, so 20 seconds means about a thousand
  // steps.
  if (time_count_ > kReportSeconds) {
    time_count_ = 0.0F;
    event_player_pos->Raise({ToInt(position.x), ToInt(position.y), ToInt(position.z)});
  }
  ++current_frame_;
  time_count_ += kSecondsCountedPerStep;
}

void DontDestroyLoadManager::ShowIslandPlayerInside(int current_island_order) {
  // An unknown order is recorded too, so coming back to a known island switches its parts again.
  last_island_order_ = current_island_order;
  if (!IsIsland(current_island_order)) return;
  SetIslandActive(current_island_order, true);
  for (int order = 0; order < kIslandCount; ++order) {
    if (order != current_island_order) HidePartOfIsland(order);
  }
}

void DontDestroyLoadManager::HidePartOfIsland(int order) {
  if (IsIsland(order)) SetIslandActive(order, false);
}

void DontDestroyLoadManager::SetIslandActive(int order, bool active) {
  const std::array islands{&island_0, &island_1, &island_2};
  for (Object* part : *islands.at(order)) part->SetActive(active);
}

}  // namespace isles
