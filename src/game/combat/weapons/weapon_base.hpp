#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/routine.hpp"
#include "game/entity/entity_types.hpp"

namespace isles {

class DynamicSkill;
class EntityBase;
class ItemWeapon;
class Object;
class SkillBase;
class WeaponObjectPart;
struct CharacterControllerScriptBase;

enum class WeaponType { Hand, Sword, Gun, Fruit };

// The hotbar slot and the stat that go with a type.
int GetWeaponTypeSlot(WeaponType type);
AttributeName GetWeaponTypeAttribute(WeaponType type);

// A weapon has a normal attack and up to three skills.
inline constexpr int kWeaponSkillCount = 4;
// The HUD buttons for them; an enemy has none.
using SkillButtons = std::array<DynamicSkill*, kWeaponSkillCount>;

// Where a weapon's model hangs: on which of the owner's anchors, and how.
struct WeaponPose {
  Object* EntityBase::*anchor = nullptr;
  Vec3 localPos{0.0F};
  Vec3 localRot{0.0F};
};

struct WeaponPlacement {
  WeaponPose on_hand;
  WeaponPose on_leg;
};

// A kit: what all weapons of one kind share. It knows their skills and animations, and draws and
// sheathes them. The eight kinds differ only in these values: see weapon_kits.hpp.
class WeaponBase {
 public:
  // A delay that means: now.
  static constexpr float kAtOnce = -1.0F;

  // The player's kits only.
  const ItemWeapon* weapon_ui_so = nullptr;
  WeaponType weaponType = WeaponType::Hand;
  // Worn while the weapon is drawn.
  const CharacterControllerScriptBase* unique_animatorController = nullptr;
  // The normal attack, then the skills; null where there is none.
  std::array<SkillBase*, kWeaponSkillCount> skills{};

  // The animator states, by the indices that its skills ask for. The first `fading_states` of them
  // are cross-faded to on request.
  std::vector<int> animation_states;
  int fading_states = 0;
  float crossfade_seconds = 0.0F;

  // For the model and the second model. One that has no placement stays where it was built.
  std::optional<WeaponPlacement> placement;
  std::optional<WeaponPlacement> sub_placement;
  // From drawing until the model is in the hand.
  float hold_delay = 0.0F;

  int WeaponSlotIndex() const { return GetWeaponTypeSlot(weaponType); }

  // Makes `entity` the owner of the weapon.
  static void BaseAwake(EntityBase& entity, WeaponObjectPart& weapon_object);
  // Gives the weapon its skills and a part for each. An enemy's cost no mana.
  void InitAndAddToList(WeaponObjectPart& weapon_object, const SkillButtons& buttons) const;
  // An index that it does not have plays nothing.
  void PlayAnimationForSkill(EntityBase& entity, int animation_index, bool isCrossfade) const;

  // Draws it and binds the buttons. With a positive delay the model follows that much later, or as
  // soon as the owner moves.
  void HoldWeapon(WeaponObjectPart& weapon_object, const SkillButtons& buttons = {},
                  float time_delay = kAtOnce) const;
  void UnholdWeapon(WeaponObjectPart& weapon_object, const SkillButtons& buttons = {},
                    float time_delay = kAtOnce) const;
  // Shows it, sheathed; hides it.
  void EquipWeapon(WeaponObjectPart& weapon_object) const;
  static void UnequipWeapon(WeaponObjectPart& weapon_object);

  // -1 for a fruit.
  float GetNormalAttackAnimationFullEndTime() const;
  float GetNormalAttackSpeed() const { return 1.0F / GetNormalAttackAnimationFullEndTime(); }
  // An enemy's attack speed. It changes the skill, and so every weapon of this kit.
  void SetNormalAttackAnimationFullEndTime(float new_end_time);

 private:
  using Move = void (WeaponBase::*)(WeaponObjectPart&) const;

  void SetSkillSet(WeaponObjectPart& weapon_object, const SkillButtons& buttons) const;
  static void UnsetSkillSet(const SkillButtons& buttons);
  void HangModels(const WeaponObjectPart& weapon_object, bool in_hand) const;
  void HoldWeaponObject(WeaponObjectPart& weapon_object) const;
  void UnholdWeaponObject(WeaponObjectPart& weapon_object) const;
  Routine ReachFor(WeaponObjectPart* weapon_object) const;
  // One of those two, in place of any that is still pending.
  void MoveModel(WeaponObjectPart& weapon_object, Move move, float time_delay) const;
  Routine DelayMoveModel(WeaponObjectPart* weapon_object, Move move, float time_delay) const;
};

}  // namespace isles
