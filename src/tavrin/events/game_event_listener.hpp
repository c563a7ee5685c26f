#pragma once

#include "engine/core/handlers.hpp"
#include "engine/scene/component.hpp"
#include "tavrin/events/game_event.hpp"

namespace isles::tavrin {

template <typename... Payload>
struct ChannelOf {
  using Type = GameEventBase;
};
template <typename Payload>
struct ChannelOf<Payload> {
  using Type = TypedGameEvent<Payload>;
};

// Forwards every raise of `event` to `response`, for as long as it is enabled.
template <typename... Payload>
class BaseGameEventListener final : public Component, public IGameEventListener<Payload...> {
 public:
  using Channel = typename ChannelOf<Payload...>::Type;

  explicit BaseGameEventListener(Channel* channel = nullptr) : event(channel) {}

  void OnEventRaised(const Payload&... value) override { response.Invoke(value...); }

  // A change takes effect when the listener is next enabled.
  Channel* event;
  Handlers<const Payload&...> response;

 private:
  void OnEnable() override {
    registered_with_ = event;
    if (registered_with_ != nullptr) registered_with_->AddListener(this);
  }
  void OnDisable() override {
    if (registered_with_ != nullptr) registered_with_->RemoveListener(this);
  }

  Channel* registered_with_ = nullptr;
};

// Hears any channel or variable, without its value.
using GameEventListener = BaseGameEventListener<>;

// Gives `object` a listener to `channel` and returns its response, for the handlers to be added.
inline Handlers<>& Listen(Object& object, GameEventBase& channel) {
  return object.Add<GameEventListener>(&channel).response;
}
template <typename T>
Handlers<const T&>& Listen(Object& object, TypedGameEvent<T>& channel) {
  return object.Add<BaseGameEventListener<T>>(&channel).response;
}

}  // namespace isles::tavrin
