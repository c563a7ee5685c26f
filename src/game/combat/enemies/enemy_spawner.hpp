#pragma once

#include <map>
#include <string>

#include "engine/scene/component.hpp"

namespace isles {

class EnemyBase;
class EnemySoundController;

// Brings the dead enemies of one area back. It must stay active while its island is streamed out,
// or it would forget whom it is waiting for.
class EnemySpawner final : public Component {
 public:
  EnemySoundController* enemySoundController = nullptr;

  // A `LoadError` if another of its enemies has the same unique id.
  void Register(EnemyBase& enemy, const Object& spawn_pos);

  // To be started on the spawner.
  Routine DelaySpawn(std::string unique_id, float delay_respawn);
  void SpawnEnemy(const std::string& unique_id);

 private:
  struct Entry {
    EnemyBase* enemy;
    const Object* spawn_pos;
  };

  std::map<std::string, Entry> enemies_key_list_;
};

}  // namespace isles
