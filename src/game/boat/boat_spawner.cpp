/*
 * Swaps the boat on show: the old one loses its rider and is hidden before the next is placed and
 * shown.
 */
#include "game/boat/boat_spawner.hpp"

#include "game/boat/boat_controller.hpp"

namespace isles {

void BoatSpawner::OnStart() {
  for (const Berth& berth : boats) berth.boat->object().SetActive(false);
}

void BoatSpawner::SpawnBoat(int order, Object& spawn_pos) {
  if (current_boat_ != nullptr) {
    if (PlayerCharacter* rider = current_boat_->player()) current_boat_->UnmountObject(*rider);
    current_boat_->object().SetActive(false);
  }
  const Berth& berth = boats.at(order);
  current_boat_ = berth.boat;
  Object& boat = current_boat_->object();
  boat.SetParent(&spawn_pos);
  boat.transform().SetLocal(kUp * berth.boat_offset, FromEuler(berth.localRot), Vec3(1.0F));
  boat.SetActive(true);
  // Has to follow the placing, because the boat keeps the height that it has at this call.
  current_boat_->SetOriginPos();
}

}  // namespace isles
