/*
 * Fells a tree with a short-lived hitbox and follows its cycle: the standing mesh gives way to a
 * log and leaves, these fall and shrink, and after about five and a half seconds the tree stands
 * again. The tests depend on the clock, and Strike itself uses up 0.1 s of it.
 */
#include "game/world/tree.hpp"

#include <algorithm>

#include "content/audio/sounds.hpp"
#include "content/world/tree_builder.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider.hpp"
#include "game/combat/skills/skill_base_object_part.hpp"
#include "game/globals/layers.hpp"
#include "support/world_test.hpp"

namespace isles {
namespace {

// Carries a pointer to a skill into the collision and does nothing by itself.
class IdlePart final : public SkillBaseObjectPart {
  void PlayAnimation(bool /*isCrossfade*/) override {}
  void UseSkill() override {}
};

class TreeTest : public WorldTest {
 protected:
  TreeTest() {
    layers::ApplyCollisionMatrix(world);
    world.Build([this] {
      BuildSoundPool(world);
      // Ground for the felled log to land on.
      island.Add<BoxCollider>(Vec3(60.0F, 2.0F, 60.0F), kDown);
      tree = &BuildTree(island, "oak", BuildTreeManager(island)).Get<TreeObject>();
    });
  }

  // A hitbox that faces +z touches the trunk for a moment.
  void Strike(bool fells_trees, Layer layer = layers::kSkill) {
    skill.isCanDestroyTree = fells_trees;
    Object& hitbox = world.AddRoot("Hitbox");
    hitbox.SetLayer(layer);
    world.Build([&] {
      auto& part = hitbox.Add<IdlePart>();
      part.shared_skill_base = &skill;
      part.SetEnabled(false);
      hitbox.Add<SphereCollider>(2.0F, kUp * 2.0F).is_trigger = true;
    });
    RunSeconds(0.1F);
    // Withdrawn at once, so one Strike is one blow and the regrown tree does not meet the same
    // hitbox.
    hitbox.SetActive(false);
  }

  bool Stands() const { return tree->originMesh->active(); }
  Object& Log() const { return tree->tree_parts.at(1)->object(); }

  SkillBase skill;
  Object& island = world.AddRoot("Island");
  TreeObject* tree = nullptr;
};

TEST_F(TreeTest, OnlyAFellingSkillBreaksIt) {
  Strike(false);
  EXPECT_TRUE(Stands());
  EXPECT_FALSE(Log().active());

  // Even with a felling skill, a body on the player's layer must not break the tree. The handler
  // is called directly, without waiting for physics.
  Object& body = world.AddRoot("Player");
  body.SetLayer(layers::kPlayer);
  skill.isCanDestroyTree = true;
  world.Build([&] { body.Add<IdlePart>().shared_skill_base = &skill; });
  tree->OnTriggerEnter(body.Add<SphereCollider>());
  EXPECT_TRUE(Stands());
}

TEST_F(TreeTest, FallsAwayFromTheBlowShrinksAndGrowsBack) {
  const Vec3 home = Log().transform().position();
  Strike(true);
  EXPECT_FALSE(Stands());

  // With the 0.1 s in Strike, the checks fall at 2.9, 3.3, 5.4 and 5.6 s: the leaves go between
  // the first two and the tree returns between the last two.
  RunSeconds(2.8F);
  EXPECT_GT(Log().transform().position().z, home.z + 1.0F);
  EXPECT_NEAR(Log().transform().position().y, 0.3F, 0.5F);
  EXPECT_TRUE(tree->leaves_part->object().active());

  RunSeconds(0.4F);
  EXPECT_FALSE(tree->leaves_part->object().active());
  EXPECT_THAT(Log().transform().local_scale().x, testing::AllOf(testing::Gt(0), testing::Lt(1)));

  RunSeconds(2.1F);
  EXPECT_FALSE(Log().active());
  EXPECT_FALSE(Stands());

  RunSeconds(0.2F);
  EXPECT_TRUE(Stands());
  EXPECT_THAT(Log().transform().position(), IsNear(home, 1e-4F));
  EXPECT_EQ(Log().transform().local_scale(), Vec3(1.0F));
}

TEST_F(TreeTest, BreaksAgainWhileItLiesAndGrowsBackAfterEachBreak) {
  const auto cracks = [this] {
    return std::ranges::count_if(world.FindAll<AudioSource>(), [this](const AudioSource* source) {
      return source->playing() &&
             std::ranges::find(tree->treeManager->broken_clips, source->clip) !=
                 tree->treeManager->broken_clips.end();
    });
  };
  Strike(true);
  RunSeconds(4.0F);
  ASSERT_FALSE(Log().active());
  // Cracks from the first break may still be sounding, so only the rise is compared.
  const auto before = cracks();

  Strike(true);
  EXPECT_GT(cracks(), before);
  EXPECT_FALSE(Stands());
  EXPECT_TRUE(Log().active());
  EXPECT_TRUE(tree->leaves_part->object().active());

  // The second blow starts at 4.1 s. The first regrowth, due near 5.5, still happens, and the
  // second is due near 9.6, before the last checks at 9.8.
  RunSeconds(1.5F);
  EXPECT_TRUE(Stands()) << "the first break's regrowth";
  RunSeconds(4.1F);
  EXPECT_TRUE(Stands());
  EXPECT_FALSE(Log().active());
  EXPECT_EQ(Log().transform().local_scale(), Vec3(1.0F)) << "the second break's regrowth";
}

TEST_F(TreeTest, StandsAgainWhenItsIslandComesBack) {
  Strike(true);
  RunSeconds(3.1F);
  // The island goes at 3.2 s and the checks come at 4.3, well before regrowth is due, so its
  // return must be what resets the tree.
  island.SetActive(false);
  RunSeconds(0.1F);
  island.SetActive(true);
  RunSeconds(1.0F);
  EXPECT_TRUE(Stands());
  EXPECT_FALSE(Log().active());
  EXPECT_EQ(Log().transform().local_scale(), Vec3(1.0F));
}

}  // namespace
}  // namespace isles
