/*
 * Reuses hidden copies of particle effects, so that a hit seldom has to create one. Each pool
 * fills up at its start, hands out the first inactive copy and adds one when all are busy. A copy
 * hides itself when its effect stops, which is all it takes to give it back: the active flag is
 * the only record of use.
 */
#include "game/combat/feedback/particle_pools.hpp"

#include <algorithm>

#include "engine/particles/particle_system.hpp"

namespace isles {
namespace {

template <typename T>
T& AddCopy(const Prefab<T>& prefab, Object& parent, bool active, std::vector<T*>& pool) {
  T& copy = parent.world().Instantiate(prefab, parent);
  // Init hides the copy, so it has to come before SetActive, or a copy wanted at once would be
  // returned hidden.
  copy.Init();
  copy.object().SetActive(active);
  return *pool.emplace_back(&copy);
}

template <typename T>
T* ActivateFreeCopy(const std::vector<T*>& pool) {
  const auto free = std::ranges::find_if(pool, [](T* copy) { return !copy->object().active(); });
  if (free == pool.end()) return nullptr;
  (*free)->object().SetActive(true);
  return *free;
}

}  // namespace

void ParticleObject::Init() {
  // Hiding on stop is what frees the copy; without it the pool would grow with every effect
  // played.
  selfParticle->on_stopped.Add(this, [this] { object().SetActive(false); });
  object().SetActive(false);
}

void HitParticlePool::PlayParticleInPool(const Vec3& target_pos) {
  GetPooledParticle().transform().SetPosition(target_pos);
}

HitParticleObject& HitParticlePool::GetPooledParticle() {
  HitParticleObject* free = ActivateFreeCopy(particlePool_);
  // With ten copies all playing, an eleventh hit creates an eleventh copy, which stays in the
  // pool.
  return free != nullptr ? *free : InstantiateNewToPool(true);
}

void HitParticlePool::OnStart() {
  for (int i = 0; i < poolSize; ++i) InstantiateNewToPool(false);
}

HitParticleObject& HitParticlePool::InstantiateNewToPool(bool isActive) {
  return AddCopy(particleTemplate, object(), isActive, particlePool_);
}

void UncommonParticlePool::PlayParticleInPool(const Vec3& target_pos, int order_template) {
  GetPooledParticle(order_template).transform().SetPosition(target_pos);
}

UncommonParticleObject& UncommonParticlePool::GetPooledParticle(int order_template) {
  // An order without a template throws here, before InstantiateNewToPool uses it unchecked.
  UncommonParticleObject* free = ActivateFreeCopy(particlePool_.at(order_template));
  return free != nullptr ? *free : InstantiateNewToPool(true, order_template);
}

void UncommonParticlePool::OnStart() {
  // OnCreate has already made one empty list for each template, and the copies are added to those.
  for (int order = 0; order < std::ssize(particleTemplate); ++order) {
    for (int i = 0; i < poolSize; ++i) InstantiateNewToPool(false, order);
  }
}

UncommonParticleObject& UncommonParticlePool::InstantiateNewToPool(bool isActive,
                                                                   int order_template) {
  return AddCopy(particleTemplate[order_template], object(), isActive,
                 particlePool_[order_template]);
}

}  // namespace isles
