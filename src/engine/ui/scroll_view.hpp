#pragma once

#include <optional>
#include <string>

#include "engine/ui/pointer.hpp"
#include "engine/ui/rect_transform.hpp"

namespace isles::ui {

// Lets a finger slide `content` up and down behind its own rectangle. The content glides on when
// let go, and springs back from beyond its ends. It runs on real time.
class ScrollView final : public Component, public PointerHandler, public DragHandler {
 public:
  // A child that hangs from the top edge; whoever fills it sets its height.
  RectTransform* content = nullptr;
  // Optional: stretched over the part of its parent that stands for what is in view, and hidden
  // while everything is.
  RectTransform* thumb = nullptr;

  // How far the top of the content is above the top of the view.
  float offset() const { return content->anchored_position().y; }
  void SetOffset(float offset);
  void StopMovement() { velocity_ = 0.0F; }

  void OnPointerDown(const PointerEvent& /*event*/) override { StopMovement(); }
  bool WantsPresses() const override { return false; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnLateFrame() override;
  void OnDisable() override { StopMovement(); }

  const RectTransform& view() const { return object().Get<RectTransform>(); }
  float Overshoot(float offset) const;
  void Glide(float seconds);
  void ShowThumb();

  std::optional<int> finger_;
  // The offset less the finger's height.
  float grip_ = 0.0F;
  float last_offset_ = 0.0F;
  float velocity_ = 0.0F;
};

// A new last child of `parent`: a masked view that fingers can take hold of, with empty content of
// its own width.
ScrollView& AddScrollView(Object& parent, std::string name, const Placement& placement);

}  // namespace isles::ui
