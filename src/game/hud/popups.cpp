/*
 * Pays out the gold popup and runs the rating prompt from star press to store review. A star
 * button passes its count to `ShowStars`, which stores it for `SubmitPress`; a high enough count
 * starts a routine that waits for the store, records the result and closes the prompt. Both popups
 * work with flags and timers on the shared game manager, so what is set here must be released when
 * the prompt goes away.
 */
#include "game/hud/popups.hpp"

#include "engine/scene/world.hpp"
#include "game/hub/game_manager.hpp"
#include "game/loading/ad_places.hpp"
#include "game/player/player_gold_manager.hpp"
#include "game/save/player_data_manager.hpp"
#include "game/shops/rewarded_ads.hpp"
#include "services/services.hpp"

namespace isles {
namespace {

constexpr int kLeastStarsForReview = 4;

// Holds back the ad on resume while it lives, so that the lock ends however its routine does.
class AppOpenLock {
 public:
  AppOpenLock() { hub_->isLockAppOpen = true; }
  AppOpenLock(const AppOpenLock&) = delete;
  AppOpenLock& operator=(const AppOpenLock&) = delete;
  // The manager may be gone by the time a suspended routine is torn down, hence the check here,
  // while the constructor relies on its being there.
  ~AppOpenLock() {
    if (hub_) hub_->isLockAppOpen = false;
  }

 private:
  Ref<DontDestroyGameManager> hub_ = DontDestroyGameManager::instance;
};

void RememberRated() {
  auto record = PlayerDataManager::ReadData<PlayerData>();
  record.is_rated = true;
  PlayerDataManager::SaveData(record);
  DontDestroyGameManager::instance->isRated = true;
}

}  // namespace

void PopupInter::RewardClick() {
  OfferReward(*this, GlobalAdsPlaceName::Reward_PopupInter, [this] {
    goldManager->AddPlayerGold(kReward, GoldChangeReason::popup_inter_click);
    DontDestroyGameManager::instance->RecountInterTime();
    ClosePopup();
  });
}

// `order` counts from 0, so the third star has order 2 and asks for 3 stars.
void RatingStarButton::ButtonPress() const { ratingManager->ShowStars(order + 1); }

void RatingManager::ShowStars(int count) {
  stars_ = count;
  for (int i = 0; i < kStars; ++i) {
    yellow_stars[i]->object().SetActive(i < count);
    grey_stars[i]->object().SetActive(i >= count);
  }
  later->SetActive(count == 0);
  submit->SetActive(count > 0);
}

void RatingManager::SubmitPress() {
  if (stars_ < kLeastStarsForReview) {
    // One to three stars close the prompt without going to the store. A further press while a
    // review is running does nothing.
    object().SetActive(false);
  } else if (!review_routine_.running()) {
    review_routine_ = StartRoutine(ReviewRoutine());
  }
}

// Gives back what `ReviewRoutine` withholds.
void RatingManager::OnDisable() {
  if (DontDestroyGameManager::instance)
    DontDestroyGameManager::instance->isCanShowPopupInter = true;
}

Routine RatingManager::ReviewRoutine() {
  const AppOpenLock lock;
  DontDestroyGameManager::instance->isCanShowPopupInter = false;
  services::ReviewClient& store = *world().Get<services::Services>().review;

  auto step = store.RequestReviewFlow();
  // The condition reads `step` by reference, so the same `done` also waits for the launch after
  // `step` is reassigned.
  const Until done([&step] { return step->done; });
  co_await done;
  if (step->error == services::ReviewError::kNone) {
    step = store.LaunchReviewFlow(step->info);
    co_await done;
  }
  // A failed request skips the launch and leaves its error in `step`, so the player counts as
  // rated only if both steps succeed. The prompt closes either way.
  if (step->error == services::ReviewError::kNone) RememberRated();
  object().SetActive(false);
}

}  // namespace isles
