/*
 * Switches boats and entities into and out of their water state as their colliders cross the sea's
 * trigger. Entering puts an entity on record under its collider's id, and leaving undoes the state
 * for those on record, so a change to one handler usually needs its counterpart in the other.
 */
#include "game/world/water_controller.hpp"

#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/boat/boat_controller.hpp"
#include "game/globals/global_anim_ids.hpp"
#include "game/globals/global_variables.hpp"
#include "game/inventory/item_ui_element.hpp"
#include "game/locomotion/move_behaviour.hpp"
#include "game/player/player_character.hpp"

namespace isles {
namespace {

bool IsBoat(const Collider& collider) { return collider.object().tag == GlobalVariables::Tag_Boat; }

}  // namespace

void WaterController::OnTriggerEnter(Collider& other) {
  if (IsBoat(other)) {
    other.object().Get<BoatController>().onWater = true;
    return;
  }
  auto* entity = other.object().Find<EntityBase>();
  if (entity == nullptr) return;
  if (const auto* player = dynamic_cast<const PlayerCharacter*>(entity)) {
    // A mounted player is never put on record by this entry, and gets neither swimming nor damage
    // from it.
    if (player->mouting_entity != nullptr) return;
    if (fruit_slot != nullptr && !fruit_slot->IsSlotEmpty()) entity->StartWaterDamage();
  }
  // One who died or boarded in the water gave no exit, and is still on record.
  list_entities_.insert_or_assign(other.id(), entity);
  entity->InWater = true;
  entity->EntityInWater();
  entity->moveBehaviour->RemoveGravity();
  entity->animator->SetBool(GlobalAnimIDs::GetParamIDInWater, true);
}

void WaterController::OnTriggerExit(Collider& other) {
  if (IsBoat(other)) {
    auto& boat = other.object().Get<BoatController>();
    boat.onWater = false;
    // Leaving the water stops the boat dead, whatever speed it had.
    boat.selfRigid->SetVelocity(Vec3(0.0F));
    return;
  }
  // Takes the record out and reads it in one step. An id that was never recorded gives an empty
  // node, and an entity that is gone leaves an empty reference; both end here.
  const auto record = list_entities_.extract(other.id());
  if (record.empty() || !record.mapped()) return;
  EntityBase& entity = *record.mapped();
  entity.moveBehaviour->ResetGravity();
  // Called without asking whether damage had begun, since the slot may have changed since the
  // entry.
  entity.StopWaterDamage();
  entity.InWater = false;
  entity.EntityOutWater();
  entity.animator->SetBool(GlobalAnimIDs::GetParamIDInWater, false);
}

}  // namespace isles
