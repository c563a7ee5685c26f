/*
 * Plays a controller's states and turns them into poses and root motion. In each animation phase,
 * AnimationSystem calls Advance on every enabled animator: it takes a transition, runs the update
 * hooks, moves the playbacks on, shows the blended pose and passes on the travel. `current_` is
 * the state in play and `previous_` the one that is fading out, and a null state means that the
 * slot is empty. Enter and Leave change the slots and run the enter and exit hooks. A hook can
 * call back into the animator or disable it, so a slot has to be tested again after hooks have
 * run.
 */
#include "engine/animation/animator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/scene/roster.hpp"
#include "engine/scene/world.hpp"

namespace isles {

class AnimationSystem {
 public:
  explicit AnimationSystem(World& world) {
    // The scheduled function keeps `this`, so the system must stay at its address for as long as
    // the world runs the phase.
    world.Schedule(Phase::kAnimation, [this, &clock = world.clock()](float seconds) {
      animators.ForEach([&](Animator& animator) {
        animator.Advance(animator.real_time ? clock.real_delta_time() : seconds);
      });
    });
  }

  Roster<Animator> animators;
};

namespace {

// A clip with a single key still has to take some time.
constexpr float kShortestStateSeconds = 0.001F;

// A time of 2.3 gives 0.3 in a loop, and 1 otherwise, which holds the last pose.
float PhaseOf(float time, bool loop) { return loop ? Repeat(time, 1.0F) : Clamp01(time); }

// Where the root has got to after `time` lengths of the motion.
Vec3 RootAt(const AnimatorController::Motion& motion, float time, bool loop) {
  if (motion.root_motion == nullptr) return Vec3(0.0F);
  const auto at = [&motion](float phase) {
    return Flat(SampleChannel(*motion.root_motion, phase * motion.clip_seconds));
  };
  // A loop adds its full stride for each finished round. With a stride of 2, a time of 2.25 gives
  // the spot at phase 0.25 plus 4, so the difference between two times stays right across the
  // wrap.
  return at(PhaseOf(time, loop)) + (at(1.0F) - at(0.0F)) * (loop ? std::floor(time) : 0.0F);
}

}  // namespace

void Animator::SetController(const AnimatorController& controller) {
  if (controller_ == &controller) return;
  // Both states are left before the controller changes, so their exit hooks still see the old one.
  Leave(previous_);
  Leave(current_);
  controller_ = &controller;
  AddMissingParameters();
  if (live()) Begin();
}

void Animator::AddMissingParameters() {
  if (controller_ == nullptr) return;
  for (const AnimatorController::Parameter& parameter : controller_->parameters) {
    // A parameter that is already there keeps its value, even if it was set before the controller
    // came.
    if (std::ranges::count(parameters_, parameter.id, &Parameter::id) > 0) continue;
    parameters_.push_back({parameter.id, parameter.initial});
  }
}

float Animator::GetFloat(int id) const {
  const auto found = std::ranges::find(parameters_, id, &Parameter::id);
  return found != parameters_.end() ? found->value : 0.0F;
}

void Animator::SetFloat(int id, float value) {
  const auto found = std::ranges::find(parameters_, id, &Parameter::id);
  if (found == parameters_.end()) return parameters_.push_back({id, value});
  found->value = value;
}

void Animator::SetFloat(int id, float value, float damp_seconds, float delta_time) {
  // A damping of 0.1 and a step of 0.1 give a share of 0.5. A long step stays below 1, so the
  // value does not overshoot, and the test avoids 0 / 0 when both are 0.
  const float share = damp_seconds > 0.0F ? delta_time / (damp_seconds + delta_time) : 1.0F;
  SetFloat(id, Lerp(GetFloat(id), value, share));
}

void Animator::CrossFade(int state_id, float seconds) {
  if (!live() || controller_ == nullptr) return;
  if (const State* state = controller_->FindState(state_id)) return Enter(*state, seconds);
  log::Warning("{} has no state {} for {}", controller_->name, state_id, object().Path());
}

void Animator::OnEnable() {
  world().Get<AnimationSystem>().animators.Add(*this);
  if (controller_ != nullptr) Begin();
}

void Animator::OnDisable() {
  world().Get<AnimationSystem>().animators.Remove(*this);
  Leave(previous_);
  Leave(current_);
  // The empty pose is what tells Begin to show a pose at once when the object is enabled again.
  shown_.clear();
  // Cleared before the refill, which skips ids that are present and would otherwise keep their old
  // values.
  parameters_.clear();
  AddMissingParameters();
}

void Animator::Begin() {
  rig_.Bind(object(), *controller_);
  Enter(controller_->states[controller_->default_state], 0.0F);
  // Never seen in the pose that it was modelled in, or that it was hidden in.
  if (shown_.empty()) ShowPose();
}

void Animator::Enter(const State& state, float fade_seconds) {
  // A fade that is cut short carries on from the pose on show, not from either of its states.
  const bool plays_on = fade_seconds > 0.0F && fade_elapsed_ >= fade_seconds_;
  Leave(previous_);
  if (!plays_on) Leave(current_);
  previous_ = std::exchange(current_, {&state, 0.0F});
  // Kept as a still picture for when the old state was left. If that state plays on, ShowPose
  // samples it into the same pose and overwrites this copy.
  faded_from_ = shown_;
  // A change without a fade of its own takes the controller's smoothing. If that is 0 too, the new
  // pose shows at full weight straight away.
  fade_seconds_ = fade_seconds > 0.0F ? fade_seconds : controller_->smoothing;
  fade_elapsed_ = 0.0F;
  // Comes last, so that a hook which starts another state finds this one fully entered.
  RunHooks(&state, &StateHook::on_enter);
}

void Animator::Leave(Playback& playback) {
  // The slot is emptied before the hooks run, so a hook that leads back here does not set them off
  // again. Leaving an empty slot does nothing.
  RunHooks(std::exchange(playback.state, nullptr), &StateHook::on_exit);
}

void Animator::RunHooks(const State* state, StateHook::Function StateHook::*which) {
  if (state == nullptr) return;
  for (const StateHook* hook : state->hooks) {
    if (hook->*which) (hook->*which)(*this);
  }
}

void Animator::Advance(float seconds) {
  if (current_.state == nullptr) return;
  TakeTransition();
  RunHooks(previous_.state, &StateHook::on_update);
  RunHooks(current_.state, &StateHook::on_update);
  fade_elapsed_ += seconds;
  // A previous state that remains after this is still within its fade, so the weight used below
  // stays under 1.
  if (fade_elapsed_ >= fade_seconds_) Leave(previous_);
  // A hook may have hidden the object.
  if (current_.state == nullptr) return;

  Vec3 travel = MoveOn(current_, seconds);
  if (previous_.state != nullptr) {
    // A quarter of the way into a fade, the object makes a quarter of the new state's travel and
    // three quarters of the old one's.
    travel = Lerp(MoveOn(previous_, seconds), travel, fade_elapsed_ / fade_seconds_);
  }
  ShowPose();
  if (!apply_root_motion || travel == Vec3(0.0F)) return;
  travel = transform().TransformDirection(travel * transform().scale());
  if (move_by) return move_by(travel);
  transform().Translate(travel);
}

void Animator::TakeTransition() {
  // Takes at most one transition in a step. Those from any state go first, and within a list the
  // first that is allowed wins, so their order is their priority.
  for (const auto* list : {&controller_->any_state, &current_.state->transitions}) {
    for (const AnimatorController::Transition& transition : *list) {
      const State& target = controller_->states[transition.target];
      // Without this, a condition that stays true would restart its target at every step. A
      // state's own transition may still lead back to itself.
      if (list == &controller_->any_state && &target == current_.state) continue;
      if (Allows(transition)) return Enter(target, transition.seconds);
    }
  }
}

bool Animator::Allows(const AnimatorController::Transition& transition) const {
  // `exit_time` counts lengths of the state, as `time` does, so 0.9 waits for nine tenths of the
  // first round. With no conditions, it decides alone.
  return current_.time >= transition.exit_time &&
         std::ranges::all_of(transition.conditions, [this](const auto& condition) {
           const float value = GetFloat(condition.parameter);
           return condition.above ? value > condition.threshold : value < condition.threshold;
         });
}

Animator::Mix Animator::MixOf(const State& state) const {
  const float value = state.blend_parameter ? GetFloat(*state.blend_parameter) : 0.0F;
  // With motions at 0, 2 and 6, a value of 3 lies between the last two at weight 0.25. Below the
  // first or from the last on, one motion plays alone. The list must be ascending and not empty.
  const auto high = std::ranges::upper_bound(state.motions, value, {}, &Motion::blend_value);
  if (high == state.motions.begin()) return {*high, *high, 0.0F};
  const Motion& low = *std::prev(high);
  if (high == state.motions.end()) return {low, low, 0.0F};
  return {low, *high, InverseLerp(low.blend_value, high->blend_value, value)};
}

// Blended clips share one phase, so that a walk and a run put the same foot down together.
Vec3 Animator::MoveOn(Playback& playback, float seconds) const {
  const Mix mix = MixOf(*playback.state);
  // Blends rates, not lengths: halfway between clips of 1 s and 0.5 s at speed 1, the state plays
  // 1.5 lengths a second.
  const float rate =
      Lerp(mix.low.speed / std::max(mix.low.clip_seconds, kShortestStateSeconds),
           mix.high.speed / std::max(mix.high.clip_seconds, kShortestStateSeconds), mix.weight);
  const float before = std::exchange(playback.time, playback.time + seconds * rate);
  const auto travel = [&](const Motion& motion) {
    const bool loop = playback.state->loop;
    return RootAt(motion, playback.time, loop) - RootAt(motion, before, loop);
  };
  return Lerp(travel(mix.low), travel(mix.high), mix.weight);
}

void Animator::Sample(const Playback& playback, Pose& pose) {
  const Mix mix = MixOf(*playback.state);
  const float phase = PhaseOf(playback.time, playback.state->loop);
  rig_.Sample(mix.low, phase * mix.low.clip_seconds, pose);
  if (mix.weight == 0.0F) return;
  rig_.Sample(mix.high, phase * mix.high.clip_seconds, scratch_);
  BlendPose(pose, scratch_, mix.weight);
}

void Animator::ShowPose() {
  if (current_.state == nullptr) return;
  Sample(current_, shown_);
  if (fade_elapsed_ < fade_seconds_) {
    if (previous_.state != nullptr) Sample(previous_, faded_from_);
    // The old pose's weight falls from 1 to 0 over the fade.
    BlendPose(shown_, faded_from_, 1.0F - fade_elapsed_ / fade_seconds_);
  }
  rig_.Apply(shown_);
}

}  // namespace isles
