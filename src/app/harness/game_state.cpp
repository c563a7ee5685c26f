#include "app/harness/game_state.hpp"

#include "content/scenes/scenes.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/scene/world.hpp"
#include "game/combat/weapons/weapon_object_part.hpp"
#include "game/items/item.hpp"
#include "game/player/player_character.hpp"
#include "game/player/player_gold_manager.hpp"
#include "services/local/card_stage.hpp"

namespace isles::app {
namespace {

GameState::Player ReadPlayer(const PlayerCharacter& player) {
  GameState::Player state{.position = player.transform().position(),
                          .level = player.LevelCurrent(),
                          .exp = player.ExpCurrent(),
                          .gold = player.playerGoldManager->PlayerCurrentGold(),
                          .stat_points = player.StatPointAvailable(),
                          .hp = player.CurrentHP(),
                          .max_hp = player.MaxHP(),
                          .mana = player.CurrentMana(),
                          .max_mana = player.MaxMana(),
                          .in_combat = player.isInCombat,
                          .in_water = player.InWater,
                          .aboard = player.mouting_entity != nullptr};
  if (const WeaponObjectPart* weapon = player.Entity_weaponHolding) {
    state.weapon = weapon->weaponBase->weapon_ui_so->unique_item_id;
  }
  return state;
}

}  // namespace

GameState ReadGameState(World& world) {
  GameState state{.scene = world.Get<SceneLoader>().current()};
  if (const auto ad = world.Get<services::CardStage>().ad_on_show(); !ad.empty()) state.ad = ad;
  if (state.scene != kGameScene) return state;
  state.time_scale = world.clock().time_scale();
  state.player = ReadPlayer(*world.FindAll<PlayerCharacter>().at(0));
  // PENDING(lead): the quest and the entities
  return state;
}

}  // namespace isles::app
