#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/world.hpp"

namespace isles {

class ParticleSystem;

// An effect that plays when its object is activated.
class ParticleObject : public Component {
 public:
  ParticleSystem* selfParticle = nullptr;

  // Hides it, and has it hide itself again whenever its effect has played out.
  void Init();
};

class HitParticleObject final : public ParticleObject {};
// Also the effect of a skill.
class UncommonParticleObject final : public ParticleObject {};

// The sparks of every damaging contact. A copy is free while it is hidden; the pool grows when none
// is, and never shrinks.
class HitParticlePool final : public Component {
 public:
  Prefab<HitParticleObject> particleTemplate;
  int poolSize = 10;

  void PlayParticleInPool(const Vec3& target_pos);
  // Already playing.
  HitParticleObject& GetPooledParticle();

 private:
  void OnStart() override;
  HitParticleObject& InstantiateNewToPool(bool isActive);

  std::vector<HitParticleObject*> particlePool_;
};

// The same for several rarer effects, each with copies of its own.
class UncommonParticlePool final : public Component {
 public:
  std::vector<Prefab<UncommonParticleObject>> particleTemplate;
  // For each template.
  int poolSize = 10;

  void PlayParticleInPool(const Vec3& target_pos, int order_template);
  UncommonParticleObject& GetPooledParticle(int order_template);

 private:
  void OnCreate() override { particlePool_.resize(particleTemplate.size()); }
  void OnStart() override;
  UncommonParticleObject& InstantiateNewToPool(bool isActive, int order_template);

  std::vector<std::vector<UncommonParticleObject*>> particlePool_;
};

}  // namespace isles
