/*
 * Builds the sea chart's window, with the islands on the left and the chosen island's details on
 * the right, and ties it to the HUD's map button. The parts meet in one IslandButtonManager on the
 * window's object: the chart fills its lists, and the details give it the picture, texts and
 * travel button to work with. An island's order is at once its index in the data file, its index
 * in those lists and its IslandLocationName. The HUD must exist before this runs.
 */
#include "content/map/sea_chart.hpp"

#include "content/hud/hud.hpp"
#include "engine/assets/assets.hpp"
#include "game/hud/loop_effects.hpp"
#include "game/map/island_button_manager.hpp"
#include "game/map/map_controls.hpp"
#include "game/player/player_character.hpp"
#include "game/quests/quest_npc.hpp"

namespace isles {
namespace {

using namespace widgets;

constexpr Vec2 kIslandSize{370.0F, 270.0F};
// From an island's middle.
constexpr Vec2 kPinOffset{-118.0F, 76.0F};

// Writes one island's entry into each of the manager's lists. The lists must already have room for
// `order`, since at() throws outside their size and does not grow them.
IslandButton& AddIsland(Object& chart, IslandButtonManager& map, int order, const DataNode& data) {
  data.AllowOnly({"name", "picture", "place", "description"});
  map.island_name_list.at(order) = data["name"].As<std::string>();
  map.island_detail_list.at(order) = data["description"].As<std::string>();
  map.island_image_list.at(order) = &chart.world().Get<ui::Sprites>().NamedBy(data["picture"]);
  const auto place = data["place"].As<Vec2>();
  // The pin stands up and to the left of the island: a place of (300, 200) puts it at (182, 276).
  map.playerLocation->pos_array.at(order) = place + kPinOffset;

  // The island itself is painted on the chart.
  Object& area = AddGroup(chart, "island", ui::Centered(place, kIslandSize));
  // The group has no picture of its own, so this is what gives the button below an area to be
  // pressed.
  area.Add<ui::HitArea>();
  Object& highlight = AddPicture(area, "selection").object();
  highlight.SetActive(false);
  map.highlight_array.at(order) = &highlight;
  // The name by which the quests send the player here.
  Object& plate = AddPicture(area, "plate", ui::At(ui::kBottom, {0, 4}, {270, 58})).object();
  // This text comes from the enumerator, whereas the name in the data goes to the details, so the
  // two can differ.
  AddLabel(plate, "name", QuestNPC::ConvertEnumToString(static_cast<IslandLocationName>(order)),
           kSmallText, kLight, ui::Stretched(20, 4, 20, 0));

  auto& island = area.Add<IslandButton>();
  island.islandButtonManager = &map;
  island.order = order;
  // The button is wrapped by hand, without AddPressable, because the area has no face to draw.
  Button{&area.Add<ui::Button>()}
      .Track(ButtonName::map_island_select, ScreenName::map)
      .OnClick(&island, &IslandButton::SelectIsland);
  return island;
}

void AddChart(Object& body, IslandButtonManager& map) {
  Object& chart =
      AddPicture(body, "chart", ui::Docked(ui::kBottomLeft, {0, 0}, {1000, 720})).object();
  Object& islands = AddGroup(chart, "islands");
  Object& pin = AddGroup(chart, "player_pin", ui::Centered({0, 0}, Vec2(110)));
  // The bobbing moves the marker inside the pin, while PlayerLocation sits on the pin itself, so
  // the two do not work on the same transform.
  auto& bob = AddPicture(pin, "map_marker").object().Add<MoveUpDown>();
  bob.angle = 90.0F;
  bob.distance = 14.0F;
  // Must be set before the loop, because AddIsland writes each pin position through it.
  map.playerLocation = &pin.Add<PlayerLocation>();

  const DataNode data = body.world().Get<Assets>().Data("data/sea_chart.json");
  // The file needs an entry for each order up to kIslandCount, in the order of IslandLocationName;
  // swapped entries would put one island's name plate on another.
  for (int order = 0; order < kIslandCount; ++order) {
    IslandButton& island = AddIsland(islands, map, order, data.At(order));
    if (order == 0) map.first_island = &island;
  }
}

// The locked hint and the button share one placement, and the hint is made first, so the button
// covers it until it is hidden.
ButtonTravel& AddTravelButton(Object& details, IslandButtonManager& map) {
  const ui::Placement place = ui::At(ui::kBottom, {0, 58}, {440, 112});
  // What the button uncovers when it is not on offer.
  Object& locked = AddGroup(details, "locked", place);
  AddPicture(locked, "icon_padlock", ui::At(ui::kMiddleLeft, {62, 2}, Vec2(64)));
  AddLabel(locked, "hint", Words("map.locked"), kBodyText, kFaintInk,
           ui::Stretched(100, 20, 26, 16));

  const Button button = AddPressable(details, "travel", "button_green", place);
  auto& travel = button.object().Add<ButtonTravel>();
  travel.islandButtonManager = &map;
  // The caption takes the manager's own fare, so the price shown follows that constant.
  const PriceTag fare = CaptionWithPrice(button, Words("map.travel"), "icon_coin",
                                         std::to_string(IslandButtonManager::kFare));
  travel.cost_travel = fare.object;
  // The free label copies the fare's placement, so either can stand in for the other without
  // moving anything.
  travel.free_travel = &AddLabel(button.object(), "free", Words("map.free"), kLargeText, kGold,
                                 fare.object->Get<ui::RectTransform>().placement())
                            .object();
  button.Track(ButtonName::map_travel, ScreenName::map)
      .OnClick(&travel, &ButtonTravel::TravelToIsland);
  return travel;
}

void AddDetails(Object& body, IslandButtonManager& map) {
  // The chart is 1000 wide from the left edge, so an inset of 1016 leaves a gap of 16 between the
  // two.
  Object& details = AddGroup(body, "details", ui::Stretched(1016, 0, 0, 36));
  map.island_image =
      &AddPicture(details, "island_starter", ui::Docked(ui::kTop, {0, 0}, {520, 330}));
  map.name_text =
      &AddLabel(details, "name", "", kTitleText, kGold, ui::At(ui::kTop, {0, -364}, {500, 70}));
  map.detail_text =
      &AddParagraph(details, "description", "", ui::Docked(ui::kTop, {0, -406}, {500, 182}));
  map.travel_button = &AddTravelButton(details, map);
}

}  // namespace

void BuildSeaChart(PlayerCharacter& player) {
  const Hud& hud = player.world().Get<Hud>();
  const Window window = AddWindow(*hud.screens, "sea_chart", Words("map.title"), {1660, 884});
  // The opener sits on the HUD's button and not in the window, so it is not part of what it opens
  // and closes.
  auto& opener = hud.map_button.object().Add<MapOpen>();
  opener.map_screen = window.object;
  opener.blackImage = hud.backdrop;
  hud.map_button.OnClick(&opener, &MapOpen::OpenMap);
  window.close.OnClick(&opener, &MapOpen::CloseMap);

  // The manager comes before both halves, as each of them writes into it.
  auto& map = window.object->Add<IslandButtonManager>();
  map.player = &player;
  map.mapButton = &opener;
  AddChart(*window.body, map);
  AddDetails(*window.body, map);
}

}  // namespace isles
