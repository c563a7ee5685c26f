#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "services/remote_config_client.hpp"
#include "tavrin/events/reference.hpp"

namespace isles::tavrin {

// One remotely set value, of any kind. Keys must be distinct.
class RemoteConfigEntry : public Component {
 public:
  virtual std::string DefaultAsText() const = 0;
  // Assigns the service's value; one that does not convert is only warned of.
  virtual void ApplyData() = 0;

  std::string remoteKey;
};

template <typename T>
class TRemoteConfig final : public RemoteConfigEntry {
 public:
  std::string DefaultAsText() const override;
  void ApplyData() override;

  T defaultValue{};
  Reference<T> reference;
};

using BooleanRemoteConfig = TRemoteConfig<bool>;
using FloatRemoteConfig = TRemoteConfig<float>;
using IntRemoteConfig = TRemoteConfig<int>;
using StringRemoteConfig = TRemoteConfig<std::string>;

// Registers the defaults of the entries on and below its object, fetches once and applies them.
// It does not wait for the activation, so what a run fetches reaches the variables in the next.
class FirebaseRemoteConfigManager final : public Component {
 public:
  void Init();
  void FetchComplete(services::FetchOutcome outcome);
  void ApplyData();

 private:
  template <typename Entry>
  void Collect();
  void Fetch();

  // Bools, then floats, ints and strings.
  std::vector<Ref<RemoteConfigEntry>> entries_;
};

}  // namespace isles::tavrin
