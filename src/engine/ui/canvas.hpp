#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/graphic.hpp"

namespace isles::ui {

// The root of a tree of rectangles, which it shows and offers to fingers. Canvases do not nest.
class Canvas : public Component {
 public:
  RectTransform& rect() const { return object().Get<RectTransform>(); }

  virtual bool on_screen() const = 0;
  virtual bool takes_pointers() const = 0;
  // How finely its text is drawn.
  virtual float pixels_per_unit() const = 0;
  // Replaces `graphics` by what it shows, in drawing order and in the canvas's space.
  virtual void Collect(std::vector<PlacedGraphic>& graphics) const = 0;
  // Between the canvas's space and pixels; nothing for what is behind the camera.
  virtual std::optional<Vec2> FromScreen(Vec2 pixel) const = 0;
  virtual std::optional<Vec2> ToScreen(Vec2 point) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Covers the screen, over the world and any blur. It is scaled so that 1920 x 1080 units just fit:
// a wider window has more units across, a squarer one more from top to bottom. The world positions
// of the objects on it are pixels from the bottom left.
class ScreenCanvas final : public Canvas {
 public:
  static constexpr Vec2 kDesignSize{1920.0F, 1080.0F};

  // A higher `order` lies over a lower one.
  explicit ScreenCanvas(int order) : order_(order) {}

  int order() const { return order_; }
  // Pixels to a unit.
  float scale_factor() const { return scale_factor_; }
  void FitScreen();

  bool on_screen() const override { return true; }
  bool takes_pointers() const override { return true; }
  float pixels_per_unit() const override { return scale_factor_; }
  void Collect(std::vector<PlacedGraphic>& graphics) const override;
  std::optional<Vec2> FromScreen(Vec2 pixel) const override { return pixel; }
  std::optional<Vec2> ToScreen(Vec2 point) const override { return point; }

 private:
  int order_;
  float scale_factor_ = 1.0F;
  Vec2 screen_size_{0.0F};
};

// A flat panel in the world, such as a health bar. It reads correctly when its forward points the
// way the camera looks; turn the canvas itself, for its children stay in its plane.
class WorldCanvas final : public Canvas {
 public:
  // Whether fingers meet it, behind all the screen canvases.
  bool touchable = false;
  // Whether scenery in front hides it.
  bool depth_test = true;

  bool on_screen() const override { return false; }
  bool takes_pointers() const override { return touchable; }
  float pixels_per_unit() const override;
  void Collect(std::vector<PlacedGraphic>& graphics) const override;
  std::optional<Vec2> FromScreen(Vec2 pixel) const override;
  std::optional<Vec2> ToScreen(Vec2 point) const override;
};

// Makes `object`, which no parent may move or scale, a screen canvas.
ScreenCanvas& MakeScreenCanvas(Object& object, int order = 0);
// A new child of `parent`. Choose units so that one is about a pixel of a 1920 x 1080 screen from
// the usual distance: its text is then sharp.
WorldCanvas& AddWorldCanvas(Object& parent, std::string name, Vec2 size,
                            float metres_per_unit = 0.01F);

}  // namespace isles::ui
