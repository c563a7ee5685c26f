#pragma once

#include <string>

#include "tavrin/common/type_name.hpp"
#include "tavrin/events/callback.hpp"
#include "tavrin/events/subscriber_list.hpp"

namespace isles::tavrin {

// Hears a channel: `IGameEventListener<>` any channel, `IGameEventListener<T>` a typed one.
template <typename... Payload>
class IGameEventListener {
 public:
  virtual ~IGameEventListener() = default;
  virtual void OnEventRaised(const Payload&... value) = 0;
};

// A channel without a payload, and the base of typed channels and of variables. Channels live for
// the whole run; raisers and listeners point to them and never know each other.
class GameEventBase {
 public:
  GameEventBase() = default;
  GameEventBase(const GameEventBase&) = delete;
  GameEventBase& operator=(const GameEventBase&) = delete;
  virtual ~GameEventBase() = default;

  // Calls the untyped listeners, then the untyped callbacks, the last registered first.
  void Raise() {
    CallListeners();
    CallActions();
  }

  void AddListener(IGameEventListener<>* listener) { listeners_.Add(listener); }
  void RemoveListener(IGameEventListener<>* listener) { listeners_.Remove(listener); }
  void AddListener(const Callback<>& action) { actions_.Add(action); }
  void RemoveListener(const Callback<>& action) { actions_.Remove(action); }

  // Forgets the untyped listeners and callbacks; typed ones stay.
  virtual void RemoveAll() {
    listeners_.Clear();
    actions_.Clear();
  }

 protected:
  void CallListeners() {
    listeners_.ForEach([](IGameEventListener<>* listener) { listener->OnEventRaised(); });
  }
  void CallActions() {
    actions_.ForEach([](const Callback<>& action) { action(); });
  }

 private:
  SubscriberList<IGameEventListener<>*> listeners_;
  SubscriberList<Callback<>> actions_;
};

class GameEvent final : public GameEventBase {};

// A channel that carries a `T`.
template <typename T>
class TypedGameEvent final : public GameEventBase {
 public:
  using GameEventBase::AddListener;
  using GameEventBase::Raise;
  using GameEventBase::RemoveListener;

  // Calls typed listeners, untyped listeners, typed callbacks and untyped callbacks, in turn.
  void Raise(const T& value) {
    typed_listeners_.ForEach(
        [&](IGameEventListener<T>* listener) { listener->OnEventRaised(value); });
    CallListeners();
    typed_actions_.ForEach([&](const Callback<T>& action) { action(value); });
    CallActions();
  }

  void AddListener(IGameEventListener<T>* listener) { typed_listeners_.Add(listener); }
  void RemoveListener(IGameEventListener<T>* listener) { typed_listeners_.Remove(listener); }
  void AddListener(const Callback<T>& action) { typed_actions_.Add(action); }
  void RemoveListener(const Callback<T>& action) { typed_actions_.Remove(action); }

  std::string ToString() const { return "GameEventBase<" + TypeName(typeid(T)) + ">"; }

 private:
  SubscriberList<IGameEventListener<T>*> typed_listeners_;
  SubscriberList<Callback<T>> typed_actions_;
};

}  // namespace isles::tavrin
