#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace isles {

// Keeps its object at the weighted middle of its members, for cameras to follow and frame. It
// never turns the object.
class TargetGroup final : public Component {
 public:
  struct Member {
    Ref<Object> target;
    float weight = 1.0F;
    // How much room it needs in the picture.
    float radius = 0.5F;

    bool counts() const { return target && weight > 0.0F; }
  };

  std::vector<Member> members;

  // Done in each frame before the cameras move. With no member that counts it stays where it is.
  void Recompute();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace isles
