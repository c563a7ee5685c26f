#pragma once

namespace isles::gl {

// The fixed-function switches of one draw.
struct State {
  void Apply() const;

  bool depth_test = false;
  bool depth_write = false;
  bool color_write = true;
  bool blend = false;  // Of premultiplied colours.
  // Blends beneath what the target holds, by its alpha, where `blend` goes over it.
  bool under = false;
  bool cull_back = false;
};

}  // namespace isles::gl
