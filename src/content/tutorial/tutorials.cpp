/*
 * Lays the tutorials over screens that are already built. It makes the shield, the pointing hand
 * and the spotlight, then hooks the buttons that the steps use. A taught button reports its press
 * to a TutorialManager method and gets a TutorialUI, which the manager keeps for its steps; all
 * these controls share the one spotlight. At the end the hub, the player and the item shop are
 * told of the manager.
 */
#include "content/tutorial/tutorials.hpp"

#include "content/hud/hud.hpp"
#include "content/hud/stat_panel.hpp"
#include "content/inventory/inventory.hpp"
#include "game/hub/game_manager.hpp"
#include "game/hud/press_effects.hpp"
#include "game/inventory/item_ui_interact_button.hpp"
#include "game/inventory/player_inventory_screen.hpp"
#include "game/inventory/player_item_bag_manager.hpp"
#include "game/player/player_character.hpp"
#include "game/shops/item_shop.hpp"
#include "game/tutorial/hand_point_controller.hpp"
#include "game/tutorial/smaller_bigger_when_pause.hpp"
#include "game/tutorial/spotlight.hpp"
#include "game/tutorial/tutorial_manager.hpp"

namespace isles {
namespace {

using namespace widgets;

// Sixty times this reaches from any corner across the widest screen.
constexpr float kDarknessSize = 150.0F;
constexpr Color kDarknessColor = Rgb(0x040A16, 0.72F);
constexpr float kHandSize = 150.0F;
// In the hand's pictures, as fractions of them.
constexpr Vec2 kFingertip{0.4F, 0.98F};
// Beyond the tilt of the hand as a whole, so that it points more nearly the way it moves.
constexpr float kPictureTilt = 18.0F;

TutorialBlackPointScale& AddSpotlight(Object& layer) {
  Object& object = AddGroup(layer, "spotlight", ui::Centered({0, 0}, {0, 0}));
  object.SetActive(false);
  ui::Image& darkness = AddPicture(object, "circle", ui::Centered({0, 0}, Vec2(kDarknessSize)));
  darkness.color = kDarknessColor;
  AddPicture(object, "glow", ui::Centered({0, 0}, Vec2(380))).color = Rgb(0xFFE9A0);
  AddRays(object, ui::Centered({0, 0}, Vec2(420)));

  auto& spotlight = object.Add<TutorialBlackPointScale>();
  // Only the darkness is handed over as the image's transform, so scaling it leaves the glow and
  // the rays at their size, while the CanvasGroup covers all three.
  spotlight.image_Transform = &darkness.object();
  spotlight.group = &object.Add<ui::CanvasGroup>();
  return spotlight;
}

HandPointController& AddHand(Object& layer) {
  Object& object = AddGroup(layer, "hand", ui::Centered({0, 0}, {0, 0}));
  object.SetActive(false);
  const auto add_picture = [&object](std::string_view sprite) {
    // The pivot is the fingertip, 60 from the left and 147 from the bottom of a picture 150
    // across. The tilt therefore turns each picture around the tip, and changing pictures does not
    // move it.
    const ui::Placement place{.pivot = kFingertip, .size = Vec2(kHandSize)};
    Object& picture = AddPicture(object, sprite, place).object();
    picture.transform().SetLocalEuler({0.0F, 0.0F, kPictureTilt});
    return &picture;
  };
  auto& hand = object.Add<HandPointController>();
  hand.normal = add_picture("hand_point");
  hand.clicked = add_picture("hand_press");
  return hand;
}

// Makes buttons into ones that a step can point at.
struct Teacher {
  TutorialManager& manager;
  TutorialBlackPointScale& spotlight;

  // Call this once for a button: a second call would add another control and another press effect.
  // The control belongs to the button's object, so the pointer is good for as long as that object
  // lives.
  TutorialUI* Teach(const Button& button, void (TutorialManager::*end_step)()) const {
    button.OnClick(&manager, end_step);
    ReplacePressEffect(button.object());
    auto& control = button.object().Add<TutorialUI>();
    control.blackPoint = &spotlight;
    return &control;
  }

  // Outside the tutorials it feels like any other button.
  void ReplacePressEffect(Object& button) const {
    // The button must already have its usual effect. That is switched off, as two effects would
    // work on the same images, and its settings are copied so that the new one looks alike.
    auto& usual = button.Get<ButtonSmallerBiggerClickEffect>();
    usual.SetEnabled(false);
    auto& effect = button.Add<SmallerBiggerWhenPause>();
    effect.tutorialManager = &manager;
    effect.images = usual.images;
    effect.minus_scale = usual.minus_scale;
    effect.duration = usual.duration;
    effect.target_color = usual.target_color;
  }
};

void TeachHud(const Teacher& teacher, const Hud& hud) {
  TutorialManager& manager = teacher.manager;
  const auto teach_character = [&](const Button& button) {
    // These buttons end a step in two tutorials. This handler is added directly, because teaching
    // the button twice would double its control. Nothing here takes the handlers off again, so the
    // manager must know which step is current when both are called.
    button.OnClick(&manager, &TutorialManager::FirstBuy_stateOne_end);
    return teacher.Teach(button, &TutorialManager::LevelUp_stateOne_end);
  };
  manager.levelup_character_1 = teach_character(hud.character_button);
  manager.levelup_character_2 = teach_character(hud.small_character_button);

  const auto teach_slot = [&](std::size_t index) {
    return teacher.Teach(hud.weapon_slots[index].button, &TutorialManager::FirstBuy_stateFive_end);
  };
  manager.slot_first = teach_slot(0);
  manager.slot_second = teach_slot(1);
  manager.slot_third = teach_slot(2);
}

void TeachInventory(const Teacher& teacher, const Inventory& inventory, const StatPanel& stats) {
  TutorialManager& manager = teacher.manager;
  manager.inventoryOpen = inventory.open_button;
  manager.levelup_plus_stat =
      teacher.Teach(stats.first_plus, &TutorialManager::LevelUp_stateTwo_end);
  manager.item_holders = inventory.bag->item_inventory->parent_hold_all_slots;
  // The items get no TutorialUI here; one TutorialParentUI on the manager's own object stands for
  // them, with the same spotlight.
  manager.parent_hold_items = &manager.object().Add<TutorialParentUI>();
  manager.parent_hold_items->blackPoint = &teacher.spotlight;
  manager.equipButton =
      teacher.Teach(inventory.action_button, &TutorialManager::FirstBuy_stateThree_end);
  // Found by name, so the button in the popup must go on being called yes.
  manager.button_eat_fruit = &inventory.screen->confirmEatFruit->object().Descendant("yes");
  // The close button is not taught: it keeps its usual effect and only starts the step that a
  // press on a weapon slot ends.
  manager.button_back_inventory =
      &inventory.close_button.OnClick(&manager, &TutorialManager::FirstBuy_stateFive_start)
           .object();
}

}  // namespace

void BuildTutorials(World& world, DontDestroyGameManager& hub) {
  const Hud& hud = world.Get<Hud>();
  const Inventory& inventory = world.Get<Inventory>();
  auto& manager = hud.tutorial->Add<TutorialManager>();
  manager.player = hub.player;
  manager.blackImage = hud.backdrop;
  manager.sizeTabCollapseButton = hud.menu_tab;
  manager.overlayObject = hub.popup_inter->parent();
  manager.shield = &AddGroup(*hud.tutorial, "shield").Add<ui::HitArea>().object();
  manager.shield->SetActive(false);
  manager.handPointController = &AddHand(*hud.tutorial);

  const Teacher teacher{manager, AddSpotlight(*hud.tutorial)};
  TeachHud(teacher, hud);
  TeachInventory(teacher, inventory, world.Get<StatPanel>());

  hub.tutorialManager = &manager;
  hub.player->tutorialManager = &manager;
  // BuildShops sets shopManager, so it must have run before this.
  inventory.screen->shopManager->tutorialManager = &manager;
}

}  // namespace isles
