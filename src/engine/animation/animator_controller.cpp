/*
 * Reads an animation controller from its data file and resolves its names while loading, so that
 * play works with ids, indexes and pointers. Clips are looked up in the model that the file names,
 * and an unknown clip, hook, parameter or state is reported at the node that names it. The order
 * of reading matters: the root motion bone comes before the motions that are compared with it, and
 * the parameters before the conditions and blends that refer to them.
 */
#include "engine/animation/animator_controller.hpp"

#include <algorithm>

#include "engine/animation/animator_hooks.hpp"
#include "engine/assets/assets.hpp"
#include "engine/assets/model.hpp"
#include "engine/core/name_hash.hpp"
#include "engine/scene/world.hpp"

namespace isles {
namespace {

constexpr float kLongestSeconds = 60.0F;
constexpr float kSlowest = 0.01F;
constexpr float kFastest = 100.0F;

// Keeps references to the data, the model and the controller, so all three must outlive it. Load
// uses it within a single statement.
class ControllerReader {
 public:
  using Controller = AnimatorController;

  ControllerReader(Assets& assets, const DataNode& data, Controller& controller)
      : data_(data), model_(assets.Get<Model>(data["clips"])), controller_(controller) {}

  void Read() {
    data_.AllowOnly(
        {"clips", "default", "smoothing", "root_motion_bone", "parameters", "any_state", "states"});
    controller_.smoothing = Seconds(data_["smoothing"]);
    if (const DataNode bone = data_["root_motion_bone"]; bone.exists()) {
      // As the first bone to be registered, it gets index 0 in a new controller.
      controller_.root_motion_bone = BoneIndex(bone.As<std::string>());
    }
    for (const auto& [name, value] : data_["parameters"].Members()) {
      // A bool is stored as 1 or 0, so that all parameters share one kind of value. `is_bool`
      // keeps the difference for the checks in ParameterId.
      const float initial = value.IsBool() ? (value.As<bool>() ? 1.0F : 0.0F) : value.As<float>();
      controller_.parameters.push_back({HashName(name), initial, value.IsBool()});
    }

    // Every state has its name before any transition looks for one.
    const auto states = data_["states"].Members();
    // The list also has to be complete because ReadState gets a reference into it, which a later
    // push could leave dangling.
    for (const auto& [name, state] : states) controller_.states.push_back({name, HashName(name)});
    for (std::size_t i = 0; i < states.size(); ++i) {
      ReadState(states[i].second, controller_.states[i]);
    }
    controller_.any_state = ReadTransitions(data_["any_state"]);
    controller_.default_state = StateIndex(data_["default"]);
  }

 private:
  static float Seconds(const DataNode& data) {
    // A missing length counts as 0, and a given one has to lie between 0 and 60.
    return data.exists() ? data.Within(0.0F, kLongestSeconds) : 0.0F;
  }

  void ReadState(const DataNode& data, Controller::State& state) {
    data.AllowOnly({"clip", "speed", "blend", "clips", "loop", "hooks", "transitions"});
    state.loop = data["loop"].Or(false);
    if (data["blend"].exists()) {
      state.blend_parameter = ParameterId(data["blend"], false);
      ReadBlend(data["clips"], state.motions);
    } else {
      // Without a blend, the state's own node doubles as its single motion, with `clip` and
      // `speed` directly in it.
      state.motions.push_back(ReadMotion(data));
    }
    for (const DataNode& name : data["hooks"].Items()) {
      const StateHook* hook = World::Current().Get<AnimatorHooks>().Find(name.As<std::string>());
      if (hook == nullptr) name.Expected("the name of a state hook");
      // Kept as a bare pointer, so the registered hook has to stay in place for as long as the
      // controller is in use.
      state.hooks.push_back(hook);
    }
    state.transitions = ReadTransitions(data["transitions"]);
  }

  void ReadBlend(const DataNode& list, std::vector<Controller::Motion>& motions) {
    for (const DataNode& item : list.Items()) {
      item.AllowOnly({"at", "clip", "speed"});
      Controller::Motion motion = ReadMotion(item);
      motion.blend_value = item["at"].As<float>();
      // Animator::MixOf finds its motions by binary search, which needs rising values: 0, 2, 6
      // passes, while 0, 2, 2 is refused.
      if (!motions.empty() && motion.blend_value <= motions.back().blend_value) {
        item["at"].Expected("a higher value than the clip before");
      }
      motions.push_back(std::move(motion));
    }
    // MixOf also reads a motion without testing for an empty list, so a blend needs at least one.
    if (motions.empty()) list.Expected("a list of clips");
  }

  Controller::Motion ReadMotion(const DataNode& data) {
    Controller::Motion motion{.clip = data["clip"].As<std::string>()};
    const AnimationClip* clip = model_.FindClip(motion.clip);
    if (clip == nullptr) data["clip"].Expected("a clip of " + data_["clips"].As<std::string>());
    motion.clip_seconds = clip->duration;
    if (data["speed"].exists()) motion.speed = data["speed"].Within(kSlowest, kFastest);
    for (const AnimationChannel& channel : clip->channels) {
      const int bone = BoneIndex(channel.node);
      // Points at the model's channel and copies nothing, so the model has to stay loaded as long
      // as the controller is used.
      motion.tracks.push_back({&channel, bone});
      if (bone == controller_.root_motion_bone &&
          channel.property == AnimationChannel::Property::kPosition) {
        // Stays null when the clip does not move that bone, and Animator then gets no travel from
        // the motion.
        motion.root_motion = &channel;
      }
    }
    return motion;
  }

  std::vector<Controller::Transition> ReadTransitions(const DataNode& list) const {
    std::vector<Controller::Transition> transitions;
    for (const DataNode& item : list.Items()) {
      item.AllowOnly({"to", "when", "exit_time", "seconds"});
      Controller::Transition transition{.target = StateIndex(item["to"]),
                                        .exit_time = item["exit_time"].Or(0.0F),
                                        .seconds = Seconds(item["seconds"])};
      // An empty `when` adds no conditions, which leaves the transition to its exit time alone.
      for (const DataNode& condition : item["when"].Items()) {
        transition.conditions.push_back(ReadCondition(condition));
      }
      transitions.push_back(std::move(transition));
    }
    return transitions;
  }

  Controller::Condition ReadCondition(const DataNode& data) const {
    data.AllowOnly({"parameter", "is", "above", "below"});
    if (data["is"].exists()) {
      // True asks for a value above 0.5 and false for one below it, so a stored 1 or 0 falls
      // clearly on one side.
      return {ParameterId(data["parameter"], true), data["is"].As<bool>(), 0.5F};
    }
    const bool above = data["above"].exists();
    return {ParameterId(data["parameter"], false), above,
            data[above ? "above" : "below"].As<float>()};
  }

  int ParameterId(const DataNode& name, bool is_bool) const {
    const auto found = std::ranges::find(controller_.parameters, HashName(name.As<std::string>()),
                                         &Controller::Parameter::id);
    // Relies on `Expected` not returning, as `found` is dereferenced right after. The type has to
    // match as well, so a bool cannot drive a blend.
    if (found == controller_.parameters.end() || found->is_bool != is_bool) {
      name.Expected(is_bool ? "a bool parameter" : "a float parameter");
    }
    return found->id;
  }

  int StateIndex(const DataNode& name) const {
    const Controller::State* state = controller_.FindState(HashName(name.As<std::string>()));
    if (state == nullptr) name.Expected("the name of a state");
    // FindState returns an address inside `states`, so its distance from the start is the index.
    return static_cast<int>(state - controller_.states.data());
  }

  int BoneIndex(const std::string& name) {
    std::vector<std::string>& bones = controller_.bones;
    // Bones are numbered in the order in which they are first named: a, b, a gives 0, 1, 0. One
    // index thus means the same bone in every clip of the controller.
    const auto index = static_cast<int>(std::ranges::find(bones, name) - bones.begin());
    if (index == std::ssize(bones)) bones.push_back(name);
    return index;
  }

  const DataNode& data_;
  const Model& model_;
  Controller& controller_;
};

}  // namespace

std::unique_ptr<AnimatorController> AnimatorController::Load(Assets& assets,
                                                             std::string_view name) {
  auto controller = std::make_unique<AnimatorController>();
  controller->name = name;
  const DataNode data = DataNode::Parse(ReadFile(assets.PathOf(name)), std::string(name));
  // If reading throws, the half-filled controller is freed and the caller gets none.
  ControllerReader(assets, data, *controller).Read();
  return controller;
}

// Gives null for an unknown id. The result points into `states`, so it holds only while that list
// does not change.
const AnimatorController::State* AnimatorController::FindState(int id) const {
  const auto found = std::ranges::find(states, id, &State::id);
  return found != states.end() ? &*found : nullptr;
}

}  // namespace isles
