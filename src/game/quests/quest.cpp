/*
 * Words the line that names a kill quest, with the enemy's name in the plural when more than one
 * kill is asked for.
 */
#include "game/quests/quest.hpp"

#include <fmt/format.h>

namespace isles {

std::string Quest_Kill_Entity_SO::GetQuestText() const {
  return fmt::format("击败 {} {}", kill_total_count,
                     kill_total_count > 1 ? Pluralize(entity_name) : entity_name);
}

std::string Quest_Kill_Entity_SO::Pluralize(std::string_view singularNoun) {
  // Only a y after a consonant changes: "Enemy" becomes "Enemies", while "Monkey" falls through to
  // a plain s.
  if (singularNoun.size() > 1 && singularNoun.ends_with('y')) {
    const std::string_view stem = singularNoun.substr(0, singularNoun.size() - 1);
    if (!IsVowel(stem.back())) return std::string(stem) + "ies";
  }
  for (const std::string_view ending : {"o", "ch", "sh", "ss", "x", "z"}) {
    if (singularNoun.ends_with(ending)) return std::string(singularNoun) + "es";
  }
  return std::string(singularNoun) + "s";
}

bool Quest_Kill_Entity_SO::IsVowel(char c) {
  return std::string_view("aeiouAEIOU").find(c) != std::string_view::npos;
}

}  // namespace isles
