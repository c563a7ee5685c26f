#pragma once

#include "engine/physics/listeners.hpp"
#include "engine/scene/component.hpp"

namespace isles {

// What is underfoot, which chooses the sound of steps and landings.
enum class LandType { None, Dirt, Grass, Wood };

// Says what a piece of ground is made of.
class GetLandType : public Component {
 public:
  explicit GetLandType(LandType type = LandType::None) : landType(type) {}

  LandType landType;
};

// On the player: remembers the surface of the last ground that its mover touched.
class PlayerLandTypeDetector : public Component, public MoverListener {
 public:
  LandType selfLandType = LandType::None;

  void OnMoverHit(const Hit& hit) override;

 private:
  Ref<Object> lastObject_;
};

}  // namespace isles
