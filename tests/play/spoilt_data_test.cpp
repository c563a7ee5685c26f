#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/build_info.hpp"
#include "engine/core/error.hpp"
#include "play/play_test.hpp"

namespace isles {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// A glTF binary starts with the file's header and the JSON chunk's, each with a length.
constexpr std::size_t kFileLengthAt = 8;
constexpr std::size_t kJsonLengthAt = 12;
constexpr std::size_t kJsonAt = 20;

std::uint32_t WordAt(const std::string& bytes, std::size_t at) {
  std::uint32_t word = 0;
  std::memcpy(&word, &bytes[at], sizeof word);
  return word;
}

void PutWord(std::string& bytes, std::size_t at, std::size_t value) {
  const auto word = static_cast<std::uint32_t>(value);
  std::memcpy(&bytes[at], &word, sizeof word);
}

// The same glTF binary with its JSON changed.
std::string WithJson(const std::string& glb, const std::function<void(Json&)>& change) {
  const std::uint32_t length = WordAt(glb, kJsonLengthAt);
  Json document = Json::parse(glb.substr(kJsonAt, length));
  change(document);
  std::string json = document.dump();
  json.resize((json.size() + 3) / 4 * 4, ' ');
  std::string changed = glb.substr(0, kJsonAt) + json + glb.substr(kJsonAt + length);
  PutWord(changed, kFileLengthAt, changed.size());
  PutWord(changed, kJsonLengthAt, json.size());
  return changed;
}

// One field of one file set to a value that the game must refuse.
struct SpoiltCase {
  const char* name;
  const char* file;
  // As `SpoiltDataTest::Spoil` takes it.
  const char* field;
  Json value;
  // What the refusal must say.
  const char* fault;
};

void PrintTo(const SpoiltCase& row, std::ostream* out) { *out << row.name; }

// The assets as they are, but for one file that is spoilt.
class SpoiltDataTest : public PlayTest {
 protected:
  SpoiltDataTest() {
    const fs::path real = fs::absolute(DefaultAssetFolder());
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(real)) {
      const fs::path link = assets.path() / entry.path().lexically_relative(real);
      if (entry.is_directory()) {
        fs::create_directory(link);
      } else {
        fs::create_symlink(entry, link);
      }
    }
    options.assets = assets.path();
  }

  // Replaces the link to the real file with a copy in which `field` is `value`: a JSON pointer,
  // or for a model the name of the nodes whose extras get `value` as their "model".
  void Spoil(const fs::path& name, const std::string& field, const Json& value) {
    const fs::path file = assets.path() / name;
    std::string bytes = ReadFile(file);
    if (file.extension() == ".glb") {
      bytes = WithJson(bytes, [&](Json& document) {
        for (Json& node : document["nodes"]) {
          if (node["name"] == field) node["extras"]["model"] = value;
        }
      });
    } else {
      Json document = Json::parse(bytes);
      document[Json::json_pointer(field)] = value;
      bytes = document.dump();
    }
    fs::remove(file);
    assets.Write(name.string(), bytes);
  }

  // The message of the `LoadError` that ends the start of the game, or nothing.
  std::string Refusal() {
    try {
      StartGame();
    } catch (const LoadError& error) {
      return error.what();
    }
    return "";
  }

  TempFolder assets;
};

class BadValueTest : public SpoiltDataTest, public testing::WithParamInterface<SpoiltCase> {};

// Values that went on into the game and broke it there.
INSTANTIATE_TEST_SUITE_P(
    Found, BadValueTest,
    testing::Values(
        // A shop's tab had no label to colour.
        SpoiltCase{"EmptyCaption", "data/texts/shops.json", "/coats", "",
                   R"(data/texts/shops.json: coats: expected a text that is not empty, found "")"},
        // The bonuses of mastery overflowed.
        SpoiltCase{"HugeDamage", "data/weapons.json", "/weapons/fighting_0001/damage", 2147483647,
                   "data/weapons.json: weapons.fighting_0001.damage: expected a number from 0 to "
                   "1000000, found 2147483647"},
        // The fault was laid at the skills, with no field.
        SpoiltCase{"UnknownSkill", "data/weapons.json", "/dash", "",
                   R"(data/weapons.json: dash: expected the name of a skill, found "")"},
        // It struck with the weapon that a dash has none of.
        SpoiltCase{
            "DashOfAnotherKind", "data/weapons.json", "/dash", "H_Combat_SO_SkillFirst",
            R"(data/weapons.json: dash: expected the name of a skill of the kind "dash", found "H_Combat_SO_SkillFirst")"},
        // A skill of a kind that shows an effect had none to show.
        SpoiltCase{"SkillWithoutItsEffect", "data/skills.json", "/F_Rocket_SO_SkillFirst/effect",
                   nullptr,
                   "data/skills.json: F_Rocket_SO_SkillFirst.effect: expected the name of an "
                   "effect, which this kind of skill shows, found nothing"},
        SpoiltCase{
            "UnknownSkillOfAKit", "data/enemies.json", "/enemy_pirate_0001/weapon/skills/0", "?",
            R"(data/enemies.json: enemy_pirate_0001.weapon.skills[0]: expected the name of a skill, found "?")"}),
    [](const auto& row) { return row.param.name; });

TEST_P(BadValueTest, IsRefusedByName) {
  const SpoiltCase& row = GetParam();
  Spoil(row.file, row.field, row.value);
  EXPECT_EQ(Refusal(), row.fault);
}

class BadReferenceTest : public SpoiltDataTest, public testing::WithParamInterface<SpoiltCase> {};

INSTANTIATE_TEST_SUITE_P(
    EveryKind, BadReferenceTest,
    testing::Values(
        SpoiltCase{"Boat", "data/boats.json", "/1/model", "?",
                   R"(data/boats.json: [1].model: no such file "?")"},
        SpoiltCase{"Island", "data/world.json", "/islands/1", "models/islands/?.glb",
                   R"(data/world.json: islands[1]: no such file "models/islands/?.glb")"},
        SpoiltCase{"TreeOnAnIsland", "models/islands/starter.glb", "tree", "?",
                   R"(models/islands/starter.glb: tree: model: no such file "models/props/?.glb")"},
        SpoiltCase{
            "EnemyBody", "data/enemies.json", "/enemy_pirate_0001/body/model", "?",
            R"(data/enemies.json: enemy_pirate_0001.body.model: no such file "models/cast/?.glb")"},
        SpoiltCase{
            "EnemyController", "data/enemies.json", "/enemy_pirate_0001/body/controller", "?",
            R"(data/enemies.json: enemy_pirate_0001.body.controller: no such file "animation/?.json")"},
        SpoiltCase{
            "WeaponController", "data/weapons.json", "/weapons/sword_0001/controller", "?",
            R"(data/weapons.json: weapons.sword_0001.controller: no such file "animation/?.json")"},
        SpoiltCase{"WeaponModel", "data/weapons.json", "/weapons/sword_0001/model/file", "?",
                   R"(data/weapons.json: weapons.sword_0001.model.file: no such file "?")"},
        SpoiltCase{"QuestGiver", "data/quest_givers.json", "/0/model", "?",
                   R"(data/quest_givers.json: [0].model: no such file "models/cast/?.glb")"},
        SpoiltCase{"Sound", "data/sounds.json", "/skills/0", "?",
                   R"(data/sounds.json: skills[0]: no such file "audio/effects/?.ogg")"},
        SpoiltCase{"Music", "data/sounds.json", "/island_music/0", "?",
                   R"(data/sounds.json: island_music[0]: no such file "audio/music/?.ogg")"},
        SpoiltCase{"SkillEffect", "data/skills.json", "/SO_Dash/ground_effect", "?",
                   R"(data/skills.json: SO_Dash.ground_effect: no such file "effects/?.json")"},
        SpoiltCase{"ControllerClips", "animation/normal.json", "/clips", "?",
                   R"(animation/normal.json: clips: no such file "?")"},
        SpoiltCase{"EffectProp", "effects/katana_first.json", "/props/0/model", "?",
                   "data/skills.json: S_DualKatana_SO_SkillFirst.effect: "
                   R"(effects/katana_first.json: props[0].model: no such file "?")"},
        SpoiltCase{"Picture", "ui/sprites.json", "/sprites/logo/page", "ui/?.png",
                   R"(ui/sprites.json: sprites.logo.page: no such file "ui/?.png")"},
        // What is there but will not load keeps its own reason after the field's.
        SpoiltCase{"DamagedModel", "data/boats.json", "/1/model", "data/boats.json",
                   "data/boats.json: [1].model: data/boats.json: not a sound glTF binary"}),
    [](const auto& row) { return row.param.name; });

TEST_P(BadReferenceTest, TheRefusalNamesTheFileAndTheField) {
  const SpoiltCase& row = GetParam();
  Spoil(row.file, row.field, row.value);
  EXPECT_THAT(Refusal(), testing::StartsWith(row.fault));
}

}  // namespace
}  // namespace isles
