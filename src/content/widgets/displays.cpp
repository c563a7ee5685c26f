/*
 * Builds the parts of a screen that show something: groups, panels, pictures, texts, bars and
 * price tags. They are layered, with AddPicture resting on AddPanel and the bar and price tag put
 * together from pictures and texts. Sizes inside a bar or tag are worked out from its height at
 * the time of the call, so a later resize does not adjust them.
 */
#include <algorithm>

#include "content/widgets/widgets.hpp"
#include "game/hud/loop_effects.hpp"

namespace isles::widgets {
namespace {
// Of the sprites as they are drawn.
constexpr float kBarHeight = 42.0F;
constexpr float kBarRim = 8.0F;
}  // namespace

Object& AddGroup(Object& parent, std::string name, const ui::Placement& place) {
  return ui::AddRect(parent, std::move(name), place).object();
}

ui::Image& AddPanel(Object& parent, std::string_view sprite, const ui::Placement& place) {
  return ui::AddImage(parent, std::string(sprite), sprite, place);
}

ui::Image& AddPicture(Object& parent, std::string_view sprite, const ui::Placement& place) {
  ui::Image& picture = AddPanel(parent, sprite, place);
  picture.raycast_target = false;
  // A sprite with no border is not nine-sliced and would be distorted by stretching. A missing
  // sprite is tested first, so its border is never read.
  picture.preserve_aspect = picture.sprite == nullptr || picture.sprite->border == Vec4(0.0F);
  return picture;
}

void AddRays(Object& parent, const ui::Placement& place) {
  ui::Image& rays = AddPicture(parent, "rays", place);
  rays.color = Rgb(0xFFC93B, 0.9F);
  rays.object().Add<RotatingStayLoop>().duration = 16.0F;
}

ui::Text& AddLabel(Object& parent, std::string name, std::string_view text, float size,
                   const ui::TextStyle& style, const ui::Placement& place, Vec2 alignment) {
  ui::Text& label = ui::AddText(parent, std::move(name), text, size, style, place);
  return label.SetAlignment(alignment).SetAutoSize(true);
}

ui::Text& AddParagraph(Object& parent, std::string name, std::string_view text,
                       const ui::Placement& place, Vec2 alignment) {
  return AddLabel(parent, std::move(name), text, kBodyText, kInk, place, alignment).SetWrap(true);
}

Bar AddBar(Object& parent, std::string name, std::string_view sprite, const ui::Placement& place,
           std::string_view back) {
  ui::Image& groove = AddPicture(parent, back, place);
  Object& object = groove.object();
  // AddPanel names an object after its sprite, so the caller's name has to be set afterwards.
  object.name = std::move(name);
  const float height = groove.rect().height();
  // The rim scales with the bar: at a height of 63 the scale is 1.5, and the fill is inset by 8 *
  // 1.5 = 12, staying inside the groove's border.
  groove.border_scale = height / kBarHeight;

  ui::Image& fill = AddPicture(object, sprite, ui::Stretched(kBarRim * groove.border_scale));
  fill.border_scale = groove.border_scale;
  auto& slider = object.Add<ui::Slider>();
  slider.interactable = false;
  slider.fill_image = &fill;
  // A bar 42 high would give 25.2, so it gets kSmallText, 28, instead; only above a height of
  // about 46 does the text grow with the bar.
  const float font_size = std::max(kSmallText, height * 0.6F);
  return {&slider, &fill, &ui::AddText(object, "value", "", font_size, kLight)};
}

PriceTag AddPriceTag(Object& parent, std::string_view icon, std::string_view text,
                     const ui::Placement& place) {
  Object& tag = AddGroup(parent, "price", place);
  const float height = tag.Get<ui::RectTransform>().height();
  ui::Image& picture = AddPicture(tag, icon, ui::Centered({0, 0}, Vec2(height)));
  ui::Text& label =
      ui::AddText(tag, "amount", text, height * 0.66F, kLight, ui::Centered({0, 0}, {0, height}));
  // The label starts with no width and takes that of its text, so the row can centre icon and
  // number together however long the number is.
  label.SetFit(ui::Text::Fit::kWidth);
  auto& row = tag.Add<ui::RowLayout>();
  row.spacing = 6.0F;
  return {&tag, &picture, &label, &row};
}

}  // namespace isles::widgets
