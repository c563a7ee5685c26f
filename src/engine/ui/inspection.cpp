/*
 * Lists the visible labels and the controls that a press would reach. The first pass collects
 * every canvas's graphics, noting labels and candidate controls. The second probes points on each
 * candidate until one finds that control in front, and drops those that have none. The passes must
 * stay apart, because a later canvas can cover a control of an earlier one. Labels are not tested
 * for being covered.
 */
#include "engine/ui/inspection.hpp"

#include <algorithm>
#include <optional>

#include "engine/input/screen.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvases.hpp"
#include "engine/ui/pointer_router.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_layout.hpp"

namespace isles::ui {
namespace {

// Along each side of a control, the places that are tried, from the middle outward.
constexpr float kProbes[] = {0.5F, 0.3F, 0.7F, 0.1F, 0.9F, 0.02F, 0.98F};

// The pixels that `local`, a rectangle of a graphic, covers.
std::optional<Rect> ShownArea(const Canvas& canvas, const PlacedGraphic& placed,
                              const Rect& local) {
  const Rect shown = Intersection(placed.to_canvas.BoundsOf(local), placed.clip);
  const std::optional<Vec2> a = canvas.ToScreen(shown.min);
  const std::optional<Vec2> b = canvas.ToScreen(shown.max);
  // `shown` is tested itself because sorting the corners below would turn an inverted, empty
  // intersection into a rectangle that looks valid.
  if (IsEmpty(shown) || !a || !b) return std::nullopt;
  const Rect area = Intersection({glm::min(*a, *b), glm::max(*a, *b)},
                                 {Vec2(0.0F), canvas.world().Get<Screen>().size()});
  return IsEmpty(area) ? std::nullopt : std::optional(area);
}

bool WantsPresses(const Object& object) {
  // An object without any handler counts as wanting presses; otherwise at least one enabled
  // handler must want them.
  bool wanted = object.Find<PointerHandler>() == nullptr;
  object.ForEach<Component>([&wanted](const Component& component) {
    const auto* handler = dynamic_cast<const PointerHandler*>(&component);
    wanted = wanted || (handler != nullptr && component.enabled() && handler->WantsPresses());
  });
  return wanted;
}

void NoteLabel(const Canvas& canvas, const PlacedGraphic& placed, std::vector<LabelView>& labels) {
  auto* label = dynamic_cast<Text*>(placed.graphic);
  // Group alpha and the text's own alpha multiply, so either one at zero hides the label.
  if (label == nullptr || placed.alpha * label->color.a <= 0.0F) return;
  if (const auto area = ShownArea(canvas, placed, label->TextRect())) {
    labels.push_back({&label->object(), *area, StripMarkup(label->text())});
  }
}

// A control's area is that of its own graphic, or else of all those that stand for it.
void NoteControl(const Canvas& canvas, const PlacedGraphic& placed,
                 std::vector<ControlView>& controls) {
  const Graphic& graphic = *placed.graphic;
  Object* object = graphic.raycast_target ? FindPressTarget(graphic.object()) : nullptr;
  if (object == nullptr || !WantsPresses(*object)) return;
  const auto area = ShownArea(canvas, placed, graphic.rect().rect());
  if (!area) return;
  // Parents are collected before children, so a control's own graphic, if shown, makes the entry,
  // and its children then leave the area alone. Without such a graphic the area grows: parts at 0
  // to 10 and 20 to 30 give 0 to 30, gap included, which is one reason why the centre may not
  // press it.
  const auto known = std::ranges::find(controls, object, &ControlView::object);
  if (known == controls.end()) {
    controls.push_back({object, *area, area->center(), {}});
  } else if (const auto* own = object->Find<Graphic>(); own == nullptr || !own->raycast_target) {
    known->area = Union(known->area, *area);
  }
}

struct Shown {
  const Canvas* canvas;
  std::vector<PlacedGraphic> graphics;
};

// What the pointer router would answer, without walking the canvases again for each probe.
const Object* PressTargetAt(std::span<const Shown> back_to_front, Vec2 pixel) {
  // Canvases come back to front, so the last is asked first. The first one with a hit settles the
  // answer, even when that hit is not interactable and the answer is null; nothing behind it gets
  // the press.
  for (auto shown = back_to_front.rbegin(); shown != back_to_front.rend(); ++shown) {
    const std::optional<Vec2> point = shown->canvas->FromScreen(pixel);
    if (const PlacedGraphic* hit = point ? FrontmostAt(shown->graphics, *point) : nullptr) {
      return hit->interactable ? FindPressTarget(hit->graphic->object()) : nullptr;
    }
  }
  return nullptr;
}

// Tries up to 49 points, the centre first, and leaves the first that works in `control.point`. In
// an area from 100 to 200 across, x goes 150, 130, 170 and so on before y changes. On failure the
// point is merely the last one tried.
bool FindPressPoint(std::span<const Shown> touchable, ControlView& control) {
  for (const float y : kProbes) {
    for (const float x : kProbes) {
      control.point = PointIn(control.area, {x, y});
      if (PressTargetAt(touchable, control.point) == control.object) return true;
    }
  }
  return false;
}

}  // namespace

Inspection Inspect(World& world) {
  Inspection seen;
  std::vector<ControlView> candidates;
  std::vector<Shown> touchable;
  for (const Canvas* canvas : world.Get<Canvases>().all()) {
    std::vector<PlacedGraphic> graphics;
    canvas->Collect(graphics);
    for (const PlacedGraphic& placed : graphics) {
      NoteLabel(*canvas, placed, seen.labels);
      if (canvas->takes_pointers()) NoteControl(*canvas, placed, candidates);
    }
    // Moved only after the loop above has finished reading the graphics.
    if (canvas->takes_pointers()) touchable.push_back({canvas, std::move(graphics)});
  }

  for (ControlView& control : candidates) {
    if (!FindPressPoint(touchable, control)) continue;
    for (const LabelView& label : seen.labels) {
      // Being inside is not enough: the label of a button within a pressable panel has the button
      // as its press target, so the panel does not claim it.
      const bool is_its_own = label.object->IsWithin(*control.object) &&
                              FindPressTarget(*label.object) == control.object;
      if (is_its_own) control.labels.push_back(label.text);
    }
    seen.controls.push_back(std::move(control));
  }
  return seen;
}

}  // namespace isles::ui
