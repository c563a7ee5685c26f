/*
 * Builds the objects that play sound and gives them the clips listed in one data file. Every list
 * goes through `LoadClips`, which turns names into clips and checks that there are enough of them.
 * Clips are held as plain pointers to what `Assets` hands out, so nothing here owns them.
 */
#include "content/audio/sounds.hpp"

#include <fmt/core.h>

#include "engine/assets/assets.hpp"
#include "game/audio/music.hpp"
#include "game/audio/sound_players.hpp"

namespace isles {
namespace {

constexpr std::string_view kSoundsFile = "data/sounds.json";
// Skills pick their sounds by number, so these lists cannot be shorter.
constexpr std::size_t kSkillClips = 29;
constexpr std::size_t kSkillHitClips = 9;
constexpr std::size_t kTunes = 3;

// The doubled braces come out as a literal `{}`, so for "effects" the pattern is
// "audio/effects/{}.ogg", with room left for the clip's name.
const AudioClip* LoadClip(World& world, const DataNode& name, std::string_view folder) {
  return &world.Get<Assets>().Get<AudioClip>(name, fmt::format("audio/{}/{{}}.ogg", folder));
}

ClipSet LoadClips(World& world, std::string_view key, std::size_t at_least,
                  std::string_view folder = "effects") {
  const DataNode list = world.Get<Assets>().Data(kSoundsFile)[key];
  ClipSet clips;
  for (const DataNode& name : list.Items()) clips.push_back(LoadClip(world, name, folder));
  // Checked against the list in the data file, so that the complaint is about that list and not
  // about a later index.
  if (clips.size() < at_least) list.Expected(fmt::format("at least {} clips", at_least));
  return clips;
}

}  // namespace

// Asks for at least one clip, so that a caller may take the first or pick any.
ClipSet LoadClipSet(World& world, std::string_view name) { return LoadClips(world, name, 1); }

SoundPool& BuildSoundPool(World& world) {
  auto& pool = world.AddRoot("SoundPool").Add<SoundPool>();
  // The pool is given a recipe and no ready source: each call adds a new "Sound" child with its
  // own source under the parent it is passed.
  pool.audioSourceTemplate = [](Object& parent) -> AudioSource& {
    return parent.AddChild("Sound").Add<AudioSource>();
  };
  return pool;
}

BGMusicManager& BuildMusic(World& world) {
  Object& object = world.AddRoot("Music");
  auto& source = object.Add<AudioSource>();
  source.group = AudioGroup::kMusic;
  source.positional = false;
  source.loop = true;

  auto& music = object.Add<BGMusicManager>();
  // A plain pointer will do, as the source sits on the same object as the manager.
  music.source = &source;
  music.clips = LoadClips(world, "island_music", kTunes, "music");
  return music;
}

PlayerSoundPlayer& AddPlayerSounds(Object& object) {
  World& world = object.world();
  auto& sounds = object.Add<PlayerSoundPlayer>();
  // Skills find their clip by its place in this list, so reordering the data file changes which
  // skill makes which sound.
  sounds.clips = LoadClips(world, "skills", kSkillClips);
  // At least two of each, because both are read by index below. Further clips in these lists are
  // loaded but not used.
  const ClipSet land_dashes = LoadClips(world, "dash_land", 2);
  const ClipSet water_dashes = LoadClips(world, "dash_water", 2);
  sounds.dash_land_1 = land_dashes[0];
  sounds.dash_land_2 = land_dashes[1];
  sounds.dash_water_1 = water_dashes[0];
  sounds.dash_water_2 = water_dashes[1];
  sounds.jump_start = LoadClipSet(world, "jump_start");
  sounds.jump_double_start = LoadClipSet(world, "jump_double_start");
  sounds.land_dirt = LoadClipSet(world, "land_dirt");
  sounds.land_grass = LoadClipSet(world, "land_grass");
  sounds.footstep_land_dirt = LoadClipSet(world, "footstep_land_dirt");
  sounds.footstep_land_grass = LoadClipSet(world, "footstep_land_grass");
  sounds.footstep_land_wood = LoadClipSet(world, "footstep_land_wood");
  sounds.footstep_water = LoadClipSet(world, "footstep_water");
  sounds.water_jumpIn = LoadClipSet(world, "water_jumpIn");
  sounds.water_jumpOut = LoadClipSet(world, "water_jumpOut");
  return sounds;
}

PlayerHitSoundPlayer& AddPlayerHitSounds(Object& object) {
  World& world = object.world();
  auto& sounds = object.Add<PlayerHitSoundPlayer>();
  // Also picked by number, so the order in the data file matters here too, unlike the two sets
  // that follow, which are handed over whole.
  sounds.clips = LoadClips(world, "skill_hits", kSkillHitClips);
  sounds.punch_hit_clips = LoadClipSet(world, "punch_hit_clips");
  sounds.sword_hit_clips = LoadClipSet(world, "sword_hit_clips");
  return sounds;
}

EnemySoundController& AddEnemySounds(Object& object) {
  World& world = object.world();
  auto& sounds = object.Add<EnemySoundController>();
  sounds.HumanDie = LoadClipSet(world, "HumanDie");
  sounds.MonkeyDie = LoadClipSet(world, "MonkeyDie");
  sounds.BigMonkeyDie = LoadClipSet(world, "BigMonkeyDie");
  // This field takes a single clip where the others take a set, so only the first in the list is
  // heard. `LoadClipSet` asks for at least one, which `front` depends on.
  sounds.KingGorillaDie = LoadClipSet(world, "KingGorillaDie").front();
  return sounds;
}

}  // namespace isles
