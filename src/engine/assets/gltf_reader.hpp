#pragma once

#include <filesystem>

namespace isles {

struct Model;

// Fills an empty model from a .glb file, mirroring x to leave glTF's right-handed space.
// Throws a `LoadError` that names the file, by the model's name if it has one, for anything
// missing, malformed or out of range.
void ReadGltf(const std::filesystem::path& file, Model& model);

}  // namespace isles
