#pragma once

namespace isles::tavrin {

// A member function bound to its object. Unlike std::function it can be compared, so a channel
// can refuse a second registration and find the one to remove. The object must remove its
// callbacks before it goes.
template <typename... Args>
class Callback {
 public:
  Callback() = default;

  template <auto Method, typename Target>
  static Callback Bind(Target* target) {
    return Callback(target, [](void* self, const Args&... args) {
      (static_cast<Target*>(self)->*Method)(args...);
    });
  }

  void operator()(const Args&... args) const { function_(target_, args...); }
  bool operator==(const Callback&) const = default;

 private:
  using Function = void (*)(void*, const Args&...);

  Callback(void* target, Function function) : target_(target), function_(function) {}

  void* target_ = nullptr;
  Function function_ = nullptr;
};

}  // namespace isles::tavrin
