#pragma once

namespace isles {
class World;
}

namespace isles::services {

// Provides the world's `Services` with the ones that ship: they keep to the `Application`'s data
// folder, follow the "ads" of its settings, and never touch the network. `CardStage` and
// `LocalAdServer` become systems of the world too.
void InstallLocalServices(World& world);

}  // namespace isles::services
