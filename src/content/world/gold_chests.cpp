/*
 * Puts a treasure chest at each "chest" marker and makes the one ChestPopup that they share. The
 * popup is built first, because each GoldChest is given a pointer to it. The islands must already
 * be in the world, and the wallet has to outlive the popup, which keeps its address.
 */
#include "content/world/gold_chests.hpp"

#include "content/effects/effects.hpp"
#include "content/widgets/widgets.hpp"
#include "content/world/islands.hpp"
#include "engine/animation/animator.hpp"
#include "engine/assets/assets.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/instantiate.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "game/globals/global_variables.hpp"
#include "game/globals/layers.hpp"
#include "game/world/gold_chest.hpp"

namespace isles {
namespace {

using namespace widgets;

constexpr float kReach = 2.6F;

ChestPopup& AddPopup(World& world, PlayerGoldManager& wallet) {
  auto& popup = world.AddRoot("chest_popup").Add<ChestPopup>();
  popup.playerGoldManager = &wallet;
  popup.object().SetActive(false);
  ui::WorldCanvas& canvas = ui::AddWorldCanvas(popup.object(), "offer", {400, 240}, 0.0072F);
  canvas.touchable = true;
  // Without a depth test, scenery between the camera and the offer can't cover it.
  canvas.depth_test = false;
  // Equal and opposite margins move the card up by 60 without changing its height.
  Object& card = AddPanel(canvas.object(), "panel_wood", ui::Stretched(0, 60, 0, -60)).object();
  AddPriceTag(card, "icon_coin", "+" + GlobalVariables::FormatNumberWithCommas(ChestPopup::kReward),
              ui::Centered({0, 56}, {340, 76}))
      .label->SetStyle(kGold);
  AddButton(card, "chest_yes", Words("popups.watch"), "button_green",
            ui::Centered({0, -42}, {340, 108}), "icon_ad")
      .OnClick(&popup, &ChestPopup::YesPress);
  return popup;
}

void AddChest(const Island& island, const Transform& marker, ChestPopup& popup) {
  // The spot takes the marker's place and stays put, with the chest and its smoke as separate
  // children. The smoke therefore does not depend on the chest object being active. Being under
  // `streamed`, the whole spot comes and goes with its island.
  Object& spot = island.streamed->AddChild("chest_spot");
  spot.transform().SetPosition(marker.position());
  spot.transform().SetRotation(marker.rotation());

  Object& object = spot.AddChild("chest");
  Object& model = InstantiateModel("models/props/chest.glb", object);
  // The centre is raised by half the height, 0.45 of 0.9, so the box stands on the ground. It sits
  // on the model, apart from the wider trigger on the chest object.
  model.Add<BoxCollider>(Vec3(1.2F, 0.9F, 0.8F), Vec3(0.0F, 0.45F, 0.0F));
  AddShadow(object, 0.95F);
  object.SetLayer(layers::kPlayerSensor);
  object.Add<SphereCollider>(kReach).is_trigger = true;

  auto& chest = object.Add<GoldChest>();
  chest.chest_animator = &model.Add<Animator>(
      spot.world().Get<Assets>().Get<AnimatorController>("animation/chest.json"));
  chest.smokeParticle = &AddEffect(spot, "smoke", Autoplay::kNo);
  chest.chest_popup = &popup;
}

}  // namespace

void BuildGoldChests(World& world, PlayerGoldManager& wallet) {
  ChestPopup& popup = AddPopup(world, wallet);
  for (const Island& island : world.Get<Islands>().all) {
    for (const Object* place : island.Places("chest")) AddChest(island, place->transform(), popup);
  }
}

}  // namespace isles
