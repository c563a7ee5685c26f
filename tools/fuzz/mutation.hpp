#pragma once

#include <string>

#include "engine/core/random.hpp"

namespace isles::fuzz {

// A spoilt copy of a file.
struct Mutant {
  std::string bytes;
  // What was done to it, for a person.
  std::string change;
};

// Cuts it short, or overwrites a few bytes.
Mutant MutateBytes(std::string bytes, Random& random);
// The same for a PNG, whose checksums it may then make good.
Mutant MutatePicture(std::string bytes, Random& random);
// Mostly keeps it well-formed, and removes, repeats or replaces one value.
Mutant MutateJson(const std::string& text, Random& random);
// The same for the JSON inside a glTF binary, or spoils the numbers that follow it.
Mutant MutateModel(const std::string& bytes, Random& random);

}  // namespace isles::fuzz
