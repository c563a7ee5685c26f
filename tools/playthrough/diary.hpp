#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace isles {
class PlayerCharacter;
}

namespace isles::playthrough {

// Prints what happens, with the time played and the player's level and gold, and judges the pace.
class Diary {
 public:
  Diary(const PlayerCharacter& player, bool verbose) : player_(player), verbose_(verbose) {}

  // After every frame. It notes the first level, new skills and deaths by itself.
  void Watch();
  // Something that is new to the player.
  void Milestone(std::string what);
  // Printed only when verbose.
  void Remark(std::string_view what) const;

  float minutes() const;
  // The HP lost so far.
  int wounds() const { return wounds_; }
  // Each promise about pace, from docs/content.md, that this game, once finished, has broken.
  std::vector<std::string> PacingFaults() const;

 private:
  struct Entry {
    float minutes;
    std::string what;
  };

  void Print(std::string_view what) const;
  void WatchSkills();

  const PlayerCharacter& player_;
  bool verbose_;
  std::vector<Entry> milestones_;
  int frames_ = 0;
  int hp_ = 0;
  int wounds_ = 0;
};

}  // namespace isles::playthrough
