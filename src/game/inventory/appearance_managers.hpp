#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "game/items/appearance.hpp"

namespace isles {

class ItemCosmetic;

// Shows at most one of a figure's interchangeable pieces. `pieces` starts with the one for
// `kFirst`; a value that has no piece shows none. The figure starts out in its `Default`.
template <typename Look, Look kFirst>
class PieceManager : public Component {
 public:
  std::vector<Object*> pieces;

  Look current() const { return current_; }

 protected:
  void Show(Look look) {
    current_ = look;
    int value = static_cast<int>(kFirst);
    for (Object* piece : pieces) piece->SetActive(value++ == static_cast<int>(look));
  }

 private:
  // A figure that is built hidden may have been dressed before this runs.
  void OnCreate() override { Show(current_); }

  Look current_ = Look::Default;
};

class PlayerBodyManager final : public PieceManager<PlayerBody, PlayerBody::Default> {
 public:
  void SwitchBody(PlayerBody body) {
    if (body != PlayerBody::Empty) Show(body);
  }
};

class PlayerHairManager final : public PieceManager<PlayerHair, PlayerHair::Default> {
 public:
  void SwitchHair(PlayerHair hair) { Show(hair); }
};

// The next two are what accessories add. Each sits on the parent of its pieces, so that a cosmetic
// can cover them without their being forgotten.

class PlayerItemHatManager final : public PieceManager<PlayerItemHat, PlayerItemHat::Bandanna> {
 public:
  void SwitchItemHat(PlayerItemHat hat) { Show(hat); }
  void TurnOnItemHat() { object().SetActive(true); }
  void TurnOffItemHat() { object().SetActive(false); }
};

class PlayerItemCoatManager final : public PieceManager<PlayerItemCoat, PlayerItemCoat::BlackCape> {
 public:
  void SwitchItemCoat(PlayerItemCoat coat) { Show(coat); }
  void TurnOnItemCoat() { object().SetActive(true); }
  void TurnOffItemCoat() { object().SetActive(false); }
};

// Any hat but `Default` covers the accessory.
class PlayerHatManager final : public PieceManager<PlayerHat, PlayerHat::Brimlow> {
 public:
  PlayerItemHatManager* playerItemHatManager = nullptr;

  void SwitchHat(PlayerHat hat);
};

// There are no coats to show, but any but `Default` covers the accessory.
class PlayerCoatManager final : public PieceManager<PlayerCoat, PlayerCoat::Default> {
 public:
  PlayerItemCoatManager* playerItemCoatManager = nullptr;

  void SwitchCoat(PlayerCoat coat);
};

// The managers of one figure.
struct Appearance {
  PlayerBodyManager* playerBodyManager = nullptr;
  PlayerHairManager* playerHairManager = nullptr;
  PlayerHatManager* playerHatManager = nullptr;
  PlayerCoatManager* playerCoatManager = nullptr;
  PlayerItemHatManager* playerItemHatManager = nullptr;
  PlayerItemCoatManager* playerItemCoatManager = nullptr;
};

// Dresses the player and the inventory's preview figure alike.
class PlayerCosmeticManager final : public Component {
 public:
  Appearance player;
  Appearance paperdoll;

  // Put on the cosmetic's piece, and go back to `Default`. One whose value for its slot type is
  // `Empty` changes nothing.
  void EquipCosmetic(const ItemCosmetic& cosmetic) const { Dress(cosmetic, true); }
  void UnequipCosmetic(const ItemCosmetic& cosmetic) const { Dress(cosmetic, false); }

 private:
  void Dress(const ItemCosmetic& cosmetic, bool wear) const;
};

}  // namespace isles
