#pragma once

#include <string>
#include <typeinfo>

namespace isles::tavrin {

// The name of a type as the source spells it, without its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace isles::tavrin
