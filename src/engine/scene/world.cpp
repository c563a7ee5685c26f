/*
 * Keeps the scene's objects and the shared systems, and drives a frame. RunFrame() runs the input
 * phases, then Simulate() unless the frame began paused, then layout and drawing, and destroys
 * last. objects_ owns the objects, while roots_ and the lists of children hold plain pointers into
 * it. What is to be destroyed waits in the doomed lists until DestroyDoomed() runs the last hooks
 * and frees it: at the end of a frame, in ClearScene() or in the destructor.
 */
#include "engine/scene/world.hpp"

#include "engine/scene/hook_runner.hpp"
#include "engine/scene/routine_scheduler.hpp"

namespace isles {
namespace {

World* current_world = nullptr;

}  // namespace

World::World(std::uint64_t seed)
    : random_(seed),
      hooks_(std::make_unique<HookRunner>()),
      routines_(std::make_unique<RoutineScheduler>(clock_)) {
  if (current_world != nullptr) Panic("There is a world already");
  current_world = this;
}

World::~World() {
  // A last hook may add a root, so the sweep repeats until none is left. The systems go later,
  // which lets those hooks still use them.
  while (!roots_.empty()) {
    for (Object* root : roots_) root->Destroy();
    DestroyDoomed();
  }
  while (!systems_.empty()) {
    const OwnedSystem newest = std::move(systems_.back());
    systems_.pop_back();
    // The slot is emptied before `newest` is destroyed at the end of this turn, so Find() never
    // returns a system whose destructor is running. Older systems can still be found.
    std::ranges::replace(system_slots_, newest.get(), nullptr);
  }
  current_world = nullptr;
}

World& World::Current() {
  if (current_world == nullptr) Panic("There is no world");
  return *current_world;
}

HookOrder& World::hook_order() { return hooks_->order(); }

Object& World::AddRoot(std::string name) {
  return *roots_.emplace_back(&NewObject(std::move(name)));
}

// The new object is owned here but has no place in the tree yet; the caller must link it, as
// AddRoot() does.
Object& World::NewObject(std::string name) {
  ++hierarchy_revision_;
  return *objects_.emplace_back(new Object(*this, std::move(name)));
}

void World::Build(const std::function<void()>& build) {
  hooks_->BeginBuild();
  try {
    build();
  } catch (...) {
    hooks_->AbandonBuild();
    throw;
  }
  hooks_->EndBuild();
}

void World::ClearScene() {
  for (Object* root : roots_) {
    if (!root->kept_across_scenes_) root->Destroy();
  }
  DestroyDoomed();
  // Counted after the destruction, so the last hooks still read the old number.
  ++scenes_cleared_;
}

// Slots are numbered for the whole program, not for one world, so a later world uses the same
// number for the same type.
std::size_t World::NewSlot() {
  static std::size_t slots = 0;
  return slots++;
}

void World::Own(std::size_t slot, OwnedSystem system) {
  // With 3 entries and slot 5, the table grows to 6; slots 3 and 4 stay null, which Find() reports
  // as absent.
  if (slot >= system_slots_.size()) system_slots_.resize(slot + 1);
  if (system_slots_[slot] != nullptr) Panic("A system was provided twice");
  system_slots_[slot] = system.get();
  systems_.push_back(std::move(system));
}

void World::Schedule(Phase phase, std::function<void(float)> task) {
  tasks_[static_cast<int>(phase)].push_back(std::make_unique<Task>(std::move(task)));
}

// The size is read again on every turn, so a task that is added to the running phase already runs
// in this pass.
void World::Run(Phase phase, float seconds) {
  const auto& tasks = tasks_[static_cast<int>(phase)];
  // NOLINTNEXTLINE(modernize-loop-convert): a task may schedule another.
  for (std::size_t i = 0; i < tasks.size(); ++i) (*tasks[i])(seconds);
}

void World::RunFrame(float real_seconds) {
  real_seconds = std::clamp(real_seconds, 0.0F, kMaxFrameSeconds);
  // A frame that begins paused is not simulated even if it resumes: its clock did not move.
  const bool began_running = !paused();
  if (began_running) clock_.BeginFrame(real_seconds);

  for (const Phase phase : {Phase::kInput, Phase::kPointers, Phase::kServices}) {
    Run(phase, real_seconds);
  }
  // A pause that comes during the three phases above does not stop this simulation, as the clock
  // has already moved; it holds back the next frame's.
  if (began_running) Simulate();
  Run(Phase::kLayout, real_seconds);
  Run(Phase::kDraw, real_seconds);
  if (began_running) routines_->ResumeAtEndOfFrame();
  DestroyDoomed();
}

void World::Simulate() {
  hooks_->RunStarts();
  // May run several times in a frame or not at all. Physics gets the fixed step, the later phases
  // the frame's own time.
  while (clock_.NextStep()) {
    hooks_->RunSteps();
    Run(Phase::kPhysics, kStepSeconds);
  }
  const float seconds = clock_.delta_time();
  hooks_->RunFrames();
  routines_->ResumeDue();
  for (const Phase phase :
       {Phase::kBehaviour, Phase::kNavigation, Phase::kTweens, Phase::kAnimation}) {
    Run(phase, seconds);
  }
  hooks_->RunLateFrames();
  for (const Phase phase : {Phase::kCamera, Phase::kParticles, Phase::kAudio}) Run(phase, seconds);
}

void World::Pause(PauseReason reason) {
  const bool was_paused = paused();
  pause_reasons_ |= static_cast<std::uint8_t>(reason);
  if (!was_paused) hooks_->Notify(roots_, HookRunner::Notice::kPause);
}

void World::Resume(PauseReason reason) {
  if (!paused(reason)) return;
  // Each reason is one bit: with both set the value is 3, and resuming kBackground leaves 2, so
  // the world stays paused and no notice is sent.
  pause_reasons_ &= ~static_cast<std::uint8_t>(reason);
  if (!paused()) hooks_->Notify(roots_, HookRunner::Notice::kResume);
}

bool World::paused(PauseReason reason) const {
  return (pause_reasons_ & static_cast<std::uint8_t>(reason)) != 0;
}

void World::Quit() { hooks_->Notify(roots_, HookRunner::Notice::kQuit); }

// All the last hooks run before anything is freed, so each of them finds the scene whole.
void World::DestroyDoomed() {
  while (!doomed_objects_.empty() || !doomed_components_.empty()) {
    // The lists are taken out whole because hooks may doom more while these are handled; the
    // newcomers wait for the next turn of the loop.
    const std::vector<Ref<Component>> components = std::exchange(doomed_components_, {});
    const std::vector<Ref<Object>> objects = std::exchange(doomed_objects_, {});
    for (Component* component : components) {
      if (component != nullptr) hooks_->Retire(*component);
    }
    for (Object* object : objects) {
      if (object == nullptr) continue;
      // Marking all of them before the first Retire() makes a doomed parent pass over a child that
      // is doomed itself, which is then retired in its own turn.
      object->destroyed_ = true;
      object->RefreshActive();
    }
    for (Object* object : objects) {
      if (object != nullptr) Retire(*object);
    }

    for (Component* component : components) {
      if (component == nullptr) continue;
      // The hook runner must let go of the component before the erasure frees it.
      hooks_->Forget(*component);
      std::erase_if(component->object().components_,
                    [component](const auto& owned) { return owned.get() == component; });
    }
    // Freeing walks every object, so it is skipped when only components were doomed.
    if (!objects.empty()) FreeRetired();
  }
}

// Runs the last hooks of an object and then of all below it, without freeing anything. The mark is
// what ends the caller's search, which restarts at the first child each time.
void World::Retire(Object& object) {
  object.destroyed_ = true;
  object.ForEach<Component>([this](Component& component) { hooks_->Retire(component); });
  // A last hook may add children or move them away, so look for the next one afresh each time.
  const auto unretired = [](const Object* child) { return !child->destroyed_; };
  for (auto child = std::ranges::find_if(object.children_, unretired);
       child != object.children_.end(); child = std::ranges::find_if(object.children_, unretired)) {
    Retire(**child);
  }
}

void World::FreeRetired() {
  std::vector<std::unique_ptr<Object>> retired;
  for (auto& object : objects_) {
    // Parents are not always older than their children, so ask the whole line.
    bool gone = false;
    for (const Object* above = object.get(); above != nullptr && !gone; above = above->parent_) {
      gone = above->destroyed_;
    }
    // Moving the box keeps the object alive at the same address, so later walks can still follow
    // parent_ through it.
    if (gone) retired.push_back(std::move(object));
  }
  std::erase(objects_, nullptr);
  for (const auto& object : retired) {
    for (const auto& component : object->components_) hooks_->Forget(*component);
    object->EmptyRefs();
    // Only the top of a destroyed branch is unlinked. Anything below it stands in a list that goes
    // with its parent.
    if (object->parent_ == nullptr || !object->parent_->destroyed_) {
      std::erase(object->siblings(), object.get());
    }
  }
  // Components go first, so that their destructors may still look at any object.
  for (const auto& object : retired) {
    while (!object->components_.empty()) object->components_.pop_back();
  }
  ++hierarchy_revision_;
  ++freeing_revision_;
}

}  // namespace isles
