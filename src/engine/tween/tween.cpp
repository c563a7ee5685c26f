/*
 * Moves values over time in the world's tween phase. `tween::Value` fills a `TweenState` and gives
 * it to `Tweens`, which owns it, while a `Tween` holds a weak pointer and so does nothing once the
 * state is erased. Each frame `Update` hands the elapsed seconds to `Advance`, which waits out the
 * delay, reads the start value, sets the new one and closes passes. Ending is only a flag during
 * the loop and erasing comes after it, so callbacks may kill or start tweens.
 */
#include "engine/tween/tween.hpp"

#include <algorithm>
#include <optional>

#include "engine/scene/world.hpp"

namespace isles {

struct TweenState {
  Ref<Object> target;
  std::function<Vec4()> get;
  std::function<void(const Vec4&)> set;
  Vec4 to{0.0F};
  float duration = 0.0F;

  Ease ease = Ease::kOutQuad;
  float delay = 0.0F;
  int passes = 1;
  Tween::Loop loop = Tween::Loop::kRestart;
  bool real_time = false;
  std::function<void()> on_update;
  std::function<void()> on_pass_complete;
  std::function<void()> on_complete;

  // Empty until the delay is over, which is how `Advance` tells a waiting tween from a moving one.
  std::optional<Vec4> from;
  // Since the start of this pass; before the first, since the tween was made.
  float elapsed = 0.0F;
  int passes_done = 0;
  bool ended = false;
};

namespace {

// Frame times that should sum to a duration fall short of it by rounding.
constexpr float kTimeTolerance = 1e-5F;

void Call(const std::function<void()>& callback) {
  if (callback) callback();
}

void Show(const TweenState& tween, float progress) {
  const bool backward = tween.loop == Tween::Loop::kBackAndForth && tween.passes_done % 2 == 1;
  // A backward pass mirrors the time before easing, so it retraces the same curve: a quarter into
  // it, `t` is 0.75.
  const float t = backward ? 1.0F - progress : progress;
  // The end is set as given, since adding the difference to the start could miss it by rounding.
  tween.set(t >= 1.0F ? tween.to : *tween.from + (tween.to - *tween.from) * Eased(tween.ease, t));
  Call(tween.on_update);
}

void Advance(TweenState& tween, float seconds) {
  tween.elapsed += seconds;
  if (!tween.from) {
    if (tween.elapsed < tween.delay) return;
    // Time beyond the delay counts towards the first pass: 0.12 s after a delay of 0.1 s starts it
    // at 0.02 s.
    tween.elapsed -= tween.delay;
    tween.from = tween.get();
  }
  // A duration of zero fails this test and goes straight to the end, so the division below never
  // sees it.
  if (tween.elapsed + kTimeTolerance < tween.duration) {
    Show(tween, tween.elapsed / tween.duration);
    return;
  }
  Show(tween, 1.0F);
  // The setter or the update callback may have killed the tween, and then no completion is
  // reported.
  if (tween.ended) return;
  // The surplus goes to the next pass. The tolerance can close a pass slightly early, which would
  // leave a negative rest.
  tween.elapsed = std::max(tween.elapsed - tween.duration, 0.0F);
  // `kForever` is -1, which the rising count does not meet.
  const bool completed = ++tween.passes_done == tween.passes;
  // Set before the callbacks, so that `running()` is already false in them. The local copy still
  // decides about `on_complete`, even if the pass callback kills the tween.
  tween.ended = completed;
  Call(tween.on_pass_complete);
  if (completed) Call(tween.on_complete);
}

// The system that owns the tweens.
class Tweens {
 public:
  explicit Tweens(World& world) {
    world.Schedule(Phase::kTweens, [this, &clock = world.clock()](float) { Update(clock); });
  }

  Tween Add(TweenState state) {
    // Appending makes the newer of two tweens on one value run later in the frame, so its value
    // stays.
    return Tween(tweens_.emplace_back(std::make_shared<TweenState>(std::move(state))));
  }

 private:
  // Those that a callback starts wait for the next frame.
  void Update(const Clock& clock) {
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
      // This refers to the state, not to the vector's slot, and stays good when a callback's new
      // tween makes the vector grow.
      TweenState& tween = *tweens_[i];
      const float seconds = tween.real_time ? clock.real_delta_time() : clock.delta_time();
      // Checked ahead of `Advance`, because the getter and setter may refer to the destroyed
      // target.
      if (!tween.target) tween.ended = true;
      if (!tween.ended && seconds > 0.0F) Advance(tween, seconds);
    }
    std::erase_if(tweens_, [](const auto& tween) { return tween->ended; });
  }

  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace

template <typename Field, typename Value>
Tween Tween::Set(Field TweenState::*field, Value&& value) const {
  if (const auto state = state_.lock()) (*state).*field = std::forward<Value>(value);
  return *this;
}

Tween Tween::SetEase(Ease ease) const { return Set(&TweenState::ease, ease); }

Tween Tween::SetDelay(float seconds) const { return Set(&TweenState::delay, seconds); }

Tween Tween::SetLoops(int passes, Loop loop) const {
  return Set(&TweenState::passes, passes).Set(&TweenState::loop, loop);
}

Tween Tween::SetRealTime(bool real_time) const { return Set(&TweenState::real_time, real_time); }

Tween Tween::OnUpdate(std::function<void()> callback) const {
  return Set(&TweenState::on_update, std::move(callback));
}

Tween Tween::OnPassComplete(std::function<void()> callback) const {
  return Set(&TweenState::on_pass_complete, std::move(callback));
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  return Set(&TweenState::on_complete, std::move(callback));
}

bool Tween::running() const {
  const auto state = state_.lock();
  // The target is asked too, as it may be gone before the next `Update` marks the tween as ended.
  return state && !state->ended && state->target;
}

void Tween::Kill() const { Set(&TweenState::ended, true); }

bool TweenGroup::running() const { return std::ranges::any_of(tweens_, &Tween::running); }

void TweenGroup::Kill() {
  for (const Tween& tween : tweens_) tween.Kill();
  tweens_.clear();
}

Tween tween::Value(Object& target, std::function<Vec4()> get, std::function<void(const Vec4&)> set,
                   const Vec4& to, float seconds) {
  TweenState state;
  state.target = &target;
  state.get = std::move(get);
  state.set = std::move(set);
  state.to = to;
  state.duration = seconds;
  return target.world().Get<Tweens>().Add(std::move(state));
}

}  // namespace isles
