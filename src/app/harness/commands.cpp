/*
 * Carries out one text command on the game and answers in JSON. `Answer` takes the first word,
 * looks up its function in a table and hands it the remaining words and the answer to fill in. The
 * functions take their arguments through `Words`, which throws `BadCommand` on anything missing,
 * malformed or left over, and `Answer` turns that into an error reply. Arguments are checked in
 * full before the game is touched, so a malformed line changes nothing.
 */
#include "app/harness/commands.hpp"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "app/controls.hpp"
#include "app/harness/game_state.hpp"
#include "app/harness/harness.hpp"
#include "engine/input/input.hpp"

namespace isles::app {
namespace {

using Json = nlohmann::ordered_json;

// With the carriage return here, lines that end in CR LF work too.
constexpr std::string_view kSpaces = " \t\r";
constexpr float kFarthest = 1e5F;

// The one exception that `Answer` turns into a reply; others pass through to its caller.
class BadCommand : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What is left of a command's line.
class Words {
 public:
  // Keeps a view, not a copy, so the line must outlive this object and the words taken from it.
  explicit Words(std::string_view line) : rest_(line) {}

  std::string_view Word(std::string_view what) {
    const std::string_view rest = Rest(what);
    // The last word has no space after it, so `npos` is cut down to the length.
    const std::size_t length = std::min(rest.find_first_of(kSpaces), rest.size());
    // `Rest` has emptied `rest_`; this puts back what follows the word.
    rest_ = rest.substr(length);
    return rest.substr(0, length);
  }

  // Takes everything left, trimmed at both ends but with inner spaces kept, so a path such as "my
  // shot.png" stays whole. Nothing but spaces counts as missing.
  std::string_view Rest(std::string_view what) {
    const std::size_t start = rest_.find_first_not_of(kSpaces);
    if (start == std::string_view::npos) throw BadCommand(fmt::format("expected {}", what));
    const std::string_view rest = std::exchange(rest_, {});
    return rest.substr(start, rest.find_last_not_of(kSpaces) + 1 - start);
  }

  template <typename T>
  T Number(std::string_view what, T min, T max) {
    const std::string_view word = Word(what);
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "12x" fails, and so does "1.5" where an integer is
    // wanted. The range test is negated so that a NaN, for which every comparison is false, is
    // refused as well.
    if (error != std::errc() || end != word.data() + word.size() ||
        !(value >= min && value <= max)) {
      throw BadCommand(fmt::format("expected {} from {} to {}, found {}", what, min, max, word));
    }
    return value;
  }

  float Coordinate() { return Number("a coordinate", -kFarthest, kFarthest); }

  // Commands with a fixed number of arguments call this before they act, so that a stray word
  // stops them in time.
  void End() const {
    const std::size_t start = rest_.find_first_not_of(kSpaces);
    if (start == std::string_view::npos) return;
    throw BadCommand(fmt::format("unexpected {}", rest_.substr(start)));
  }

 private:
  std::string_view rest_;
};

Json ToJson(const Vec3& v) { return {v.x, v.y, v.z}; }

Json ToJson(const GameState::Player& player) {
  // Braced pairs that start with a string become a JSON object, and the ordered type keeps them in
  // this order. A missing weapon is written as null, so the key is there either way.
  return {{"position", ToJson(player.position)},
          {"level", player.level},
          {"exp", player.exp},
          {"gold", player.gold},
          {"stat_points", player.stat_points},
          {"hp", player.hp},
          {"max_hp", player.max_hp},
          {"mana", player.mana},
          {"max_mana", player.max_mana},
          {"weapon", player.weapon ? Json(*player.weapon) : Json()},
          {"in_combat", player.in_combat},
          {"in_water", player.in_water},
          {"aboard", player.aboard}};
}

Json ToJson(const GameState::Entity& entity) {
  return {{"id", entity.id},
          {"name", entity.name},
          {"kind", entity.kind},
          {"island", entity.island},
          {"active", entity.active},
          {"position", ToJson(entity.position)},
          {"screen", entity.screen ? Json{entity.screen->x, entity.screen->y} : Json()},
          {"hp", entity.hp},
          {"max_hp", entity.max_hp}};
}

Json ToJson(const GameState::Quest& quest) {
  return {{"id", quest.id}, {"kills", quest.kills}, {"total", quest.total}};
}

void State(Harness& game, Words& words, Json& answer) {
  words.End();
  const GameState state = ReadGameState(game.world());
  answer["scene"] = state.scene;
  answer["ad"] = state.ad ? Json(*state.ad) : Json();
  // While the game is loading, the answer ends after the scene and the ad.
  if (!game.in_game()) return;
  answer["time_scale"] = state.time_scale;
  answer["camera_yaw"] = state.camera_yaw;
  answer["player"] = ToJson(state.player);
  answer["quest"] = state.quest ? ToJson(*state.quest) : Json();
  answer["entities"] = Json::array();
  for (const auto& entity : state.entities) answer["entities"].push_back(ToJson(entity));
}

void Ui(Harness& game, Words& words, Json& answer) {
  words.End();
  // Set first, so that a screen without controls answers with an empty list and not a missing key.
  answer["controls"] = Json::array();
  for (const Control& control : ListControls(game.world())) {
    answer["controls"].push_back({{"name", control.name},
                                  {"path", control.object->Path()},
                                  {"x", control.point.x},
                                  {"y", control.point.y},
                                  {"w", control.area.size().x},
                                  {"h", control.area.size().y},
                                  {"text", control.text}});
  }
  answer["labels"] = Json::array();
  for (const ui::LabelView& label : ui::Inspect(game.world()).labels) {
    answer["labels"].push_back({{"path", label.object->Path()}, {"text", label.text}});
  }
}

void Step(Harness& game, Words& words, Json& /*answer*/) {
  const int frames = words.Number("a number of frames", 0, std::numeric_limits<int>::max());
  words.End();
  game.Step(frames);
}

void Touch(Harness& game, Words& words, Json& /*answer*/) {
  using Kind = FingerEvent::Kind;
  // Never negative.
  const int finger = words.Number("a finger", 0, std::numeric_limits<int>::max());
  const std::string_view kind = words.Word("down, move or up");
  // Checked here because the choice below takes any other word as a move.
  if (kind != "down" && kind != "move" && kind != "up") {
    throw BadCommand(fmt::format("expected down, move or up, found {}", kind));
  }
  // Braces evaluate from left to right, so x is read before y; parentheses would not promise that.
  const Vec2 at{words.Coordinate(), words.Coordinate()};
  words.End();
  game.world().Get<Input>().Post({finger,
                                  kind == "down" ? Kind::kDown
                                  : kind == "up" ? Kind::kUp
                                                 : Kind::kMove,
                                  at});
}

void Key(Harness& game, Words& words, Json& /*answer*/) {
  // Takes the rest of the line, since a key's name may hold a space, as "left shift" does.
  std::string name(words.Rest("a key's name"));
  for (char& letter : name) letter = std::tolower(letter, std::locale::classic());
  game.world().Get<Input>().PostKey(std::move(name));
}

void Text(Harness& game, Words& words, Json& /*answer*/) {
  game.world().Get<Input>().PostText(words.Rest("something to type"));
}

void Pause(Harness& game, Words& words, Json& /*answer*/) {
  words.End();
  // Touches are cancelled before the pause, just as when the desktop window is minimised.
  game.world().Get<Input>().CancelAllTouches();
  game.world().Pause(PauseReason::kBackground);
}

void Resume(Harness& game, Words& words, Json& /*answer*/) {
  words.End();
  game.world().Resume(PauseReason::kBackground);
}

void Quit(Harness& game, Words& words, Json& /*answer*/) {
  words.End();
  game.world().Quit();
}

void Place(Harness& game, Words& words, Json& /*answer*/) {
  const Vec3 position{words.Coordinate(), words.Coordinate(), words.Coordinate()};
  words.End();
  // Tested after the arguments, so a malformed line is reported as such even during loading.
  if (!game.in_game()) throw BadCommand("there is no player while the game is loading");
  game.PlacePlayer(position);
}

void Screenshot(Harness& game, Words& words, Json& /*answer*/) {
  const std::string_view file = words.Rest("a file's path");
  try {
    game.Screenshot(file);
  } catch (const std::runtime_error& error) {
    // Turns a failed screenshot into an error reply, where the exception would otherwise leave
    // `Answer`.
    throw BadCommand(error.what());
  }
}

}  // namespace

std::string Commands::Answer(std::string_view line) {
  static const std::map<std::string_view, void (*)(Harness&, Words&, Json&)> kCommands{
      {"step", Step},   {"touch", Touch},           {"key", Key},    {"text", Text},
      {"pause", Pause}, {"resume", Resume},         {"quit", Quit},  {"place", Place},
      {"ui", Ui},       {"screenshot", Screenshot}, {"state", State}};

  Json answer{{"ok", true}};
  try {
    Words words(line);
    const std::string_view name = words.Word("a command");
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw BadCommand(fmt::format("unknown command {}", name));
    command->second(game_, words, answer);
    // Reached only when the command did not throw. Each command that succeeds sets it afresh, and
    // a bad line leaves it as it was.
    has_quit_ = command->second == Quit;
  } catch (const BadCommand& error) {
    // Replaces the whole answer, with any fields that the command had already added.
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // An indent of -1 keeps it to one line. An error may quote the bad line, so bytes that are not
  // UTF-8 are replaced; by default `dump` would throw on them.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace isles::app
