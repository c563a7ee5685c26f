/*
 * Keeps time in frames played, not by the clock, and turns what it sees into printed lines and a
 * list of milestones. `Watch` must run once a frame, for `minutes` stands still without it.
 * `PacingFaults` looks milestones up by their exact text and holds their times against fixed
 * ranges, so it makes sense only at the end of a game.
 */
#include "diary.hpp"

#include <fmt/format.h>

#include "app/harness/harness.hpp"
#include "game/combat/skills/skill_base.hpp"
#include "game/combat/weapons/weapon_object_part.hpp"
#include "game/player/player_character.hpp"
#include "game/player/player_gold_manager.hpp"

namespace isles::playthrough {
namespace {

constexpr int kFramesPerSecond = app::Harness::kFramesPerSecond;
constexpr std::string_view kFirstLevel = "reached level 2";

struct Promise {
  std::string_view what;
  float value;
  float least;
  float most;
};

}  // namespace

float Diary::minutes() const { return static_cast<float>(frames_) / (60.0F * kFramesPerSecond); }

void Diary::Watch() {
  const int hp = player_.CurrentHP();
  // Only drops count: HP of 100, 70, 90, 60 adds 30 + 0 + 30. `hp_` starts at 0, so the first
  // frame adds neither a wound nor a death.
  wounds_ += std::max(hp_ - hp, 0);
  if (hp == 0 && hp_ > 0) Print("(died)");
  hp_ = hp;
  if (++frames_ % kFramesPerSecond != 0) return;
  // Asked once a second from then on; `Milestone` drops the repeats.
  if (player_.LevelCurrent() > 1) Milestone(std::string(kFirstLevel));
  WatchSkills();
}

void Diary::WatchSkills() {
  const WeaponObjectPart* weapon = player_.Entity_weaponHolding;
  if (weapon == nullptr) return;
  for (const SkillBase* skill : weapon->Weapon_Skill_SO_List) {
    const int unlock = skill != nullptr ? skill->skill_level_unlock : 0;
    if (unlock > 1 && unlock <= weapon->WeaponMasteryLevelCurrent()) {
      Milestone("learnt " + skill->name);
    }
  }
}

void Diary::Milestone(std::string what) {
  if (std::ranges::count(milestones_, what, &Entry::what) > 0) return;
  Print(what);
  milestones_.push_back({minutes(), std::move(what)});
}

void Diary::Remark(std::string_view what) const {
  if (verbose_) Print(fmt::format("  {}", what));
}

void Diary::Print(std::string_view what) const {
  const int seconds = frames_ / kFramesPerSecond;
  fmt::print("{:3}:{:02}  level {:2}  gold {:5}  {}\n", seconds / 60, seconds % 60,
             player_.LevelCurrent(), player_.playerGoldManager->PlayerCurrentGold(), what);
  std::fflush(stdout);
}

std::vector<std::string> Diary::PacingFaults() const {
  const auto time_of = [this](std::string_view what) {
    const auto entry = std::ranges::find(milestones_, what, &Entry::what);
    // A milestone never reached counts as reached now, so a 60-minute game without the cutlass
    // gives 60 and breaks the limit of 10.
    return entry != milestones_.end() ? entry->minutes : minutes();
  };
  float longest_lull = 0.0F;
  for (std::size_t i = 1; i < milestones_.size(); ++i) {
    // Milestones at 1, 4 and 11 minutes give 7. The stretches before the first and after the last
    // do not count.
    longest_lull = std::max(longest_lull, milestones_[i].minutes - milestones_[i - 1].minutes);
  }
  std::vector<std::string> faults;
  for (const Promise& promise : {
           Promise{"minutes to the first level", time_of(kFirstLevel), 0, 2},
           Promise{"minutes to the cutlass", time_of("bought sword_0001"), 0, 10},
           Promise{"minutes to the end", minutes(), 45, 120},
           Promise{"level at the end", static_cast<float>(player_.LevelCurrent()), 35, 45},
           Promise{"most minutes with nothing new", longest_lull, 0, 6},
       }) {
    if (promise.value >= promise.least && promise.value <= promise.most) continue;
    faults.push_back(fmt::format("{}: {:.1f}, not {} to {}", promise.what, promise.value,
                                 promise.least, promise.most));
  }
  return faults;
}

}  // namespace isles::playthrough
