#pragma once

#include <array>

#include "engine/scene/component.hpp"

// The two popups that come unasked.
namespace isles {

class PlayerGoldManager;
class RatingManager;

// Offers gold for a rewarded video, in place of the interstitial that is due.
class PopupInter final : public Component {
 public:
  static constexpr int kReward = 1000;

  PlayerGoldManager* goldManager = nullptr;

  // It stays open unless the reward is earned.
  void RewardClick();
  void ClosePopup() { object().SetActive(false); }
};

// One star of the rating prompt, which has a grey and a yellow one for each `order`.
class RatingStarButton final : public Component {
 public:
  RatingManager* ratingManager = nullptr;
  int order = 0;

  void ButtonPress() const;
};

// Asks for one to five stars, and passes four or five on to the store's own review. It sits on the
// prompt's object.
class RatingManager final : public Component {
 public:
  static constexpr int kStars = 5;

  std::array<RatingStarButton*, kStars> grey_stars{};
  std::array<RatingStarButton*, kStars> yellow_stars{};
  // The first gives way to the second once a star has been pressed.
  Object* later = nullptr;
  Object* submit = nullptr;

  void ShowStars(int count);
  void SubmitPress();
  void LaterPress() { object().SetActive(false); }

 private:
  void OnEnable() override { ShowStars(0); }
  void OnDisable() override;
  Routine ReviewRoutine();

  int stars_ = 0;
  RoutineHandle review_routine_;
};

}  // namespace isles
