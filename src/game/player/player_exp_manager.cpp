/*
 * Passes experience to the player, then redraws the HUD, and the stat screen too after a level-up.
 */
#include "game/player/player_exp_manager.hpp"

#include <string>

#include "engine/ui/controls.hpp"
#include "engine/ui/text.hpp"
#include "game/hud/ui_stat_screen.hpp"
#include "game/player/player_character.hpp"

namespace isles {

void PlayerExpManager::RedrawUI() {
  ui_level_exp->level_text->SetText(std::to_string(player->LevelCurrent()));
  // Without the casts, 50 of 200 would divide to 0 instead of 0.25.
  ui_level_exp->exp_bar->SetValue(static_cast<float>(player->ExpCurrent()) /
                                  static_cast<float>(player->ExpNextLevel()));
}

void PlayerExpManager::AddExpToPlayer(int exp) {
  player->AddExp(exp);
  if (player->IsEntityJustLevelUp) {
    ui_stat_screen->DrawAvailablePoints();
    ui_stat_screen->ShowAllAddButton();
    // Lowered here, or the next gain would count as a level-up too.
    player->IsEntityJustLevelUp = false;
  }
  RedrawUI();
}

}  // namespace isles
