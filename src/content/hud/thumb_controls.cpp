/*
 * Builds the touch controls under `hud.controls`: the move stick at the bottom left, the round
 * action and skill buttons at the bottom right, and the boat's buttons with its steering slider.
 * The builders leave pointers to what they create in `Hud`, for other code to drive, so
 * `hud.controls` has to be set before they run. Parts that belong to some states only, such as the
 * covers, the live stick and the boat's controls, are created inactive by way of `Hidden`.
 */
#include "content/hud/hud.hpp"
#include "content/hud/hud_parts.hpp"
#include "game/cheats/creative_build.hpp"
#include "game/hud/hud_details.hpp"
#include "game/hud/press_effects.hpp"

namespace isles {
namespace {

using namespace widgets;

constexpr float kStickSize = 280.0F;
constexpr float kHandleSize = 132.0F;
// How much of a button the picture inside its rim takes.
constexpr float kFaceShare = 0.8F;

// The faint stick that shows where to put the thumb, unless the build hides the sticks.
class StickHint final : public Component {
  // The flag is read once, when the hint starts, so a later change of it does not reach the alpha.
  // The `CanvasGroup` has to be on the same object by then; its alpha also fades the handle inside
  // the hint.
  void OnStart() override {
    const bool hidden = CreativeBuild::IsSet(&CreativeBuild::isHideUIOutside);
    object().Get<ui::CanvasGroup>().alpha = hidden ? 0.0F : 0.55F;
  }
};

// Under the right thumb: `left` and `up` are from the bottom right corner.
ui::Placement ByThumb(float left, float up, float size) {
  // Callers give both distances as positive numbers, hence the minus: `ByThumb(104, 440, 156)`
  // becomes the position {-104, 440} and a size of 156 x 156.
  return ui::At(ui::kBottomRight, {-left, up}, Vec2(size));
}

ui::Placement Square(float size) { return ui::Centered({0, 0}, Vec2(size)); }

// Accepts whatever has an `object()` and returns the same part, so that a call can wrap a creation
// inside an assignment, or a `Button` just before its `Track`.
template <typename Part>
Part& Hidden(Part& part) {
  part.object().SetActive(false);
  return part;
}

ui::Image& AddDisc(Object& parent, std::string_view sprite, float size, const Color& color) {
  ui::Image& disc = AddPicture(parent, sprite, Square(size));
  disc.color = color;
  return disc;
}

// The cooldown and lock looks, inactive until something switches them on. The discs match the
// picture inside the rim: a button of 180 gets covers of 144, one of 280 gets covers of 224.
void AddCovers(SkillButtonParts& parts, Object& face, float size) {
  const float inner = size * kFaceShare;
  parts.cooldown_cover = &Hidden(AddDisc(face, "circle", inner, Rgb(0x081426, 0.72F))).object();
  parts.cooldown_text = &Hidden(AddLabel(face, "cooldown", "", size * 0.3F, kLight));
  parts.locked_cover = &Hidden(AddDisc(face, "circle", inner, Rgb(0x100808, 0.7F))).object();
  parts.locked_ring = &Hidden(AddDisc(face, "ring", inner, Rgb(0xE23B32))).object();
  parts.locked =
      &Hidden(AddPicture(face, "icon_padlock", ui::Centered({0, 16}, Vec2(size * 0.42F)))).object();
  // A child of the padlock, so it appears and disappears with it and needs no `Hidden` of its own.
  parts.locked_level = &ui::AddText(*parts.locked, "level", "", kSmallText, kLight,
                                    ui::At(ui::kBottom, {0, -12}, {size, 36}));
}

// Nests three objects: the place carries the effects, the stick inside it takes the touches, and
// the background inside that holds the pictures. The size comes from the width of `place` alone,
// so the placement has to be square, as `ByThumb` makes it.
SkillButtonParts AddSkillButton(Object& parent, ButtonName name, const ui::Placement& place) {
  const float size = place.size.x;
  SkillButtonParts parts;
  parts.place = &AddGroup(parent, std::string(NameOf(name)) + "_place", place);
  parts.stick = &AddGroup(*parts.place, std::string(NameOf(name)));
  parts.stick->Add<ui::HitArea>().hit_round = true;
  TrackPresses(*parts.stick, name, ScreenName::player_hud);

  parts.background = &ui::AddRect(*parts.stick, "background", Square(size));
  Object& face = parts.background->object();
  // The rings of the burst rest behind the rim.
  parts.skill_effect = &parts.place->Add<ButtonExplodeTwiceColorEffect>();
  parts.skill_effect->image_white_first = &AddDisc(face, "ring", size * 0.88F, kWhite);
  parts.skill_effect->image_white_second = &AddDisc(face, "ring", size * 0.88F, kWhite);
  ui::Image& ground = AddPicture(face, "round_blue");
  parts.icon = &AddPicture(face, "icon_dash", Square(size * kFaceShare));
  parts.attack_effect = &parts.place->Add<ButtonAttackEffect>();
  parts.attack_effect->cover_image =
      &Hidden(AddDisc(face, "glow", size, Rgb(0xFFF3B0, 0.7F))).object();
  // Added before the rim, which is created in the list below, so that the rim comes after the
  // covers among the face's children.
  AddCovers(parts, face, size);
  parts.tween_effect = &face.Add<ButtonSmallerBiggerClickEffect>();
  parts.tween_effect->images = {&ground, parts.icon, &AddPicture(face, "skill_rim")};
  parts.tween_effect->target_color = Rgb(0xB0B0B0);
  parts.tween_effect->duration = 0.1F;

  // The handle is a child of the range, so switching the range shows or hides both. Their sizes
  // are fixed and do not follow the button's.
  parts.range = &Hidden(AddPicture(*parts.stick, "stick_range", Square(kStickSize))).rect();
  parts.handle = &AddPicture(parts.range->object(), "stick_handle_held", Square(84)).rect();
  return parts;
}

Button AddRoundButton(Object& parent, std::string name, std::string_view icon,
                      std::string_view sprite, const ui::Placement& place) {
  const Button button = AddIconButton(parent, std::move(name), icon, sprite, place);
  button.face->hit_round = true;
  return button;
}

// The touch area is larger than the drawn strip. A helm centred on an end of the travel reaches
// 200 + 95 = 295 from the middle, which is past the strip's 250 but within the area's 310.
ui::Slider& AddSteering(Object& parent) {
  Object& object = AddGroup(parent, "steering", ui::At(ui::kBottomLeft, {400, 200}, {620, 220}));
  object.Add<ui::HitArea>();
  AddPicture(object, "switch_off", ui::Centered({0, 0}, {500, 72}));
  AddPicture(object, "icon_left", ui::At(ui::kMiddleLeft, {24, 0}, Vec2(84)));
  AddPicture(object, "icon_right", ui::At(ui::kMiddleRight, {-24, 0}, Vec2(84)));
  Object& travel = AddGroup(object, "travel", ui::Centered({0, 0}, {400, 0}));
  auto& slider = object.Add<ui::Slider>();
  slider.handle = &AddPicture(travel, "icon_helm", Square(190)).rect();
  slider.SetValue(0.5F);
  TrackPresses(object, ButtonName::boat_rotate, ScreenName::player_hud);
  return slider;
}

}  // namespace

// Puts two sticks at the same resting place: the faint hint, and the live one, which starts
// hidden.
void AddMoveStick(Hud& hud) {
  MoveStickParts& stick = hud.move_stick;
  stick.zone =
      &AddGroup(*hud.controls, "move_stick", ui::Docked(ui::kBottomLeft, {0, 0}, {720, 620}));
  stick.zone->Add<ui::HitArea>();
  const ui::Placement rest = ui::At(ui::kBottomLeft, {290, 250}, Vec2(kStickSize));

  Object& hint = AddPicture(*stick.zone, "stick_base", rest).object();
  hint.Add<ui::CanvasGroup>();
  hint.Add<StickHint>();
  AddPicture(hint, "stick_handle", Square(kHandleSize));

  stick.background = &Hidden(AddPicture(*stick.zone, "stick_base", rest)).rect();
  Object& base = stick.background->object();
  // Needs the hint's address, so the hint has to be built before the live stick.
  base.Add<StandIn>().stand_in = &hint;
  stick.handle = &AddPicture(base, "stick_handle", Square(kHandleSize)).rect();
  stick.normal_handle = &Hidden(AddPicture(base, "stick_handle", Square(kHandleSize)));
  stick.holding_handle = &Hidden(AddPicture(base, "stick_handle_held", Square(kHandleSize + 8)));
}

void AddActionButtons(Hud& hud) {
  hud.jump_button =
      AddRoundButton(*hud.controls, "jump", "icon_jump", "round_blue", ByThumb(104, 440, 156));
  TrackPresses(hud.jump_button.object(), ButtonName::jump, ScreenName::player_hud);
  hud.lock_button =
      AddRoundButton(*hud.controls, "lock", "icon_lock_on", "round_blue", ByThumb(96, 612, 124));

  hud.skills = &AddGroup(*hud.controls, "skills");
  hud.dash = AddSkillButton(*hud.skills, ButtonName::dash, ByThumb(280, 470, 156));
  hud.second_skill = AddSkillButton(*hud.skills, ButtonName::skill_2, ByThumb(446, 346, 180));
  hud.first_skill = AddSkillButton(*hud.skills, ButtonName::skill_1, ByThumb(482, 144, 180));
  hud.attack = AddSkillButton(*hud.skills, ButtonName::normal_attack, ByThumb(218, 206, 280));
}

// Leave and forward have the same places and sizes as the first skill and the attack button, so
// the two sets are meant to be shown in turn. Move both when one of them moves.
void AddBoatControls(Hud& hud) {
  Object& controls = AddGroup(*hud.controls, "boat");
  BoatParts& boat = hud.boat;
  boat.board =
      AddRoundButton(controls, "board", "icon_boat_in", "round_blue", ByThumb(490, 570, 180));
  boat.leave =
      AddRoundButton(controls, "leave", "icon_boat_out", "round_wood", ByThumb(482, 144, 180));
  boat.forward =
      AddRoundButton(controls, "forward", "icon_fan", "round_blue", ByThumb(218, 206, 280));
  Hidden(boat.board).Track(ButtonName::boat_in, ScreenName::player_hud);
  Hidden(boat.leave).Track(ButtonName::boat_out, ScreenName::player_hud);
  TrackPresses(Hidden(boat.forward).object(), ButtonName::boat_move, ScreenName::player_hud);
  boat.steering = &Hidden(AddSteering(controls));
}

}  // namespace isles
