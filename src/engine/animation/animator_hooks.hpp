#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace isles {

class Animator;

// Code that a controller puts on a state by name. Any of the three may be empty.
struct StateHook {
  using Function = std::function<void(Animator&)>;

  Function on_enter;
  // In each frame in which the state plays, fading out included.
  Function on_update;
  Function on_exit;
};

// The system that knows the state hooks. They are registered before any controller is loaded.
class AnimatorHooks {
 public:
  void Register(std::string name, StateHook hook) { hooks_[std::move(name)] = std::move(hook); }

  const StateHook* Find(std::string_view name) const {
    const auto found = hooks_.find(name);
    return found != hooks_.end() ? &found->second : nullptr;
  }

 private:
  std::map<std::string, StateHook, std::less<>> hooks_;
};

}  // namespace isles
