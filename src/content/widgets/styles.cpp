#include "content/widgets/styles.hpp"

#include <fmt/format.h>

#include "engine/assets/assets.hpp"
#include "engine/scene/world.hpp"

namespace isles::widgets {

std::string Words(std::string_view key) {
  const std::size_t dot = key.find('.');
  const std::string file = fmt::format("data/texts/{}.json", key.substr(0, dot));
  const DataNode words = World::Current().Get<Assets>().Data(file)[key.substr(dot + 1)];
  auto text = words.As<std::string>();
  // A caption without words gets no label, which its button may go on to colour or change.
  if (text.empty()) words.Expected("a text that is not empty");
  return text;
}

}  // namespace isles::widgets
