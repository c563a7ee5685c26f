#pragma once

namespace isles {

class CombatDualCamera;
class DataNode;
class MainVirtualCamera;
class SelectAndLockTarget;

// Each goes under the hub's object. `data` is the whole of cameras.json.

// Follows the hub's pivot, and takes precedence over the combat cameras.
MainVirtualCamera& AddOrbitCamera(SelectAndLockTarget& hub, const DataNode& data);
// With its own group and markers.
CombatDualCamera& AddCombatCamera(SelectAndLockTarget& hub, const DataNode& data);

}  // namespace isles
