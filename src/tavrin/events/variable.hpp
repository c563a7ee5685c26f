#pragma once

#include <any>
#include <concepts>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/handlers.hpp"
#include "engine/core/log.hpp"
#include "tavrin/events/builtin_kinds.hpp"
#include "tavrin/events/game_event.hpp"
#include "tavrin/events/persistent.hpp"

namespace isles::tavrin {

// A variable of any kind. It is also a channel, raised by every assignment.
class BaseVariable : public GameEventBase, public Persistent {
 public:
  virtual const std::type_info& Type() const = 0;
  virtual std::any BaseValue() const = 0;
  // Like an assignment, but never saves. The value must be of the variable's type.
  virtual void SetBaseValue(const std::any& value) = 0;
};

// One value that many components share, and that may keep itself in the save file.
template <typename T>
class Variable final : public BaseVariable {
 public:
  static constexpr bool kClampable =
      std::is_arithmetic_v<T> && !std::same_as<T, bool> && !std::same_as<T, char32_t>;

  // How a variable is authored.
  struct Spec {
    std::string name;
    T value{};
    bool readOnly = false;
    bool raiseWarning = true;
    bool isClamped = false;
    T minClampedValue{};
    T maxClampedValue{};
    bool saveLoadAllow = false;
    std::string saveLoadKey;
    T saveLoadDefaultValue{};
  };

  explicit Variable(Spec spec = {}) : spec_(std::move(spec)), value_(spec_.value) {}

  const T& Value() const { return value_; }
  operator const T&() const { return value_; }  // NOLINT(google-explicit-constructor)

  // Stores what `SetValue` makes of `value`, saves a change if allowed, and raises the channel
  // whether or not anything changed.
  void Assign(const T& value) {
    const T old = value_;
    value_ = SetValue(value);
    if (Differ(old, value_) && SaveLoadAllow()) Save();
    Raise();
  }

  // The value that an assignment would store. If that is a change, `on_change` hears of it now,
  // while the variable still reads the old value.
  T SetValue(const T& value) {
    if (ReadOnly()) {
      if (spec_.raiseWarning) {
        log::Warning("Tried to set value on {}, but value is readonly!", spec_.name);
      }
      return value_;
    }
    T accepted = IsClamped() ? ClampValue(value) : value;
    if (Differ(value_, accepted)) on_change.Invoke(accepted);
    return accepted;
  }

  T ClampValue(const T& value) const {
    if constexpr (kClampable) {
      if (value < MinClampValue()) return MinClampValue();
      if (value > MaxClampValue()) return MaxClampValue();
    }
    return value;
  }

  T MinClampValue() const { return kClampable ? spec_.minClampedValue : T{}; }
  T MaxClampValue() const { return kClampable ? spec_.maxClampedValue : T{}; }
  bool IsClamped() const { return spec_.isClamped; }
  bool ReadOnly() const { return spec_.readOnly || std::same_as<T, SceneInfo>; }
  std::string ToString() const { return fmt::format("{}", value_); }

  const std::type_info& Type() const override { return typeid(T); }
  std::any BaseValue() const override { return value_; }
  void SetBaseValue(const std::any& value) override {
    value_ = SetValue(std::any_cast<const T&>(value));
    Raise();
  }

  bool SaveLoadAllow() const override { return spec_.saveLoadAllow; }
  void Save() const override { SaveEntry(spec_.saveLoadKey, value_); }
  void Load() override { value_ = LoadEntry(spec_.saveLoadKey, spec_.saveLoadDefaultValue); }

  void RemoveAll() override {
    BaseVariable::RemoveAll();
    on_change.Clear();
  }

  Handlers<const T&> on_change;

 private:
  // Records that cannot be compared are a change every time.
  static bool Differ([[maybe_unused]] const T& a, [[maybe_unused]] const T& b) {
    if constexpr (std::equality_comparable<T>) {
      return a != b;
    } else {
      return true;
    }
  }

  Spec spec_;
  T value_;
};

}  // namespace isles::tavrin
