/*
 * Plays whole duels between a boss and a player of the level that boss requires, to hold its
 * difficulty between two bounds. SetUp readies both sides, and Duel lets a scripted player act
 * frame by frame until one of them is dead. Merely attacking has to lose, while dashing and using
 * skills has to win.
 */
#include "app/harness/duelist.hpp"
#include "play/fight_test.hpp"

namespace isles {
namespace {

// A boss, and a weapon that a player has when they meet it.
struct Match {
  const char* boss;
  const char* weapon;
};

// GoogleTest finds this by its name and argument types, and prints the pair with a failing case.
void PrintTo(const Match& match, std::ostream* out) { *out << match.boss << " " << match.weapon; }

class BossBalanceTest : public FightTest, public testing::WithParamInterface<Match> {
 protected:
  void SetUp() override {
    // Set before the arena is entered, so that the duel starts from a fixed seed.
    options.seed = 1;
    EnterArena();
    const std::vector<EnemyBase*> enemies = world().FindAll<EnemyBase>();
    boss = *std::ranges::find(enemies, GetParam().boss, &EnemyBase::Entity_Name);
    // The points go to the attribute that the wielded weapon draws on.
    GrowTo(boss->level_require, Wield(GetParam().weapon).weaponAttributeName);
    game().PlacePlayer(boss->transform().position() + boss->transform().forward() * 5.0F + kUp);
    game().StepSeconds(1.5F);
  }

  // With one point in three on defence.
  void GrowTo(int level, AttributeName offence) {
    player()._levelCurrent = level;
    player().ResetStat();
    // Counts down to zero: with 6 points left, the 6th and 3rd go to defence and the other four to
    // offence.
    while (const int left = player().StatPointAvailable()) {
      player().AddStatPointToAttribute(left % 3 == 0 ? AttributeName::Defense : offence);
    }
    // Comes last, since the points just spent may have raised the maximum.
    player().ChangeCurrentHP(&player(), player().MaxHP());
  }

  // Until one of the two falls.
  void Duel(const std::function<void(app::Duelist&)>& act) {
    app::Wayfinder legs(game(), fingers());
    app::Duelist duelist(game(), fingers(), legs);
    const auto decided = [&] {
      if (player().IsDeath || boss->IsDeath) return true;
      act(duelist);
      return false;
    };
    // A duel still undecided after 300 seconds of game time fails.
    ASSERT_TRUE(game().StepUntil(decided, 300.0F));
  }

  EnemyBase* boss = nullptr;
};

TEST_P(BossBalanceTest, BeatsAPlayerWhoStandsStillAndOnlyAttacks) {
  Duel([](app::Duelist& duelist) { duelist.Flail(); });
  EXPECT_FALSE(boss->IsDeath);
  // Without this, a player whose attacks never landed would pass as well.
  EXPECT_LT(boss->CurrentHP(), boss->MaxHP()) << "the player did fight back";
}

TEST_P(BossBalanceTest, LosesToAPlayerWhoDashesAndUsesSkills) {
  Duel([this](app::Duelist& duelist) { duelist.Fight(*boss); });
  EXPECT_TRUE(boss->IsDeath) << boss->CurrentHP() << " HP left";
}

INSTANTIATE_TEST_SUITE_P(AtItsLevel, BossBalanceTest,
                         testing::Values(Match{"Kinger", "sword_0001"},
                                         Match{"Kinger", "fruit_0001"},
                                         Match{"Grimbo", "sword_0002"},
                                         Match{"Grimbo", "fruit_0002"}));

}  // namespace
}  // namespace isles
