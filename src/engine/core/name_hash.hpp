#pragma once

#include <cstdint>
#include <string_view>

namespace isles {

// The same number for the same name on every machine (32-bit FNV-1a).
constexpr int HashName(std::string_view name) {
  std::uint32_t hash = 2166136261U;
  for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
  return static_cast<int>(hash);
}

}  // namespace isles
