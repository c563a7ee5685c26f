#include "engine/ui/sprite.hpp"

#include <fmt/core.h>

#include "engine/assets/assets.hpp"
#include "engine/assets/named_file.hpp"
#include "engine/assets/texture.hpp"
#include "engine/scene/world.hpp"

namespace isles::ui {
namespace {

constexpr std::string_view kSheet = "ui/sprites.json";

Sprite ReadSprite(const std::string& name, const DataNode& entry, Assets& assets) {
  entry.AllowOnly({"page", "rect", "border", "scale"});
  const auto& page = assets.Get<Texture>(FileNamedBy(assets, entry["page"]));
  const Vec2 page_size = page.size();
  const auto rect = entry["rect"].As<Vec4>();
  const Vec2 size(rect[2], rect[3]);
  const Vec2 corner(rect.x, page_size.y - rect.y - size.y);
  const Rect whole{Vec2(0.0F), page_size};
  if (size.x <= 0.0F || size.y <= 0.0F || !whole.Contains(corner) ||
      !whole.Contains(corner + size)) {
    entry["rect"].Expected("a rectangle inside its page");
  }
  const float scale = entry["scale"].Or(1.0F);
  return {.name = name,
          .texture = &page,
          .uv = {corner / page_size, (corner + size) / page_size},
          .size = size * scale,
          .border = entry["border"].Or(Vec4(0.0F)) * scale};
}

}  // namespace

Sprites::Sprites(World& world) {
  auto& assets = world.Get<Assets>();
  for (const auto& [name, entry] : assets.Data(kSheet)["sprites"].Members()) {
    sprites_.emplace(name, ReadSprite(name, entry, assets));
  }
}

const Sprite* Sprites::Find(std::string_view name) const {
  const auto found = sprites_.find(name);
  return found != sprites_.end() ? &found->second : nullptr;
}

const Sprite& Sprites::Get(std::string_view name) const {
  const Sprite* sprite = Find(name);
  if (sprite == nullptr) throw LoadError(fmt::format("{}: no sprite \"{}\"", kSheet, name));
  return *sprite;
}

const Sprite& Sprites::NamedBy(const DataNode& field) const {
  const Sprite* sprite = Find(field.As<std::string>());
  if (sprite == nullptr) field.Expected("the name of a sprite");
  return *sprite;
}

const Sprite* GetSprite(std::string_view name) {
  return &World::Current().Get<Sprites>().Get(name);
}

}  // namespace isles::ui
