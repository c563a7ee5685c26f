#pragma once

#include <functional>
#include <memory>

#include "services/local/card_stage.hpp"

namespace isles::services {

class ServiceLoop;

// How the placeholder ads behave. It may be changed while the game runs.
struct AdConditions {
  bool fill = true;     // False: every load finds no ad.
  bool display = true;  // False: every full-screen ad fails to display.
  double revenue = 0.0;
};

// What the two local ad networks share: where their ads come from and how they are shown. It
// answers on the main thread, never from within the call that asked.
class LocalAdServer {
 public:
  static constexpr float kStartSeconds = 0.1F;
  static constexpr float kLoadSeconds = 0.3F;

  // A showing ends in `failed`, or goes `paid`, perhaps `rewarded`, and `closed`.
  struct Showing {
    std::function<void(double revenue)> paid;
    std::function<void()> rewarded;
    std::function<void()> closed;
    std::function<void()> failed;
  };

  LocalAdServer(ServiceLoop& loop, CardStage& stage) : loop_(loop), stage_(stage) {}

  void Load(std::function<void(bool filled)> done);
  void Present(Card card, Showing showing);

  ServiceLoop& loop() { return loop_; }
  CardStage& stage() { return stage_; }

  AdConditions conditions;

 private:
  ServiceLoop& loop_;
  CardStage& stage_;
};

// An ad that shares the screen with the game. It is seen while it is both loaded and shown.
class LocalAdView {
 public:
  struct Events {
    std::function<void(bool filled)> load_ended;
    std::function<void(double revenue)> paid;
  };

  // `anchor` is its place on the screen, from (0, 0) at the bottom left to (1, 1).
  LocalAdView(LocalAdServer& server, Strip strip, glm::vec2 anchor, Events events);

  void Load();
  void SetShown(bool shown);
  // Loads anew every `seconds` for as long as the view lives.
  void RefreshEvery(float seconds);

 private:
  void Redraw();

  LocalAdServer& server_;
  std::unique_ptr<StripView> strip_;
  Events events_;
  bool loaded_ = false;
  bool shown_ = false;
  bool paid_ = false;
  // Work that is still on the agenda when the view goes finds this expired.
  std::shared_ptr<LocalAdView*> self_ = std::make_shared<LocalAdView*>(this);
};

}  // namespace isles::services
