#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/tween/ease.hpp"

namespace isles {

class Object;
struct TweenState;

namespace ui {
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace ui

// A handle to a value that changes over time:
//
//   tween::LocalX(panel, 610.0F, 0.35F).SetEase(Ease::kInQuart).OnComplete([this] { Rest(); });
//
// A tween first moves in the tween phase of the frame that made it, from whatever value it finds
// once its delay is over. It goes on while its target is hidden and ends when that is destroyed.
// Of two on one value, the newer wins. Once it has ended, the handle does nothing.
class Tween {
 public:
  enum class Loop { kRestart, kBackAndForth };
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  // `kOutQuad` at first.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int passes, Loop loop) const;
  // Whether it ignores the time scale.
  Tween SetRealTime(bool real_time = true) const;
  // After each change of the value, after each pass, and after the last pass.
  Tween OnUpdate(std::function<void()> callback) const;
  Tween OnPassComplete(std::function<void()> callback) const;
  Tween OnComplete(std::function<void()> callback) const;

  bool running() const;
  // Stops it where it stands, without completing it.
  void Kill() const;

 private:
  template <typename Field, typename Value>
  Tween Set(Field TweenState::*field, Value&& value) const;

  std::weak_ptr<TweenState> state_;
};

// Tweens that play side by side and are stopped or waited for as one.
class TweenGroup {
 public:
  void Add(Tween tween) { tweens_.push_back(std::move(tween)); }
  bool running() const;
  // Stops them where they stand and empties the group.
  void Kill();

 private:
  std::vector<Tween> tweens_;
};

namespace tween {

// Any value of up to four numbers that belongs to `target`.
Tween Value(Object& target, std::function<Vec4()> get, std::function<void(const Vec4&)> set,
            const Vec4& to, float seconds);

Tween LocalPosition(Object& target, const Vec3& to, float seconds);
Tween LocalX(Object& target, float to, float seconds);
Tween Scale(Object& target, const Vec3& to, float seconds);
// Turns by `degrees` about the local axes, which may be more than a full turn.
Tween RotateBy(Object& target, const Vec3& degrees, float seconds);
Tween AnchoredPosition(ui::RectTransform& target, const Vec2& to, float seconds);
Tween Tint(ui::Graphic& target, const Color& to, float seconds);
Tween Fade(ui::CanvasGroup& target, float to, float seconds);

}  // namespace tween
}  // namespace isles
