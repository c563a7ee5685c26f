/*
 * Puts one asset, or the whole game, through a short scripted use, so that damage which loads
 * quietly still has a chance to show. The single-asset trials build a world of their own, place
 * the thing in it and run some frames, except for pictures, which need no world and are compared
 * with themselves. Nothing is returned: a trial passes by coming back without an exception or a
 * panic.
 */
#include "trials.hpp"

#include "app/game.hpp"
#include "app/harness/fingers.hpp"
#include "app/harness/game_state.hpp"
#include "engine/animation/animator.hpp"
#include "engine/assets/assets.hpp"
#include "engine/assets/texture.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/instantiate.hpp"

namespace isles::fuzz {
namespace {

constexpr int kMoment = 12;
constexpr float kLongestLoadSeconds = 20.0F;
// Seven divides no power of two, so a picture 256 rows high cannot be read in full bands alone: 36
// of them leave 4 rows.
constexpr int kBandRows = 7;

void RunFrames(World& world, int frames) {
  for (int i = 0; i < frames; ++i) world.RunFrame(1.0F / app::Harness::kFramesPerSecond);
}

void Press(app::Harness& game, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (app::Fingers(game).Tap(name)) game.Step(kMoment);
  }
}

}  // namespace

void TryGame(const app::Options& options) {
  app::Harness game(options);
  // This test also acts. An ad can pause the world before the game is reached, so each check tries
  // to close it first.
  const auto passed_gate = [&game] {
    if (game.world().paused()) Press(game, {"ad_close"});
    return game.in_game();
  };
  if (!game.StepUntil(passed_gate, kLongestLoadSeconds)) Panic("The game never loads");
  game.Step(kMoment);
  Press(game, {"character", "close", "shop", "close", "map", "close"});

  Random random(options.seed.value_or(1));
  const auto entities = app::ReadGameState(game.world()).entities;
  game.PlacePlayer(entities[random.Range(0, std::ssize(entities))].position + kUp);
  // The upper bound is left out, so this names weapon 1, 2 or 3.
  const std::string weapon = "weapon_" + std::to_string(random.Range(1, 4));
  Press(game, {"jump", weapon.c_str()});
  for (const char* blow : {"normal_attack", "skill_1", "skill_2", "dash"}) {
    Press(game, {blow});
    game.StepSeconds(1.0F);
  }
  game.world().Quit();
}

void TryController(const app::Options& options, const std::string& name) {
  const auto world = app::MakeGame(options);
  Assets& assets = world->Get<Assets>();
  // A copy, so that clearing the hooks leaves the asset itself as it was loaded.
  AnimatorController controller = assets.Get<AnimatorController>(name);
  // They act on an entity, and there is none here.
  for (AnimatorController::State& state : controller.states) state.hooks.clear();
  const auto clips = assets.Data(name)["clips"].As<std::string>();
  auto& animator = InstantiateModel(clips, world->AddRoot("Figure")).Add<Animator>(controller);
  for (const AnimatorController::State& state : controller.states) {
    for (const AnimatorController::Parameter& parameter : controller.parameters) {
      animator.SetFloat(parameter.id, static_cast<float>(world->random().Range(0, 2)));
    }
    animator.Play(state.id);
    RunFrames(*world, kMoment);
  }
  // The controller was declared after the world and so is destroyed before it. Clearing here
  // happens while both are still alive.
  world->ClearScene();
}

void TryEffect(const app::Options& options, const std::string& name) {
  const auto world = app::MakeGame(options);
  AddEffect(world->AddRoot("Stage"), std::filesystem::path(name).stem().string());
  RunFrames(*world, 2 * app::Harness::kFramesPerSecond);
}

void TryPicture(const app::Options& options, const std::string& name) {
  const Texture picture(options.assets / name, name);
  const glm::ivec2 size = picture.size();
  const auto row_bytes =
      static_cast<std::size_t>(size.x) * static_cast<std::size_t>(picture.bytes_per_pixel());
  std::vector<std::uint8_t> banded(row_bytes * static_cast<std::size_t>(size.y));
  picture.ReadRows({0, size.y}, kBandRows,
                   [&](int first, int rows, std::span<const std::uint8_t> pixels) {
                     // This must come before the copy, which would otherwise write past the
                     // buffer. With rows of 1024 bytes, a band that starts at row 7 lands at byte
                     // 7168.
                     if (first < 0 || first + rows > size.y || pixels.size() != rows * row_bytes) {
                       throw std::logic_error("a band lies outside the picture");
                     }
                     std::ranges::copy(pixels, banded.begin() + first * row_bytes);
                   });
  // Rows that were never delivered are still zero here, so a gap shows up too unless the picture
  // is zero there.
  if (!std::ranges::equal(banded, picture.bytes())) {
    throw std::logic_error("the bands differ from the whole picture");
  }
}

void TryModel(const app::Options& options, const std::string& name) {
  const auto world = app::MakeGame(options);
  InstantiateModel(name, world->AddRoot("Stage"));
  RunFrames(*world, 2);
}

}  // namespace isles::fuzz
