/*
 * Demangles a type's name, falling back to the raw one, and cuts its leading namespaces.
 */
#include "tavrin/common/type_name.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace isles::tavrin {

std::string TypeName(const std::type_info& type) {
  const auto release = [](char* text) { std::free(text); };
  const std::unique_ptr<char, decltype(release)> spelt(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), release);
  const std::string name = spelt ? spelt.get() : type.name();
  // Searching back from the first '<' spares template arguments: "a::List<b::Item>" gives
  // "List<b::Item>".
  const std::size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace isles::tavrin
