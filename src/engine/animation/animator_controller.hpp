#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace isles {

class Assets;
struct AnimationChannel;
struct StateHook;

// An animator's graph, as a JSON asset. Parameters and states are addressed by `HashName`.
//
//   {
//     "clips": "animation/hero.glb",     the model that holds the clips
//     "default": "Idle",
//     "smoothing": 0.06,                 optional: seconds over which a jump in the pose, by `Play`
//                                        or a change of controller, is eased out
//     "root_motion_bone": "root",        optional: its travel over the ground is root motion
//     "parameters": {"Speed": 0.0, "Grounded": true},
//     "any_state": [transition, ...],    optional: tried first, from every state but their target
//     "states": {
//       "Idle": {"blend": "Speed", "loop": true,
//                "clips": [{"at": 0, "clip": "idle"}, {"at": 5, "clip": "run", "speed": 1.2}]},
//       "land": {"clip": "land", "speed": 1, "hooks": ["JumpToIdle"], "transitions": [
//         {"to": "Idle", "exit_time": 0.9, "seconds": 0.1, "when": [
//           {"parameter": "Grounded", "is": true}, {"parameter": "Speed", "below": 0.1}]}]}
//     }
//   }
//
// The first transition whose conditions ("is", "above", "below") all hold, at or after its exit
// time (in lengths of the state), is taken, also in the middle of a fade. A state that does not
// loop holds its last pose. Hooks are those of `AnimatorHooks`.
struct AnimatorController {
  struct Parameter {
    int id = 0;
    // A bool is 0 or 1.
    float initial = 0.0F;
    bool is_bool = false;
  };

  struct Condition {
    int parameter = 0;
    bool above = true;
    float threshold = 0.0F;
  };

  struct Transition {
    // Index into `states`.
    int target = 0;
    std::vector<Condition> conditions;
    float exit_time = 0.0F;
    float seconds = 0.0F;
  };

  struct Track {
    const AnimationChannel* channel = nullptr;
    // Index into `bones`.
    int bone = 0;
  };

  // One clip of a state.
  struct Motion {
    std::string clip;
    float blend_value = 0.0F;
    float clip_seconds = 0.0F;
    float speed = 1.0F;
    std::vector<Track> tracks;
    const AnimationChannel* root_motion = nullptr;
  };

  struct State {
    std::string name;
    int id = 0;
    bool loop = false;
    std::optional<int> blend_parameter;
    // At least one, in order of blend value.
    std::vector<Motion> motions;
    std::vector<const StateHook*> hooks;
    std::vector<Transition> transitions;
  };

  static std::unique_ptr<AnimatorController> Load(Assets& assets, std::string_view name);

  const State* FindState(int id) const;

  std::string name;
  std::vector<Parameter> parameters;
  std::vector<State> states;
  std::vector<Transition> any_state;
  int default_state = 0;
  float smoothing = 0.0F;
  // The names of all the nodes that its clips move.
  std::vector<std::string> bones;
  std::optional<int> root_motion_bone;
};

}  // namespace isles
