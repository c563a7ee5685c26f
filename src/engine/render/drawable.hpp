#pragma once

#include "engine/assets/material.hpp"
#include "engine/render/batch.hpp"
#include "engine/render/view.hpp"
#include "engine/scene/component.hpp"

namespace isles {

// A component that is drawn, while it is live, by the cameras whose masks hold its layer.
class Drawable : public Component {
 public:
  // Within one render queue, higher orders are drawn later.
  int sorting_order = 0;
};

// Makes its triangles afresh for each view: particles, trails, shadows, world-space canvases.
class BatchRenderer : public Drawable {
 public:
  // In world space. It is not culled: ask `view.Sees` first.
  virtual void Emit(const View& view, BatchSink& sink) const = 0;

  int render_queue = render_queue::kEffects;

 protected:
  // An override calls these.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace isles
