/*
 * Runs behaviour trees written as JSON and reads from a log which tasks started and ended, and in
 * what order. `Busy` adds "+name" and "-name" to the tree's "Log" variable, and `LogAfter` runs
 * frames, then takes the text out, so that each expectation sees only what is new. Tests steer the
 * trees through the "Alert" variable. The constructor registers `Busy` before a file can name it.
 */
#include "engine/behaviour/behaviour_tree.hpp"

#include "engine/behaviour/task_registry.hpp"
#include "support/world_test.hpp"

namespace isles::bt {
namespace {

using testing::HasSubstr;

// Runs for ever, and writes its start and its end into the variable "Log".
class Busy : public Task {
 public:
  explicit Busy(const Fields& fields)
      : Task(fields),
        name_(fields["name"].As<std::string>()),
        log_(tree().GetVariable<std::string>("Log")) {}

 private:
  void OnStart() override { *log_ += "+" + name_; }
  // It never finishes by itself, so a "-name" in the log means that something else ended it.
  Status OnUpdate() override { return Status::kRunning; }
  void OnEnd() override { *log_ += "-" + name_; }

  std::string name_;
  // Bound when the task is built, so a tree that uses `Busy` has to declare "Log".
  Shared<std::string> log_;
};

class Trees : public WorldTest {
 protected:
  Trees() { world.Get<TaskRegistry>().AddTask<Busy>("Busy"); }

  void Load(const std::string& root) {
    // Each call adds another agent and moves `tree` to it. Earlier agents stay in the world, but
    // they write to logs of their own.
    tree = &world.AddRoot("agent").Add<BehaviourTree>();
    tree->Load(DataNode::Parse(
        R"({"variables": {"Log": {"type": "text"}, "Alert": {"type": "bool"}}, "root": )" + root +
            "}",
        "tree.json"));
  }

  std::string LogAfter(int frames) {
    RunFrames(frames);
    return std::exchange(*tree->GetVariable<std::string>("Log"), "");
  }

  bool& alert() { return *tree->GetVariable<bool>("Alert"); }

  BehaviourTree* tree = nullptr;
};

TEST_F(Trees, AChangedConditionAbortsTheBranchesThatItsCompositeWatches) {
  struct Case {
    std::string abort, when_raised, when_lowered;
  };
  // "lower" lets a raised alert interrupt the patrol, which comes after the sequence, but does not
  // end the chase when the alert drops. "self" watches only while its own branch runs, so during
  // the patrol it misses the alert altogether. "both" reacts each way.
  for (const Case& row : {Case{"lower", "-patrol+chase", ""}, Case{"self", "", ""},
                          Case{"both", "-patrol+chase", "-chase+patrol"}}) {
    SCOPED_TRACE(row.abort);
    Load(R"({"task": "Selector", "children": [
      {"task": "Sequence", "abort": ")" +
         row.abort + R"(", "children": [
        {"task": "IsTrue", "variable": "$Alert"}, {"task": "Busy", "name": "chase"}]},
      {"task": "Busy", "name": "patrol"}]})");
    EXPECT_EQ(LogAfter(3), "+patrol");
    alert() = true;
    EXPECT_EQ(LogAfter(3), row.when_raised);
    alert() = false;
    EXPECT_EQ(LogAfter(3), row.when_lowered);
  }
}

// The alarm is watched through the nested selector while the patrol runs, but once it has led to
// the chase, only a "self" abort would take the chase back.
TEST_F(Trees, ALowerAbortDoesNotTakeBackWhatItsSequenceWentOnTo) {
  Load(R"({"task": "Selector", "children": [
    {"task": "Sequence", "abort": "lower", "children": [
      {"task": "Selector", "abort": "lower", "children": [{"task": "IsTrue", "variable": "$Alert"}]},
      {"task": "Busy", "name": "chase"}]},
    {"task": "Busy", "name": "patrol"}]})");
  EXPECT_EQ(LogAfter(3), "+patrol");
  alert() = true;
  EXPECT_EQ(LogAfter(3), "-patrol+chase");
  alert() = false;
  // An empty log means that the chase is still running, neither ended nor started again.
  EXPECT_EQ(LogAfter(3), "");
}

TEST_F(Trees, AParallelEndsItsOtherChildrenWhenOneFails) {
  Load(R"({"task": "Sequence", "children": [
    {"task": "Repeat", "count": 2, "child": {"task": "Parallel", "children": [
      {"task": "Busy", "name": "a"},
      {"task": "Invert", "child": {"task": "Wait", "seconds": 0.49}}]}},
    {"task": "Busy", "name": "never"}]})");
  // At 60 frames a second 0.49 seconds are 29.4 frames, so the first round is still running after
  // 30 frames, and 62 are enough for both.
  EXPECT_EQ(LogAfter(30), "+a");
  // The wait succeeds, `Invert` makes that a failure, and the parallel then ends "a". `Repeat`
  // goes round again in spite of the failure, and as "+never" is missing, the sequence has not
  // gone on.
  EXPECT_EQ(LogAfter(32), "-a+a-a");
}

TEST_F(Trees, ADisabledTreeStartsAfreshWhenItsObjectIsNextActivated) {
  Load(R"({"task": "Busy", "name": "a"})");
  tree->reset_variables_on_restart = true;
  EXPECT_EQ(LogAfter(1), "+a");
  alert() = true;
  tree->Disable();
  // The end is logged once, however many frames the tree stays disabled.
  EXPECT_EQ(LogAfter(5), "-a");

  tree->object().SetActive(false);
  // Nothing enables the tree explicitly: activating its object must do so, and must also put
  // "Alert" back to false.
  tree->object().SetActive(true);
  EXPECT_EQ(LogAfter(1), "+a");
  EXPECT_FALSE(alert());
}

TEST_F(Trees, ABadFileIsRefusedWithItsField) {
  // The message gives the path from the root to the field. "$Alert" exists but is a bool, so it is
  // refused for a number just as an unknown variable is.
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"({"task": "Fly"})", "tree.json: root.task: expected the name of a task"},
      {R"({"task": "IsTrue", "variable": "$Nope"})", "root.variable: expected one of the tree's"},
      {R"({"task": "Wait", "seconds": "$Alert"})", "root.seconds: expected one of the tree's"},
      {R"({"task": "Wait", "seconds": true})", "root.seconds: expected a number"},
      {R"({"task": "Wait", "seconds": 1, "secs": 2})", "root.secs: not a field of Wait"},
      {R"({"task": "Selector"})", "root.children: expected a list of tasks"}};
  for (const auto& row : cases) {
    EXPECT_THAT([&] { Load(row.first); }, testing::ThrowsMessage<LoadError>(HasSubstr(row.second)));
  }
}

}  // namespace
}  // namespace isles::bt
