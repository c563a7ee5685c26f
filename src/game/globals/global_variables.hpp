#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/layer.hpp"

namespace isles {

class Camera;
class NavAgent;
class ThirdPersonOrbitCam;
class Transform;

// The constants, per-frame values and small functions that the whole game shares.
struct GlobalVariables {
  // Seconds from an enemy's removal to its return.
  static constexpr float delayRespawnTime = 5.0F;
  static constexpr float delayBossRespawnTime = 60.0F;
  // Where a damage stream strikes a person, from the feet.
  static constexpr Vec3 off_set_hit_pos_human{0.0F, 1.0F, 0.0F};
  // The least that the bar of a living entity shows.
  static constexpr float min_hp_slider_value = 0.11F;

  static constexpr std::string_view Tag_Player = "Player";
  static constexpr std::string_view Tag_Enemy = "Enemy";
  static constexpr std::string_view Tag_Boat = "Boat";
  static constexpr std::string_view Tag_Ground = "Ground";
  static constexpr std::string_view Tag_Object_Transparent = "PropTransparent";
  static constexpr std::string_view Tag_InteractableObject = "InteractableObject";
  static constexpr std::string_view Empty_Item_Unique_ID = "empty_slot_item";

  // The key of the next see-through prop.
  static inline int unique_transparent_key = 0;
  // Game seconds, kept up by `UpdateTimedeltatime`.
  static inline float deltaTime = 0.0F;
  static inline float fixed_deltaTime = 0.0F;
  // Empty until the orbit camera starts.
  static inline Ref<Camera> mainCamera;
  static inline Ref<ThirdPersonOrbitCam> thirdPersonCamera;
  static Transform* mainCameraTransform();
  // A stick's push as a direction over the ground, as the main camera sees it.
  static Vec3 AlongView(float horizontal, float vertical);

  // Random, both ends included.
  static int CalculateEXPReceive(int min_exp, int max_exp);
  static int CalculateGoldReceive(int min_gold, int max_gold);
  static float AttackSpeedToAnimationSpeed(float attack_speed) { return 1.0F / attack_speed; }
  // 1 when `player` is to the right of `target` on the screen, else 0; -1 if that cannot be told.
  static int CompareLeftRight(const Vec3& player, const Vec3& target);
  static constexpr bool IsLayerInLayerMask(int layer, LayerMask mask) {
    return InMask(layer & (kLayerCount - 1), mask);
  }
  // 1234567 gives "1.234.567".
  static std::string FormatNumberWithCommas(int number);
  // Into [0, 360): the remainder, exact for any size, and a turn more when it is negative. A
  // remainder so small below 0 that it rounds up to a whole turn is 0; no angle stays no angle.
  static float NormalizeAngle(float angle) {
    const float remainder = std::fmod(angle, 360.0F);
    const float turned = remainder < 0.0F ? remainder + 360.0F : remainder;
    return turned == 360.0F ? 0.0F : turned;
  }
  // Whether the short way from `angle1` to `angle2` is the positive one.
  static bool CheckIsLeft(float angle1, float angle2);
  // Whether a complete path leads there.
  static bool IsDestinationReachable(NavAgent& agent, const Vec3& destination);
};

// Too short to be a direction; also how effects say "no position given".
inline bool IsAlmostZero(const Vec3& v) { return LengthSquared(v) < 1e-10F; }

}  // namespace isles
