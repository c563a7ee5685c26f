#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.hpp"

namespace isles::ui {
class RectTransform;
}

namespace isles::tavrin {

// A way to stack the active children of a rectangle from top to bottom. It expects every pivot to
// be at the centre.
class TAlign {
 public:
  virtual ~TAlign() = default;

  bool logging = false;

  void Align(const ui::RectTransform& rect) const;
  static std::vector<ui::RectTransform*> GetChildrenRectTransforms(const ui::RectTransform& rect);
  void AlignByDetail(const ui::RectTransform& rect, float spacing, float paddingTop,
                     float paddingBottom) const;

 protected:
  struct Gaps {
    float spacing;
    float top;
    float bottom;
  };

 private:
  // Shares out the height that `count` children, at least one, leave `free`.
  virtual Gaps Share(float free, float count) const = 0;
};

// A block in the middle.
class AlignCenter final : public TAlign {
 public:
  float spacing = 0.0F;

 private:
  Gaps Share(float free, float count) const override;
};

// The first and the last child at the paddings; a single one at the top.
class AlignSpaceBetween final : public TAlign {
 public:
  float paddingTop = 0.0F;
  float paddingBottom = 0.0F;

 private:
  Gaps Share(float free, float count) const override;
};

// The same gap between the children and at both ends.
class AlignAround final : public TAlign {
  Gaps Share(float free, float count) const override;
};

// Half a gap at each end.
class AlignEvenly final : public TAlign {
  Gaps Share(float free, float count) const override;
};

// Stacks its rectangle's children when asked to.
class UIVerticalGroup final : public Component {
 public:
  std::unique_ptr<TAlign> alignCmd;

  void Align() const;
};

}  // namespace isles::tavrin
