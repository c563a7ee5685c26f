#include "content/widgets/styles.hpp"

#include <fmt/format.h>

#include "engine/assets/assets.hpp"
#include "engine/scene/world.hpp"

namespace isles::widgets {

std::string Words(std::string_view key) {
  const std::size_t dot = key.find('.');
  const std::string file = fmt::format("data/texts/{}.json", key.substr(0, dot));
  return World::Current().Get<Assets>().Data(file)[key.substr(dot + 1)].As<std::string>();
}

}  // namespace isles::widgets
