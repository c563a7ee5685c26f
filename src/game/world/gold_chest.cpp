/*
 * Runs a chest through its cycle: walking up opens it and moves the shared popup above it, a
 * reward pays gold and hides it, and 40 s later it returns. `currentGoldChest` ties the two
 * classes together, naming the chest whose offer is up.
 */
#include "game/world/gold_chest.hpp"

#include "engine/animation/animator.hpp"
#include "engine/particles/particle_system.hpp"
#include "game/globals/global_anim_ids.hpp"
#include "game/globals/global_variables.hpp"
#include "game/hub/game_manager.hpp"
#include "game/loading/ad_places.hpp"
#include "game/player/player_gold_manager.hpp"
#include "game/shops/rewarded_ads.hpp"

namespace isles {
namespace {
constexpr Vec3 kPopupOffset{0.0F, 2.0F, 0.0F};
constexpr float kVanishSeconds = 0.5F;
constexpr float kRespawnSeconds = 40.0F;
}  // namespace

void GoldChest::OnTriggerEnter(Collider& /*other*/) {
  // A chest that is vanishing must not offer its gold again.
  if (taken_) return;
  chest_animator->Play(GlobalAnimIDs::GetAnimIDChestOpen);
  chest_popup->currentGoldChest = this;
  chest_popup->TurnOn(transform().position() + kPopupOffset);
}

void GoldChest::OnTriggerExit(Collider& /*other*/) {
  if (taken_) return;
  chest_animator->Play(GlobalAnimIDs::GetAnimIDChestClose);
  chest_popup->TurnOff();
}

void GoldChest::HideChest() {
  // This also silences the exit handler, so a player who walks off during the half second does not
  // restart the closing animation.
  taken_ = true;
  smokeParticle->Play();
  chest_animator->Play(GlobalAnimIDs::GetAnimIDChestClose);
  StartRoutine(DelayHideChest());
  // A hidden chest runs no routines, so the hub counts for it.
  DontDestroyGameManager::instance->StartRoutine(RespawnChestCD());
}

void GoldChest::SpawnChest() {
  taken_ = false;
  object().SetActive(true);
  smokeParticle->Play();
}

// A chest that is streamed out with its island hears no exit.
void GoldChest::OnDisable() {
  // The popup is shared, so a chest closes it only while the offer is its own. Otherwise, hiding
  // one island would shut the offer of a chest elsewhere.
  if (chest_popup && chest_popup->currentGoldChest == this) chest_popup->TurnOff();
}

Routine GoldChest::DelayHideChest() {
  co_await Seconds(kVanishSeconds);
  object().SetActive(false);
}

Routine GoldChest::RespawnChestCD() {
  // The wait runs on the hub and can outlast the chest. The reference is taken before it and
  // tested after it, so a chest destroyed meanwhile is left alone.
  const Ref<GoldChest> chest = this;
  co_await Seconds(kRespawnSeconds);
  if (chest) chest->SpawnChest();
}

void ChestPopup::TurnOn(const Vec3& spawn_pos) {
  object().SetActive(true);
  transform().SetLocalPosition(spawn_pos);
}

void ChestPopup::YesPress() {
  // The press itself pays nothing. Gold, hiding and closing wait together in the callback.
  OfferReward(*this, GlobalAdsPlaceName::Reward_CosmeticBuy, [this] {
    playerGoldManager->AddPlayerGold(kReward, GoldChangeReason::open_ads_chest);
    currentGoldChest->HideChest();
    TurnOff();
  });
}

void ChestPopup::OnLateFrame() {
  if (const Transform* camera = GlobalVariables::mainCameraTransform()) {
    // Turns along the camera's view direction, not towards its position, which keeps the panel
    // parallel to the screen.
    transform().SetRotation(LookRotation(camera->forward()));
  }
}

}  // namespace isles
