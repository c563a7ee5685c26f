#pragma once

#include "engine/scene/component.hpp"

namespace isles {

class Trail;

// Holds a blade's three ribbons. They show by themselves whenever the blade swings.
class SwordTrailActive final : public Component {
 public:
  Trail* ProTrailDistort = nullptr;
  Trail* ProTrailShort = nullptr;
  Trail* ProTrailLong = nullptr;
};

}  // namespace isles
