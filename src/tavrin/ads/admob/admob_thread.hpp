#pragma once

#include <utility>

#include "engine/scene/world.hpp"
#include "services/services.hpp"
#include "tavrin/common/while_alive.hpp"

namespace isles::tavrin {

inline constexpr const char* kAdmobNetworkName = "AdMob";

inline services::AdmobClient& AdmobClientOf(const Component* component) {
  return *component->world().Get<services::Services>().admob;
}

// Wraps a handler for the AdMob client, which may call it on any thread. The wrapper only posts
// its arguments; the handler runs on the main thread, if `owner` still lives.
template <typename Handler>
auto OnMainThread(const Component* owner, Handler handler) {
  return [client = &AdmobClientOf(owner), work = WhileAlive(owner, std::move(handler))](
             auto... args) { client->RunOnMainThread([work, args...] { work(args...); }); };
}

}  // namespace isles::tavrin
