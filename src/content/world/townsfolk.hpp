#pragma once

#include <string_view>

namespace isles {

struct Island;
class Object;

// Stands models/cast/<model>.glb on the island's `place`, under a sign with an icon and a caption.
// A tap reaches the `IInteractableObject` that the caller adds to the object.
Object& AddTownsperson(const Island& island, std::string_view place, std::string_view model,
                       std::string_view icon, std::string_view caption);

}  // namespace isles
