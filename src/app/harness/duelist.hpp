#pragma once

#include "app/harness/wayfinder.hpp"

namespace isles {
class EntityBase;
class SkillBaseObjectPart;
}  // namespace isles

namespace isles::app {

// Both thumbs of a player in a fight, no quicker than a person's. It steps no frames: call it
// before each one.
class Duelist {
 public:
  Duelist(Harness& game, Fingers& fingers, Wayfinder& legs);

  // Closes in, and uses each skill that is ready and the attack in between. It trades blows with
  // an ordinary enemy, but dashes out of the way when it sees a boss wind up. When what it throws
  // has not hurt the foe for a while, as from above a step that is in the way, it closes in as far
  // as a blade would, until it hurts it again.
  void Fight(const EntityBase& foe);
  // Stands still, and only attacks.
  void Flail();
  // Lifts both thumbs.
  void Stop();

 private:
  float Reach(const EntityBase& foe) const;
  void Evade(const EntityBase& foe, const SkillBaseObjectPart& blow);
  bool HasTimeFor(const SkillBaseObjectPart& move, const EntityBase& foe) const;
  // Null when it is better to wait.
  const SkillBaseObjectPart* BestMove(const EntityBase& foe) const;
  // Does nothing while the thumb is busy.
  void Use(const SkillBaseObjectPart& move);
  void MoveThumb();
  void LiftThumb();

  Fingers& fingers_;
  Wayfinder& legs_;
  const PlayerCharacter& player_;
  // Where the right thumb is down, and the skill that lasts only while it stays there.
  std::optional<Vec2> pressed_;
  const SkillBaseObjectPart* held_skill_ = nullptr;
  int frames_since_press_ = 0;
  // The foe, its HP when it last changed, and the frames spent within reach since then.
  const EntityBase* foe_ = nullptr;
  int foe_hp_ = 0;
  int frames_in_vain_ = 0;
};

}  // namespace isles::app
