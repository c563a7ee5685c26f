#include "content/scenes/start_order.hpp"

#include "engine/scene/hook_order.hpp"
#include "game/audio/sound_pool.hpp"
#include "game/camera/camera_touching_raycast_update.hpp"
#include "game/camera/combat_dual_camera.hpp"
#include "game/camera/rotate_head_pos.hpp"
#include "game/cheats/creative_build.hpp"
#include "game/combat/weapons/weapon_object_part.hpp"
#include "game/globals/small_components.hpp"
#include "game/hub/game_manager.hpp"
#include "game/inventory/player_inventory_screen.hpp"
#include "game/inventory/player_item_bag_manager.hpp"
#include "game/save/player_data_manager.hpp"

namespace isles {

void SetStartOrder(HookOrder& order) {
  // The records are checked before anybody reads one.
  order.Early<PlayerDataManager>();
  // What the others reach through a static.
  order.Early<CreativeBuild, UpdateTimedeltatime, SoundPool, DontDestroyGameManager>();
  // The bag is built and the weapons have their skills before the saved items come back; then the
  // player applies its record, which gives the weapons their mastery.
  order.Early<PlayerItemBagManager, WeaponObjectPart, PlayerInventoryScreen>();
  // Once the player has moved. The pivot takes a drag a frame after the router has seen it, so that
  // the target lock sees it in between.
  order.Late<RotateHeadPos, CameraTouchingRaycastUpdate, CombatDualCamera>();
}

}  // namespace isles
