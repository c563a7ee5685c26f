/*
 * Stands a person at a named marker of an island, with a sign overhead and one tall capsule that
 * takes the tap for both. The person's own object carries the collider, layer and tag, while the
 * figure, shadow and sign are added to it.
 */
#include "content/world/townsfolk.hpp"

#include <fmt/format.h>

#include "content/effects/effects.hpp"
#include "content/widgets/widgets.hpp"
#include "content/world/islands.hpp"
#include "content/world/scenery.hpp"
#include "engine/animation/animator.hpp"
#include "engine/assets/assets.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/instantiate.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "game/globals/global_variables.hpp"
#include "game/globals/layers.hpp"
#include "game/hud/hud_details.hpp"
#include "game/hud/loop_effects.hpp"

namespace isles {
namespace {

using namespace widgets;

constexpr float kSignHeight = 2.95F;

void AddSign(Object& person, std::string_view icon, std::string_view caption) {
  Object& sign = ui::AddWorldCanvas(person, "sign", {240, 180}, 0.007F).object();
  sign.transform().SetLocalPosition({0.0F, kSignHeight, 0.0F});
  sign.Add<IconLookAtPlayer>();
  // Only the badge bobs. The icon is its child and rides along, while the caption belongs to the
  // sign and keeps still.
  Object& badge = AddPicture(sign, "round_navy", ui::Centered({0, 36}, Vec2(130))).object();
  AddPicture(badge, icon, ui::Stretched(18));
  auto& bob = badge.Add<MoveUpDown>();
  bob.angle = 90.0F;
  bob.distance = 12.0F;
  AddLabel(sign, "caption", caption, kTitleText, kLight, ui::Centered({0, -58}, {320, 70}));
}

}  // namespace

Object& AddTownsperson(const Island& island, std::string_view place, std::string_view model,
                       std::string_view icon, std::string_view caption) {
  const Transform& marker = island.Place(place).transform();
  // Added below `streamed`, not below the marker, so the marker's position and rotation are copied
  // over. Its scale is not.
  Object& person = island.streamed->AddChild(std::string(place));
  person.transform().SetPosition(marker.position());
  person.transform().SetRotation(marker.rotation());

  Object& figure = InstantiateModel(fmt::format("models/cast/{}.glb", model), person);
  figure.Add<Animator>(
      person.world().Get<Assets>().Get<AnimatorController>("animation/townsfolk.json"));
  // Limits the figure alone: the shadow and the sign are added to the person, so this call does
  // not reach them.
  HideFromAfar(figure);
  AddShadow(person, 0.7F);
  AddSign(person, icon, caption);

  // Generous, and as tall as the sign, for a thumb.
  person.SetLayer(layers::kInteractable);
  person.tag = GlobalVariables::Tag_InteractableObject;
  // Centred at 1.6 and 4.2 tall, it spans from 0.5 below the marker to 3.7 above, past the sign's
  // centre at 2.95.
  person.Add<CapsuleCollider>(0.75F, 4.2F, Vec3(0.0F, 1.6F, 0.0F));
  return person;
}

}  // namespace isles
