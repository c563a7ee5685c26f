#pragma once

#include <string_view>

#include "game/audio/sound_pool.hpp"

// The game's sounds, as assets/data/sounds.json lists them.
namespace isles {

class BGMusicManager;
class EnemySoundController;
class PlayerHitSoundPlayer;
class PlayerSoundPlayer;

// By its name in that file, such as "wood_clips".
ClipSet LoadClipSet(World& world, std::string_view name);

SoundPool& BuildSoundPool(World& world);
BGMusicManager& BuildMusic(World& world);
PlayerSoundPlayer& AddPlayerSounds(Object& object);
PlayerHitSoundPlayer& AddPlayerHitSounds(Object& object);
EnemySoundController& AddEnemySounds(Object& object);

}  // namespace isles
