/*
 * Copies what the world holds at this moment into a plain `GameState`. `ReadGameState` fills in
 * the scene and the ad first, and goes on to the player, the quest and the entities only in the
 * game scene. Entities come from `Describe`, which knows any object; enemies and boats then
 * replace some of its fields with better ones. The result is a snapshot, but each entity keeps a
 * raw pointer to its object, which is good only as long as that object lives.
 */
#include "app/harness/game_state.hpp"

#include "content/scenes/scenes.hpp"
#include "content/world/islands.hpp"
#include "engine/input/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/scene/world.hpp"
#include "game/boat/boat_controller.hpp"
#include "game/boat/boat_spawner.hpp"
#include "game/combat/enemies/enemy_base.hpp"
#include "game/combat/weapons/weapon_object_part.hpp"
#include "game/items/item.hpp"
#include "game/player/player_character.hpp"
#include "game/player/player_gold_manager.hpp"
#include "game/quests/quest.hpp"
#include "game/quests/quest_npc.hpp"
#include "game/quests/quest_tracker.hpp"
#include "game/shops/sellers.hpp"
#include "game/world/gold_chest.hpp"
#include "services/local/card_stage.hpp"

namespace isles::app {
namespace {

GameState::Player ReadPlayer(const PlayerCharacter& player) {
  GameState::Player state{.position = player.transform().position(),
                          .level = player.LevelCurrent(),
                          .exp = player.ExpCurrent(),
                          .gold = player.playerGoldManager->PlayerCurrentGold(),
                          .stat_points = player.StatPointAvailable(),
                          .hp = player.CurrentHP(),
                          .max_hp = player.MaxHP(),
                          .mana = player.CurrentMana(),
                          .max_mana = player.MaxMana(),
                          .in_combat = player.isInCombat,
                          .in_water = player.InWater,
                          .aboard = player.mouting_entity != nullptr};
  // With no weapon in hand the field stays empty, which is not the same as an empty id.
  if (const WeaponObjectPart* weapon = player.Entity_weaponHolding) {
    state.weapon = weapon->weaponBase->weapon_ui_so->unique_item_id;
  }
  return state;
}

// Empty when the tracker has no quest under way, so the kill count is read only together with a
// quest.
std::optional<GameState::Quest> ReadQuest(const QuestTracker& tracker) {
  const Quest_Kill_Entity_SO* quest = tracker.current_player_quest_kill_entity();
  if (quest == nullptr) return std::nullopt;
  return GameState::Quest{.id = std::string(NameOf(quest->quest_id)),
                          .kills = tracker.current_kill(),
                          .total = quest->kill_total_count};
}

// Aims 0.8 above the object's position, since that lies at its feet and a tap there could land on
// the ground. An inactive object has no point, wherever it stands.
std::optional<Vec2> ScreenPointOf(Object& object) {
  constexpr Vec3 kAboveItsFeet{0.0F, 0.8F, 0.0F};
  World& world = object.world();
  const Camera* camera = world.Get<RenderScene>().MainCamera();
  if (camera == nullptr || !object.active()) return std::nullopt;
  const Vec3 point = camera->WorldToScreenPoint(object.transform().position() + kAboveItsFeet);
  const Rect screen{Vec2(0.0F), world.Get<Screen>().size()};
  // The depth is checked as well as the rectangle, because a point behind the camera can still
  // project to x and y inside the screen.
  if (point.z <= 0.0F || !screen.Contains(point)) return std::nullopt;
  return Vec2(point);
}

// The kind doubles as the id until the caller puts a better one in its place. HP stays 0 for
// whatever is not a fighting entity.
GameState::Entity Describe(Object& object, const std::string& kind) {
  const Vec3 position = object.transform().position();
  return {.object = &object,
          .id = kind,
          .name = object.name,
          .kind = kind,
          .island = NearestIsland(object.world(), position),
          .active = object.active(),
          .position = position,
          .screen = ScreenPointOf(object)};
}

// Uses the entity's own id and name instead of the kind and the object's name, and adds its HP.
GameState::Entity DescribeEntity(const EntityBase& entity, const std::string& kind) {
  GameState::Entity state = Describe(entity.object(), kind);
  state.id = entity.Entity_Unique_ID;
  state.name = entity.Entity_Name;
  state.hp = entity.CurrentHP();
  state.max_hp = entity.MaxHP();
  return state;
}

// Every object that has a `Marker`, numbered from 1 in scene order.
template <typename Marker>
void ListAll(World& world, const std::string& kind, std::vector<GameState::Entity>& entities) {
  int number = 0;
  for (const Marker* marker : world.FindAll<Marker>()) {
    // The id starts as the kind, so the second chest becomes "chest_2". The count restarts in each
    // call, and the number depends on the scene order, so it is no lasting identity.
    entities.emplace_back(Describe(marker->object(), kind)).id += "_" + std::to_string(++number);
  }
}

}  // namespace

// Measures to each island's "spawn" place and not to its shore, in all three dimensions, so height
// counts too. If two are equally near, the earlier in the list wins.
int NearestIsland(World& world, const Vec3& position) {
  const auto& islands = world.Get<Islands>().all;
  const auto distance = [&position](const Island& island) {
    return glm::distance(island.Place("spawn").transform().position(), position);
  };
  return static_cast<int>(std::ranges::min_element(islands, {}, distance) - islands.begin());
}

GameState ReadGameState(World& world) {
  GameState state{.scene = world.Get<SceneLoader>().current()};
  if (const auto ad = world.Get<services::CardStage>().ad_on_show(); !ad.empty()) state.ad = ad;
  // In any other scene the rest keeps its defaults. The lines below count on a player, a quest
  // tracker and a boat spawner being in the scene, so they must stay after this return.
  if (state.scene != kGameScene) return state;
  state.time_scale = world.clock().time_scale();
  state.camera_yaw = world.Get<RenderScene>().MainCamera()->transform().yaw();
  state.player = ReadPlayer(*world.FindAll<PlayerCharacter>().at(0));
  state.quest = ReadQuest(*world.FindAll<QuestTracker>().at(0));
  ListAll<QuestNPC>(world, "quest_giver", state.entities);
  ListAll<NPCItemSeller>(world, "item_seller", state.entities);
  ListAll<NPCBoatSeller>(world, "boat_seller", state.entities);
  ListAll<GoldChest>(world, "chest", state.entities);
  // Each enemy keeps its own unique id here and gets no number. Bosses are found by the same
  // search and differ only in kind.
  for (const EnemyBase* enemy : world.FindAll<EnemyBase>()) {
    state.entities.push_back(DescribeEntity(*enemy, enemy->IsBoss ? "boss" : "enemy"));
  }
  for (const BoatSpawner::Berth& berth : world.FindFirst<BoatSpawner>()->boats) {
    GameState::Entity& boat = state.entities.emplace_back(Describe(berth.boat->object(), "boat"));
    boat.id = berth.boat->Entity_Unique_ID;
    // The tap goes to the boat's handler and not to the hull, while `position` is still that of
    // the boat itself.
    boat.screen = ScreenPointOf(*berth.boat->boatHandler);
  }
  return state;
}

}  // namespace isles::app
