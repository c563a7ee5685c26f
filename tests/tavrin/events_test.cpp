/*
 * Pins down who hears an event channel and in which order, also when listeners come, go or raise
 * again during a raise. Listeners append letters to one string, so its text is the order of the
 * calls. Raise hands that text over and clears it for the next expectation.
 */
#include <functional>
#include <string>
#include <utility>

#include "support/world_test.hpp"
#include "tavrin/events/builtin_kinds.hpp"
#include "tavrin/events/game_event_listener.hpp"

namespace isles::tavrin {
namespace {

class EventsTest : public WorldTest {
 protected:
  // An untyped listener that writes its letter and then does `also`.
  GameEventListener& Add(
      char letter, std::function<void()> also = [] {}) {
    auto& listener = object_.Add<GameEventListener>(&channel_);
    // The letter is written before `also` runs, so a nested raise appears after it.
    listener.response.Add([this, letter, also] {
      heard_ += letter;
      also();
    });
    return listener;
  }

  std::string Raise(int value = 7) {
    channel_.Raise(value);
    return std::exchange(heard_, {});
  }

  // The listeners leave the channel when the world ends, so it must last longer.
  IntGameEvent& channel_ = world.Get<IntGameEvent>();
  Object& object_ = world.AddRoot("listeners");
  std::string heard_;
};

struct Callbacks {
  void Typed(int value) { *heard += "t" + std::to_string(value); }
  void Untyped() { *heard += "u"; }
  std::string* heard;
};

TEST_F(EventsTest, CallsTypedBeforeUntypedListenersBeforeCallbacksAndTheNewestFirst) {
  Callbacks callbacks{&heard_};
  // Adding the same callback again has no effect: each is heard once below.
  for (int twice = 0; twice < 2; ++twice) {
    channel_.AddListener(Callback<>::Bind<&Callbacks::Untyped>(&callbacks));
    channel_.AddListener(Callback<int>::Bind<&Callbacks::Typed>(&callbacks));
  }
  Add('A');
  Listen(object_, channel_).Add([&](int value) { heard_ += "T" + std::to_string(value); });
  Add('B');
  EXPECT_EQ(Raise(7), "T7BAt7u");

  // Without a value the typed listeners and callbacks are passed over.
  channel_.Raise();
  EXPECT_EQ(std::exchange(heard_, {}), "BAu");

  channel_.RemoveAll();
  // RemoveAll has dropped the untyped ones only.
  EXPECT_EQ(Raise(1), "T1t1");
  channel_.RemoveListener(Callback<int>::Bind<&Callbacks::Typed>(&callbacks));
  object_.SetActive(false);
  EXPECT_EQ(Raise(), "");
}

TEST_F(EventsTest, AHandlerMayRemoveAndAddAnyListenerDuringARaise) {
  GameEventListener& a = Add('A');
  GameEventListener& b = Add('B');
  Add('C');
  // Captured by reference, because the handler needs its own listener before Add has returned it.
  GameEventListener* d = nullptr;
  d = &Add('D', [&] {
    for (GameEventListener* listener : {&a, &b, d}) listener->SetEnabled(false);
    a.SetEnabled(true);
    Add('E');
  });
  // D runs first and B is off before its turn. A has been added anew and E is new, so both wait
  // for the next raise.
  EXPECT_EQ(Raise(), "DC");
  EXPECT_EQ(Raise(), "EAC");
}

TEST_F(EventsTest, ARaiseWithinARaiseKeepsTheOuterOnesPlace) {
  Add('A');
  GameEventListener* b = nullptr;
  b = &Add('B', [&] {
    // Without this the nested raise would call B again without end.
    b->SetEnabled(false);
    channel_.Raise(0);
  });
  Add('C');
  // C and B come from the outer raise, C and A from the inner one, and the last A from the outer
  // one going on.
  EXPECT_EQ(Raise(), "CBCAA");
}

TEST_F(EventsTest, ADisabledListenerIsNotHeardOnTheChannelItWasMovedFrom) {
  GameEventListener& listener = Add('A');
  IntGameEvent other;
  listener.event = &other;
  object_.SetActive(false);
  EXPECT_EQ(Raise(), "");
  object_.SetActive(true);
  EXPECT_EQ(Raise(), "");
  other.Raise(1);
  EXPECT_EQ(std::exchange(heard_, {}), "A");
  // `other` ends before the world does, so the listener has to leave it here.
  object_.SetActive(false);
}

}  // namespace
}  // namespace isles::tavrin
