/*
 * Keeps one area's enemies by unique id and, after a wait, puts a dead one back at its spawn point
 * and revives it.
 */
#include "game/combat/enemies/enemy_spawner.hpp"

#include <fmt/core.h>

#include "game/combat/enemies/enemy_base.hpp"

namespace isles {

void EnemySpawner::Register(EnemyBase& enemy, const Object& spawn_pos) {
  // A duplicate leaves the first entry in place and throws before the second enemy is given a
  // spawner.
  if (!enemies_key_list_.try_emplace(enemy.Entity_Unique_ID, Entry{&enemy, &spawn_pos}).second) {
    throw LoadError(
        fmt::format("{}: two enemies have the id \"{}\"", object().Path(), enemy.Entity_Unique_ID));
  }
  enemy.enemySpawner = this;
}

// Takes the id by value, since the routine outlives the caller's string.
Routine EnemySpawner::DelaySpawn(std::string unique_id, float delay_respawn) {
  co_await Seconds(delay_respawn);
  SpawnEnemy(unique_id);
}

void EnemySpawner::SpawnEnemy(const std::string& unique_id) {
  // Throws `std::out_of_range` for an id that was never registered.
  const auto& [enemy, spawn_pos] = enemies_key_list_.at(unique_id);
  enemy->transform().SetPosition(spawn_pos->transform().position());
  enemy->RespawnEntity();
  enemy->ResetWander();
}

}  // namespace isles
