#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/math.hpp"

namespace isles {
class DataNode;
class Texture;
class World;
}  // namespace isles

namespace isles::ui {

// A picture for an image: a part of a texture.
struct Sprite {
  std::string name;
  const Texture* texture = nullptr;
  Rect uv{Vec2(0.0F), Vec2(1.0F)};
  // Its native size, in canvas units.
  Vec2 size{0.0F};
  // The left, bottom, right and top strips that do not stretch, in canvas units.
  Vec4 border{0.0F};
};

// The system that has every sprite of assets/ui/sprites.json, by name.
class Sprites {
 public:
  explicit Sprites(World& world);

  // Throws a `LoadError` when there is none of that name.
  const Sprite& Get(std::string_view name) const;
  // The one that a field of a data file names; the fault names the field.
  const Sprite& NamedBy(const DataNode& field) const;
  const Sprite* Find(std::string_view name) const;

 private:
  std::map<std::string, Sprite, std::less<>> sprites_;
};

// Short for asking the current world's `Sprites`.
const Sprite* GetSprite(std::string_view name);

}  // namespace isles::ui
