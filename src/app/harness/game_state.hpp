#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace isles {
class Object;
class World;
}  // namespace isles

namespace isles::app {

// What a test or a tool may know of the game at one moment.
struct GameState {
  struct Player {
    Vec3 position;
    int level = 0;
    int exp = 0;
    int gold = 0;
    int stat_points = 0;
    int hp = 0;
    int max_hp = 0;
    int mana = 0;
    int max_mana = 0;
    // The item id of the one that is drawn.
    std::optional<std::string> weapon;
    bool in_combat = false;
    bool in_water = false;
    bool aboard = false;
  };

  struct Quest {
    std::string id;
    int kills = 0;
    int total = 0;
  };

  struct Entity {
    Object* object = nullptr;
    std::string id;
    std::string name;
    // enemy, boss, quest_giver, item_seller, boat_seller, chest or boat.
    std::string kind;
    // The order of the nearest island, from 0.
    int island = 0;
    bool active = false;
    Vec3 position;
    // Where a tap would hit it, unless it is out of view.
    std::optional<Vec2> screen;
    int hp = 0;
    int max_hp = 0;
  };

  std::string scene;
  // The format of the full-screen ad on show.
  std::optional<std::string> ad;

  // The rest is read only in the game scene.
  float time_scale = 1.0F;
  float camera_yaw = 0.0F;
  Player player;
  std::optional<Quest> quest;
  // Of all three islands.
  std::vector<Entity> entities;
};

// Its order, from 0.
int NearestIsland(World& world, const Vec3& position);

// It walks the whole scene: too slow for every frame.
GameState ReadGameState(World& world);

}  // namespace isles::app
