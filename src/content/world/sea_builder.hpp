#pragma once

namespace isles {

class DataNode;
class Object;
class WaterController;

// The water that is swum in, the floor that ends a dive, and the world's edge with its buoys.
WaterController& BuildWater(Object& parent, const DataNode& sea);

}  // namespace isles
