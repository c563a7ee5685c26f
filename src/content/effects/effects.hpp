#pragma once

#include <string>

#include "engine/core/math.hpp"
#include "engine/scene/world.hpp"

// Dresses characters and fights. docs/content.md lists the effects by name.
namespace isles {

class DontDestroyGameManager;
class ParentDamageDisplayController;
class SwordTrailActive;
class UncommonParticleObject;

// Builds the effect of that name, for a skill or a pool.
Prefab<UncommonParticleObject> EffectTemplate(std::string name);
// Gives the hub its pools of hit sparks and respawn effects.
void BuildParticlePools(DontDestroyGameManager& hub);

enum class Victim { kEnemy, kPlayer };

// The numbers of a health bar, thrown from `origin` in `bar`, which is on a canvas. They are
// `font_size` canvas units high and fly about twice as far.
ParentDamageDisplayController& AddDamageNumbers(Object& bar, Vec2 origin, float font_size,
                                                Victim victim);

// The ribbons of a blade that runs `length` metres along its object's +z.
SwordTrailActive& AddSwordTrail(Object& blade, Object& wielder, float length, const Color& tint);

// The shadow of whoever stands at `feet`; 0.65 suits a person.
void AddShadow(Object& feet, float radius);

}  // namespace isles
