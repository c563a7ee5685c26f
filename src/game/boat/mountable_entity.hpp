#pragma once

#include "game/entity/entity_base.hpp"

namespace isles {

class PlayerCharacter;

// Something that the player rides. It holds its rider at the seat, and takes none for three seconds
// after one has left.
class MountableEntity : public EntityBase {
 public:
  Object* playerLocation = nullptr;

  // The rider, if any; its side of the link is `mouting_entity`.
  PlayerCharacter* player() const { return player_; }

  virtual void MountObject(PlayerCharacter& rider);
  virtual void UnmountObject(PlayerCharacter& rider);
  // The rider's locomotion calls this in place of its own late step.
  virtual void MountLateUpdate();

 private:
  void EntityStart() final { IsPlayer = false; }
  Routine AllowMountingAgain();

  PlayerCharacter* player_ = nullptr;
  bool IsCanMountAgain_ = true;
};

}  // namespace isles
