/*
 * Registers named reactions that animator states can carry: setting flags, switching root motion
 * and going to idle. The two factories return functions that run later, when a state is entered or
 * left, so these hold their values by copy.
 */
#include "game/locomotion/state_hooks.hpp"

#include "engine/animation/animator.hpp"
#include "game/globals/global_anim_ids.hpp"

namespace isles {
namespace {

constexpr float kWalkingSpeed = 0.01F;

StateHook::Function SetsBool(int id, bool value) {
  return [id, value](Animator& animator) { animator.SetBool(id, value); };
}

StateHook::Function SetsRootMotion(bool applied) {
  return [applied](Animator& animator) { animator.apply_root_motion = applied; };
}

void IdleOnceWalking(Animator& animator) {
  if (animator.GetFloat(GlobalAnimIDs::GetParamIDSpeed) > kWalkingSpeed) {
    animator.Play(GlobalAnimIDs::GetAnimIDIdle);
  }
}

}  // namespace

void RegisterLocomotionHooks(AnimatorHooks& hooks) {
  constexpr int kInWater = GlobalAnimIDs::GetParamIDIsPlayingInWaterAnimator;
  constexpr int kKickDone = GlobalAnimIDs::GetParamIDIsDoneRollKick;
  hooks.Register("InWaterAnimationEnter", {.on_enter = SetsBool(kInWater, true)});
  // Both water hooks act on entry; this one clears the flag when its own state begins.
  hooks.Register("InWaterAnimationExit", {.on_enter = SetsBool(kInWater, false)});
  hooks.Register("JumpToIdle", {.on_update = IdleOnceWalking});
  hooks.Register("RollKickAnimation",
                 {.on_enter = SetsBool(kKickDone, false), .on_exit = SetsBool(kKickDone, true)});
  hooks.Register("TurnOffRootMotion", {.on_enter = SetsRootMotion(false)});
  // Acts on leaving, so root motion stays as it was while the state plays and comes on afterwards.
  hooks.Register("TurnOnRootMotion", {.on_exit = SetsRootMotion(true)});
}

}  // namespace isles
