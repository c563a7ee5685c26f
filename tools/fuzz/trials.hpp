#pragma once

#include <string>

#include "app/options.hpp"

// Ways to put a file to use. Each throws what its loader throws.
namespace isles::fuzz {

// Starts the whole game, fights on each island and opens the screens.
void TryGame(const app::Options& options);

// These use one asset alone, which is far quicker.
void TryController(const app::Options& options, const std::string& name);
void TryEffect(const app::Options& options, const std::string& name);
void TryModel(const app::Options& options, const std::string& name);
// Reads the picture whole and in bands, which must agree.
void TryPicture(const app::Options& options, const std::string& name);

}  // namespace isles::fuzz
