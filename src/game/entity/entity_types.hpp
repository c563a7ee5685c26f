#pragma once

namespace isles {

// The five stats.
enum class AttributeName { Melee, Defense, Sword, Gun, Fruit };
// The side that a hit comes from.
enum class DamageSide { None, Left, Right };
// How a knockback moves its victim: a slide that dies away, a shove of fixed length, or an arc.
enum class MyForceMode { OldForce, OldImpulse, ParabolForce };
enum class HumanStatus { Stunt };

inline constexpr float kDefaultKnockbackForce = 30.0F;

}  // namespace isles
