/*
 * Finds an island's markers by name: Place asks for one descendant, while Places compares direct
 * children only and returns an empty list when none match.
 */
#include "content/world/islands.hpp"

#include <algorithm>
#include <iterator>

namespace isles {

Object& Island::Place(std::string_view name) const { return places->Descendant(name); }

std::vector<Object*> Island::Places(std::string_view name) const {
  std::vector<Object*> found;
  std::ranges::copy_if(places->children(), std::back_inserter(found),
                       [name](const Object* place) { return place->name == name; });
  return found;
}

}  // namespace isles
