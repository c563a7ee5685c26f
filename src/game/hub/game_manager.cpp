/*
 * Runs the hub's start, its ad pacing and its combat clock. A routine ticks once a second and,
 * when the count passes max_time outside combat, sets isCanShowInter and may bring up the popup.
 * That flag is only a permission: ShowInter, called when the backdrop goes away, spends it. A
 * successful ad clears the flag and restarts the count.
 */
#include "game/hub/game_manager.hpp"

#include "game/cheats/creative_build.hpp"
#include "game/combat/feedback/particle_pools.hpp"
#include "game/hud/black_image_click.hpp"
#include "game/loading/ad_places.hpp"
#include "game/loading/ad_triggers.hpp"
#include "game/player/player_character.hpp"
#include "game/save/player_data_manager.hpp"
#include "game/tutorial/tutorial_manager.hpp"
#include "tavrin/ads/ad_manager.hpp"

namespace isles {
namespace {

using tavrin::TavrinAdManager;

constexpr float kPacingTickSeconds = 1.0F;
// How far below the threshold the count is put back, to hold a turn off.
constexpr int kSetbackInCombat = 2;
constexpr int kSetbackAfterCombat = 10;
constexpr float kCombatTickSeconds = 0.1F;

}  // namespace

void DontDestroyGameManager::OnCreate() {
  // The first hub survives scene changes, so a scene that brings another one must drop the
  // newcomer before it touches the sound settings or the ads.
  if (instance) {
    object().Destroy();
    return;
  }
  instance = this;
  object().KeepAcrossScenes();
  RestoreSoundSettings();

  const TavrinAdManager& ads = TavrinAdManager::Instance();
  // Without initialized ads the pacing routine is not started either, so nothing here counts
  // towards an interstitial.
  if (!ads.AdInitialized()) return;
  ads.banner->Show(GlobalAdsPlaceName::Banner_Top);
  if (!adDisabled.Value()) StartRoutine(DelayShowInter());
  isCanShowPopupInter = true;
}

void DontDestroyGameManager::RestoreSoundSettings() {
  const auto settings = PlayerDataManager::ReadData<SettingData>();
  m_toggle->toggle->SetOn(settings.isMusic);
  s_toggle->toggle->SetOn(settings.isSound);
  m_toggle->MyValueChanged();
  s_toggle->MyValueChanged();
}

void DontDestroyGameManager::OnResume() {
  if (adDisabled.Value() || adRemoved.Value() || isLockAppOpen) return;
  ShowAppOpenOverCover(GlobalAdsPlaceName::AppOpen_Pause);
}

Routine DontDestroyGameManager::DelayShowInter() {
  while (true) {
    co_await Seconds(kPacingTickSeconds);
    TickPacing();
  }
}

void DontDestroyGameManager::TickPacing() {
  // With max_time at 59, the count passes it on the 60th tick.
  if (++time_count_inter_ <= max_time) return;
  if (player->isInCombat) {
    // Puts the turn off without losing it: 59 - 2 is 57, so the third tick from now tries again,
    // for as long as the fight lasts.
    time_count_inter_ = max_time - kSetbackInCombat;
    just_in_combat_ = true;
  } else if (just_in_combat_) {
    // Gives a pause after a fight that held up a turn: the count goes back to 49 and the next turn
    // comes 11 ticks later. A fight that ends before a turn falls due causes no such delay.
    time_count_inter_ = max_time - kSetbackAfterCombat;
    just_in_combat_ = false;
  } else {
    // Set even if the popup is held back below, so the next closing of the backdrop can still show
    // the ad.
    isCanShowInter = true;
    const bool screen_open = blackImage->object().active();
    if (isCanShowPopupInter && !screen_open && MayInterrupt()) {
      popup_inter->SetActive(true);
    }
    time_count_inter_ = 0;
  }
}

bool DontDestroyGameManager::MayInterrupt() const {
  if (tutorialManager->isTutorialing()) return false;
  return !CreativeBuild::instance || !CreativeBuild::instance->ad_disable.Value();
}

void DontDestroyGameManager::ShowInter() {
  if (!isCanShowInter || !MayInterrupt()) return;
  // The backdrop also goes down when the game is taken apart, and then there are no ads to ask.
  const TavrinAdManager* ads = TavrinAdManager::TryGetInstance();
  if (ads == nullptr || !ads->live()) return;
  ads->interstitial->Show(GlobalAdsPlaceName::Interstitial, [](const tavrin::AdResult& result) {
    // The result can come after the hub is gone, hence the test of instance. Any result but
    // success leaves the permission set, so a later closing tries again.
    if (instance && result.type == tavrin::AdResultType::Success) instance->RecountInterTime();
  });
}

void DontDestroyGameManager::RecountInterTime() {
  isCanShowInter = false;
  time_count_inter_ = 0;
}

Routine DontDestroyGameManager::CountCombatTime() {
  // The flag is read every 0.1 seconds, so the clock returns to 0 up to one tick after combat
  // ends. If the flag drops and rises again between two ticks, this loop counts on without a
  // restart.
  for (float seconds = 0.0F; is_player_in_combat; seconds += kCombatTickSeconds) {
    elapsed_time = ToInt(seconds);
    co_await Seconds(kCombatTickSeconds);
  }
  elapsed_time = 0;
}

void DontDestroyGameManager::SpawnRespawnEffect(const Vec3& position) {
  uncommonParticlePool->PlayParticleInPool(position, 0);
}

}  // namespace isles
