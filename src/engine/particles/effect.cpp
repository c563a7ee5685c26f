/*
 * Turns effect files into `Effect` values and cuts sprites from the shared sheet. `Effect::Load`
 * fetches the sheet first, then reads each emitter in three passes, for timing, motion and look,
 * and after them the props. Absent keys mostly keep the defaults of the struct, while limits on
 * the numbers protect the divisions and loops of the playing code. The effect points to the
 * sheet's texture and the props point to models obtained from `Assets`.
 */
#include "engine/particles/effect.hpp"

#include <algorithm>

#include "engine/assets/assets.hpp"
#include "engine/assets/model.hpp"
#include "engine/assets/texture.hpp"

namespace isles {
namespace {

// The lower limit for durations, burst intervals and lifetimes, which the playing code divides by
// or steps through.
constexpr float kShortest = 0.001F;
constexpr float kLongest = 600.0F;
// Limits the particles of one burst, and also the columns and rows of the sheet.
constexpr int kMostAtOnce = 500;
// Texels left out round a cell, so that filtering never reaches its neighbour.
constexpr float kCellInset = 1.5F;

// One number, or the two ends of a range.
void ReadRange(const DataNode& data, Vec2& range) {
  // A single number fills both ends, so 3 becomes the range (3, 3). A missing key leaves the range
  // as it was.
  if (data.exists()) range = data.IsArray() ? data.As<Vec2>() : Vec2(data.As<float>());
}

// The result is meant to hold at least one value, because the lookup over a particle's life
// indexes from `size() - 1`. A missing key gives a list with just the fallback, which stays
// constant over the whole life.
template <typename T>
std::vector<T> ReadOverLife(const DataNode& data, const T& fallback) {
  if (!data.exists()) return {fallback};
  std::vector<T> values = data.AsList<T>();
  if (values.empty()) data.Expected("at least one value");
  return values;
}

void ReadTiming(const DataNode& data, float duration, Emitter& emitter) {
  if (data["delay"].exists()) emitter.delay = data["delay"].Within(0.0F, duration);
  // An absent key leaves the interval at 0, which means one burst per cycle. A given one must be
  // above 0 so that the burst times advance.
  if (data["every"].exists()) emitter.every = data["every"].Within(kShortest, kLongest);
  // At least 1, since `Particle::Spawn` divides the circle by this count.
  if (data["count"].exists()) emitter.count = data["count"].Within(1, kMostAtOnce);
  emitter.until = data["until"].Or(duration);
  ReadRange(data["life"], emitter.life);
  // The two ends may come in either order, so both limits are checked against the sorted pair. A
  // particle's age is divided by its life, which is why 0 is refused.
  const auto [shortest, longest] = std::minmax(emitter.life.x, emitter.life.y);
  if (shortest < kShortest || longest > kLongest) data["life"].Expected("above 0, up to 600");
}

void ReadMotion(const DataNode& data, Emitter& emitter) {
  data["follows"].ReadInto(emitter.follows);
  data["offset"].ReadInto(emitter.offset);
  emitter.tilt = FromEuler(data["tilt"].Or(Vec3(0.0F)));
  data["box"].ReadInto(emitter.box);
  ReadRange(data["spread"], emitter.spread);
  ReadRange(data["radius"], emitter.radius);
  ReadRange(data["speed"], emitter.speed);
  data["velocity"].ReadInto(emitter.velocity);
  data["gravity"].ReadInto(emitter.gravity);
  data["drag"].ReadInto(emitter.drag);
  data["orbit"].ReadInto(emitter.orbit);
}

void ReadLook(const DataNode& data, const ParticleSheet& sheet, Emitter& emitter) {
  using enum Emitter::Facing;
  // The position of the name in the sheet's list is also the number of its cell.
  emitter.sprite = sheet.Cell(data["sprite"].IndexIn({sheet.names.begin(), sheet.names.end()}));
  if (data["facing"].exists()) {
    emitter.facing = data["facing"].OneOf<Emitter::Facing>(
        {{"camera", kCamera}, {"velocity", kVelocity}, {"flat", kFlat}, {"tube", kTube}});
  }
  ReadRange(data["size"], emitter.size);
  data["aspect"].ReadInto(emitter.aspect);
  data["flare"].ReadInto(emitter.flare);
  ReadRange(data["angle"], emitter.angle);
  ReadRange(data["spin"], emitter.spin);
  emitter.grow = ReadOverLife(data["grow"], 1.0F);
  // Without its own list the height follows the width, so the sprite keeps its proportions as it
  // grows.
  emitter.rise = data["rise"].exists() ? ReadOverLife(data["rise"], 1.0F) : emitter.grow;
  emitter.colors = ReadOverLife(data["colors"], kWhite);
  if (data["glow"].exists()) emitter.glow = data["glow"].Within(0.0F, 1.0F);
}

EffectProp ReadProp(const DataNode& data, float duration, Assets& assets) {
  // A new key has to be added to this list as well as to the initializer below.
  data.AllowOnly({"model", "offset", "tilt", "scale", "velocity", "spin", "until"});
  return {.model = &assets.Get<Model>(data["model"]),
          .offset = data["offset"].Or(Vec3(0.0F)),
          .tilt = FromEuler(data["tilt"].Or(Vec3(0.0F))),
          .scale = data["scale"].Or(1.0F),
          .velocity = data["velocity"].Or(Vec3(0.0F)),
          .spin = data["spin"].Or(0.0F),
          .until = data["until"].Or(duration)};
}

}  // namespace

const ParticleSheet& ParticleSheet::Of(Assets& assets) {
  return assets.Get<ParticleSheet>("effects/sprites.json");
}

ParticleSheet ParticleSheet::Load(Assets& assets, std::string_view name) {
  const DataNode data = assets.Data(name);
  // The picture lies beside the data under the same name: "effects/sprites.json" leads to
  // "effects/sprites.png".
  const auto picture = std::filesystem::path(name).replace_extension("png");
  return {&assets.Get<Texture>(picture.string()),
          {data["columns"].Within(1, kMostAtOnce), data["rows"].Within(1, kMostAtOnce)},
          data["names"].AsList<std::string>()};
}

// Cells are numbered along the rows, from 0. In a grid of 4 columns and 2 rows, index 5 is column
// 1, row 1, and spans (0.25, 0.5) to (0.5, 1.0) before the inset is taken off each side.
Rect ParticleSheet::Cell(std::size_t index) const {
  const Vec2 cell(static_cast<int>(index) % grid.x, static_cast<int>(index) / grid.x);
  // Dividing by the texture's size turns texels into texture coordinates: on a picture 512 wide,
  // the inset is 1.5 / 512 across.
  const Vec2 inset = kCellInset / Vec2(texture->size());
  return {cell / Vec2(grid) + inset, (cell + 1.0F) / Vec2(grid) - inset};
}

Effect Effect::Load(Assets& assets, std::string_view name) {
  const ParticleSheet& sheet = ParticleSheet::Of(assets);
  const DataNode data = assets.Data(name);
  data.AllowOnly({"duration", "loop", "in_front", "emitters", "props"});
  Effect effect{sheet.texture, data["duration"].Within(kShortest, kLongest), data["loop"].Or(false),
                data["in_front"].Or(false)};
  for (const DataNode& item : data["emitters"].Items()) {
    item.AllowOnly({"sprite",  "facing", "follows", "delay",  "every",  "until",  "count",
                    "offset",  "tilt",   "box",     "spread", "radius", "speed",  "velocity",
                    "gravity", "drag",   "orbit",   "life",   "size",   "aspect", "flare",
                    "angle",   "spin",   "grow",    "rise",   "colors", "glow"});
    Emitter& emitter = effect.emitters.emplace_back();
    // The effect's duration caps the delay and stands in for a missing `until`, so it has to be
    // read before the emitters.
    ReadTiming(item, effect.duration, emitter);
    ReadMotion(item, emitter);
    ReadLook(item, sheet, emitter);
  }
  if (effect.emitters.empty()) data["emitters"].Expected("at least one emitter");
  for (const DataNode& item : data["props"].Items()) {
    effect.props.push_back(ReadProp(item, effect.duration, assets));
  }
  return effect;
}

}  // namespace isles
