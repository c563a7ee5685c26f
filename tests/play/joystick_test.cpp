/*
 * Drives the movement stick and a skill button with a simulated finger and reads the
 * VariableJoystick behind each. Frames are stepped after a touch, since the stick takes it up only
 * then.
 */
#include "content/hud/hud.hpp"
#include "game/combat/skills/skill_base_object_part.hpp"
#include "game/controls/dynamic_skill.hpp"
#include "game/controls/variable_joystick.hpp"
#include "play/on_foot_test.hpp"

namespace isles {
namespace {

using JoystickTest = OnFootTest;

TEST_F(JoystickTest, TheMovementStickComesToTheFingerAndNeverReadsMoreThanOne) {
  auto& stick = world().Get<Hud>().move_stick.zone->Get<VariableJoystick>();
  const Vec2 landing{310.0F, 95.0F};
  fingers().Down(1, landing);
  game().Step();
  EXPECT_THAT(stick.background->screen_position(), IsNear(landing, 0.01F));
  EXPECT_THAT(stick.input, IsNear(Vec2(0.0F), 0.001F));

  // Drags are in units of the stick's reach. A drag of 0.01 passes unchanged, so there is no dead
  // zone; -1.2, 1.6 has length 2 and is cut to -0.6, 0.8.
  const std::pair<Vec2, Vec2> drags[] = {{{0.01F, 0.0F}, {0.01F, 0.0F}},
                                         {{-1.2F, 1.6F}, {-0.6F, 0.8F}}};
  for (const auto& [drag, input] : drags) {
    fingers().Move(1, landing + drag * stick.Reach());
    game().Step();
    EXPECT_THAT(stick.input, IsNear(input, 0.001F));
  }
  fingers().Up(1, landing);
  game().Step(2);
  EXPECT_EQ(stick.input, Vec2(0.0F));
  EXPECT_FALSE(stick.background->object().active());
}

TEST_F(JoystickTest, ASkillButtonAimsWhileHeldStartsOnReleaseAndStaysFreeDuringTheCooldown) {
  auto& button = world().Get<Hud>().first_skill.stick->Get<VariableJoystick>();
  const SkillBaseObjectPart& part = *button.skillDynamic->skill_SKOP;
  const Vec2 at = fingers().Find("skill_1")->point;
  const Vec2 aside = at - Vec2(200.0F, 0.0F);
  // The release in the first pass starts the skill, so the second pass meets the cooldown: no
  // range, no input, and the player keeps his facing.
  for (const bool ready : {true, false}) {
    fingers().Down(1, at);
    game().Step();
    fingers().Move(1, aside);
    game().Step(3);
    EXPECT_EQ(part.CheckCD(), ready);
    EXPECT_EQ(button.range->object().active(), ready);
    EXPECT_THAT(button.input, IsNear(Vec2(ready ? -1.0F : 0.0F, 0.0F), 0.001F));
    fingers().Up(1, aside);
    game().Step(5);
    EXPECT_THAT(player().transform().forward(), IsNear(-kRight, 0.01F));
  }
}

}  // namespace
}  // namespace isles
