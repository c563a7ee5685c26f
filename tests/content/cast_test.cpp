/*
 * Loads models and animation controllers and checks them against what the game code expects. One
 * test walks the asset folder for `.glb` files; the others pair a controller from
 * `animation/<name>.json` with a list of states or with a spawned character. Those that spawn one
 * step the world and then look at the animator's state or at a bone. The name tables at the top
 * serve several checks, so a name added there is tried wherever its table is used.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/assets/assets.hpp"
#include "engine/assets/model.hpp"
#include "engine/render/instantiate.hpp"
#include "engine/scene/object.hpp"
#include "game/globals/global_anim_ids.hpp"
#include "game/locomotion/state_hooks.hpp"
#include "support/world_test.hpp"

namespace isles {
namespace {

using Ids = GlobalAnimIDs;
using Names = std::vector<std::string>;

constexpr std::size_t kCharacterTriangles = 3000;

const Names kPlayerControllers = {"normal", "hand", "one_hand_sword", "two_hand_sword"};
const Names kPunches = {"hand_cb_atk1", "hand_cb_atk2", "hand_cb_atk3", "hand_cb_atk4"};
const Names kSlashes = {"sword_cutlass_atk1", "sword_cutlass_atk2", "sword_cutlass_atk3",
                        "sword_cutlass_atk4", "AirSlash"};

// The triangles of the largest mesh whose node's name starts with `prefix`.
std::size_t MostTriangles(const Model& model, std::string_view prefix) {
  // Stays zero when no node matches, so a model without a coat adds nothing to its sum.
  std::size_t most = 0;
  for (const ModelNode& node : model.nodes) {
    if (node.mesh != nullptr && node.name.starts_with(prefix)) {
      // Three indices make a triangle, so a mesh of 4500 indices counts as 1500.
      most = std::max(most, node.mesh->indices.size() / 3);
    }
  }
  return most;
}

// Compares each key with the first, so a clip that holds one pose fails however many keys it has.
// An empty channel gives false without reading `keys[0]`, which is evaluated only inside the
// predicate.
bool Moves(const AnimatorController::Track& track) {
  const std::vector<Vec4>& keys = track.channel->values;
  return std::ranges::any_of(keys, [&](Vec4 key) { return glm::distance(key, keys[0]) > 0.01F; });
}

class CastTest : public WorldTest {
 protected:
  // Done before any controller is loaded, because one that names an unknown hook is refused.
  CastTest() { RegisterLocomotionHooks(world.Get<AnimatorHooks>()); }

  const AnimatorController& Controller(const std::string& name) {
    return assets.Get<AnimatorController>("animation/" + name + ".json");
  }

  Animator& Spawn(const std::string& model, const std::string& controller) {
    Object& character = world.AddRoot(model);
    InstantiateModel("models/cast/" + model + ".glb", character);
    return character.Add<Animator>(Controller(controller));
  }

  Assets& assets = world.Get<Assets>();
};

TEST_F(CastTest, EveryModelLoadsAndNoCharacterIsOverBudget) {
  const std::filesystem::path folder = assets.PathOf("");
  int characters = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
    if (file.path().extension() != ".glb") continue;
    const Model& model = assets.Get<Model>(file.path().lexically_relative(folder).string());
    EXPECT_FALSE(model.nodes.empty()) << model.name;
    if (!model.name.starts_with("models/cast/")) continue;

    ++characters;
    // Nodes that share a prefix count as alternatives, so the largest stands for them, and of the
    // two hat groups only the heavier is added. With a body of 1500, hair of 300, hats of 200 and
    // 400 and a coat of 500, the sum is 1500 + 300 + 400 + 500 = 2700.
    const std::size_t fully_dressed =
        MostTriangles(model, "body") + MostTriangles(model, "hair_") +
        std::max(MostTriangles(model, "hat_"), MostTriangles(model, "item_hat_")) +
        MostTriangles(model, "item_coat_");
    // The lower bound catches renamed nodes: if no prefix matched, a sum of 0 would slip under the
    // budget.
    EXPECT_THAT(fully_dressed, testing::AllOf(testing::Gt(0U), testing::Le(kCharacterTriangles)))
        << model.name;
  }
  // Fails if the path filter matched nothing and the loop checked no character at all.
  EXPECT_GT(characters, 0);
}

TEST_F(CastTest, EveryStateThatTheCodeNamesHasAClipThatMoves) {
  const struct {
    Names controllers;
    Names states;
  } cases[] = {
      {kPlayerControllers,
       {"Idle", "jump_start", "double_jump", "left_dash", "right_dash", "dash2dash1", "dash2dash2",
        "idle2dash1", "idle2dash2", "L_Hit", "R_Hit", "Die"}},
      {{"normal"},
       {"MissileFist", "AirStrike", "RocketCrash", "RocketCrash 0", "RocketCrash 1",
        "RocketCrash 2", "RazorWind", "TornadoAssault", "AirSlasher", "HandCB2Normal",
        "Cutlass2Idle", "Dual2Idle"}},
      {{"hand"},
       {"QuickTackle", "GroundSmash", "roll_kick", "Normal2HandCB", "Cutlass2HandCombat",
        "DualSword2HandCombat"}},
      {{"one_hand_sword"}, {"QuietRush", "HandCombat2Cutlass"}},
      {{"two_hand_sword"},
       {"sword_dualkatana_atk1", "sword_dualkatana_atk2", "sword_dualkatana_atk3",
        "sword_dualkatana_atk4", "Whirlwind", "Tornado", "HandCombat2DualSword",
        "Relax2DualSword"}},
      {{"hand", "brawler_fighting", "armed_fighting", "monkey_fighting", "gorilla_fighting"},
       kPunches},
      {{"one_hand_sword", "captain_fighting"}, kSlashes},
      {{"gorilla_fighting"}, {"Slamp"}},
      {{"idle", "brawler", "armed", "captain", "monkey", "gorilla"}, {"Idle", "Die"}},
      {{"chest"}, {"chest_open", "chest_close", "chest_open_close"}},
  };
  for (const auto& [controllers, states] : cases) {
    for (const std::string& controller : controllers) {
      for (const std::string& name : states) {
        const AnimatorController::State* state = Controller(controller).FindState(HashName(name));
        // The null test must come first, as the right side dereferences the state. Only the first
        // motion is examined, and one moving track in it is enough.
        EXPECT_TRUE(state != nullptr && std::ranges::any_of(state->motions[0].tracks, Moves))
            << name << " in " << controller;
      }
    }
  }
}

// Clips are solved for one length of leg: on another the character would float or sink.
TEST_F(CastTest, EveryCharacterStandsOnTheGroundUnderItsController) {
  const std::pair<std::string, std::string> cast[] = {
      {"player", "normal"},           {"pirate_1", "brawler"},       {"pirate_2", "armed"},
      {"monkey", "monkey"},           {"gorilla", "gorilla"},        {"kinger", "gorilla"},
      {"village_1", "armed"},         {"village_2", "armed"},        {"grimbo", "captain"},
      {"giver_starter", "townsfolk"}, {"giver_jungle", "townsfolk"}, {"giver_village", "townsfolk"},
      {"item_seller", "townsfolk"},   {"boat_seller", "townsfolk"}};
  for (const auto& [model, controller] : cast) {
    const Object& character = Spawn(model, controller).object();
    const Transform& ankle = character.FindDescendant("foot_l")->transform();
    // Read before any frame has run, while the ankle still has the height the model gives it.
    // `ankle` is a reference, so the same expression gives the animated height after the half
    // second.
    const float modelled_height = ankle.position().y;
    RunSeconds(0.5F);
    EXPECT_NEAR(ankle.position().y, modelled_height, 0.01F) << model;
  }
}

TEST_F(CastTest, ThePlayerGetsAboutTheSameWayWithEveryWeapon) {
  // Each row sets one parameter and leaves the earlier ones as they are, so the order matters.
  // Water gives `swim` because Speed is still 5, and Speed 0 turns that into `tread_water`. Jump
  // is still 1 when the water ends, which must give `fall` all the same.
  const struct {
    int parameter;
    float value;
    std::string_view state;
  } journey[] = {
      {Ids::GetParamIDSpeed, 0, "Idle"},        {Ids::GetParamIDSpeed, 5, "Run"},
      {Ids::GetParamIDGrounded, 0, "fall"},     {Ids::GetParamIDInWater, 1, "swim"},
      {Ids::GetParamIDSpeed, 0, "tread_water"}, {Ids::GetParamIDJump, 1, "tread_water"},
      {Ids::GetParamIDInWater, 0, "fall"},      {Ids::GetParamIDJump, 0, "fall"},
      {Ids::GetParamIDGrounded, 1, "Idle"},
  };
  for (const std::string& controller : kPlayerControllers) {
    Animator& animator = Spawn("player", controller);
    RunFrames();
    for (const auto& [parameter, value, state] : journey) {
      animator.SetFloat(parameter, value);
      RunSeconds(1.0F);
      EXPECT_EQ(animator.state()->name, state) << controller;
    }
  }
}

TEST_F(CastTest, NoStateButDeathOutlastsTheEndOfASkill) {
  for (const std::string& controller : kPlayerControllers) {
    Animator& animator = Spawn("player", controller);
    RunFrames();
    // Stays set for the whole loop, so each state is entered with the skill already over.
    animator.SetBool(Ids::GetParamIDEndSkill, true);
    for (const AnimatorController::State& state : animator.controller()->states) {
      // Play goes straight to the state, so states that need other parameters to be reached are
      // tried too.
      animator.Play(state.id);
      RunSeconds(1.2F);
      EXPECT_EQ(animator.state()->name, state.name == "Die" ? "Die" : "Idle") << state.name;
    }
  }
}

}  // namespace
}  // namespace isles
