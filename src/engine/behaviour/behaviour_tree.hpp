#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/behaviour/task.hpp"
#include "engine/behaviour/variables.hpp"
#include "engine/core/data.hpp"
#include "engine/scene/component.hpp"

namespace isles::bt {

// Ticks a tree of tasks once in each frame in which game time passes. When the root finishes, the
// tree restarts in the next tick. Its file:
//
//   {
//     "variables": {"Alert": {"type": "bool"}, "Rest": {"type": "float", "value": 2}},
//     "root": {"task": "Selector", "children": [
//       {"task": "Sequence", "abort": "lower", "note": "any task may have one", "children": [
//         {"task": "IsTrue", "variable": "$Alert"}, ...]},
//       {"task": "Wait", "seconds": "$Rest"}]}
//   }
class BehaviourTree : public Component {
 public:
  // Makes the variables and tasks, once. A name or a value that does not fit is a `LoadError`.
  void Load(const DataNode& file);

  // Null if there is none of that name and type.
  template <typename T>
  std::shared_ptr<Variable<T>> FindVariable(std::string_view name) const {
    const auto found = variables_.find(name);
    return found != variables_.end() ? std::dynamic_pointer_cast<Variable<T>>(found->second)
                                     : nullptr;
  }

  // For a variable that the file has to have: a `LoadError` if it does not.
  template <typename T>
  Shared<T> GetVariable(std::string_view name) const {
    auto variable = FindVariable<T>(name);
    if (!variable) file_["variables"][name].Expected("a variable of the type that the game uses");
    return Shared<T>(std::move(variable));
  }

  // Ends the running tasks. The tree starts afresh when its object is next activated.
  void Disable();
  bool running() const { return running_; }

  // Whether a restart gives the variables the values that they had at the very first tick.
  bool reset_variables_on_restart = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class BehaviourSystem;

  void Tick();
  void Begin();
  void Complete();

  DataNode file_;
  std::map<std::string, std::shared_ptr<VariableBase>, std::less<>> variables_;
  std::unique_ptr<Task> root_;
  bool running_ = false;
  bool ticking_ = false;
  bool begun_ = false;
  bool ever_begun_ = false;
  bool ends_after_tick_ = false;
};

}  // namespace isles::bt
