#pragma once

#include <functional>
#include <vector>

#include "engine/animation/animator_controller.hpp"
#include "engine/animation/animator_hooks.hpp"
#include "engine/animation/rig.hpp"
#include "engine/core/name_hash.hpp"
#include "engine/scene/component.hpp"

namespace isles {

// Plays a controller's states on the objects below its own, which it finds by name. Ids come from
// `HashName`. Deactivation takes it back to the default state and the parameters' first values.
//
// In a cross-fade the new state is entered at once, both are updated, and the old one is left when
// the fade ends. Otherwise the old one is left first.
class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(const AnimatorController& controller) { SetController(controller); }

  const AnimatorController* controller() const { return controller_; }
  // Goes to its default state and keeps the parameters' values. Setting the same one does nothing.
  void SetController(const AnimatorController& controller);

  // A parameter need not be in the controller; one that was never set is false, or 0.
  bool GetBool(int id) const { return GetFloat(id) != 0.0F; }
  float GetFloat(int id) const;
  void SetBool(int id, bool value) { SetFloat(id, value ? 1.0F : 0.0F); }
  void SetFloat(int id, float value);
  // Eases toward `value`, going about two thirds of the way in `damp_seconds`.
  void SetFloat(int id, float value, float damp_seconds, float delta_time);

  // Both start the state from its beginning, even if it is playing. They do nothing while the
  // animator is not live, and only log a warning for a state that the controller lacks.
  void Play(int state_id) { CrossFade(state_id, 0.0F); }
  void CrossFade(int state_id, float seconds);

  // The state that was entered last, or null.
  const AnimatorController::State* state() const { return current_.state; }
  // How many of its lengths that state has played.
  float state_time() const { return current_.time; }

  // Whether the travel of the controller's root motion bone moves the object.
  bool apply_root_motion = false;
  // Takes that travel, in the world, in place of the transform: to pass it to a mover, say.
  std::function<void(const Vec3&)> move_by;
  // Plays on while the time scale is 0.
  bool real_time = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimationSystem;
  using State = AnimatorController::State;
  using Motion = AnimatorController::Motion;

  struct Playback {
    const State* state = nullptr;
    float time = 0.0F;
  };

  // The two motions of a state that its blend parameter lies between.
  struct Mix {
    const Motion& low;
    const Motion& high;
    float weight;
  };

  struct Parameter {
    int id;
    float value;
  };

  void Advance(float seconds);
  void Begin();
  void Enter(const State& state, float fade_seconds);
  void Leave(Playback& playback);
  void RunHooks(const State* state, StateHook::Function StateHook::*which);
  void TakeTransition();
  bool Allows(const AnimatorController::Transition& transition) const;
  Mix MixOf(const State& state) const;
  // Returns the root motion over that time.
  Vec3 MoveOn(Playback& playback, float seconds) const;
  void Sample(const Playback& playback, Pose& pose);
  void ShowPose();
  void AddMissingParameters();

  const AnimatorController* controller_ = nullptr;
  std::vector<Parameter> parameters_;
  Rig rig_;

  Playback current_;
  // A fade starts from the state before while that plays on, else from `faded_from_`.
  Playback previous_;
  float fade_seconds_ = 0.0F;
  float fade_elapsed_ = 0.0F;

  Pose shown_;
  Pose faded_from_;
  Pose scratch_;
};

}  // namespace isles
