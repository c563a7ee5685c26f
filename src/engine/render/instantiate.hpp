#pragma once

#include <functional>
#include <string_view>

namespace isles {

struct Model;
struct ModelNode;
class Object;

// Hears of each object that was made, parents first, once all of them stand.
using NodeVisitor = std::function<void(const ModelNode& node, Object& object)>;

// Makes a child of `parent`, named after the file, that holds an object for each node of the
// model, bones included, and a renderer for each mesh. The extra "draw_distance" is applied.
Object& InstantiateModel(const Model& model, Object& parent, const NodeVisitor& visit = {});
// The same for a file of the asset folder, such as "models/chest.glb".
Object& InstantiateModel(std::string_view name, Object& parent, const NodeVisitor& visit = {});

// The same for one node and those below it, at the node's own local placement.
Object& InstantiateNode(const Model& model, const ModelNode& node, Object& parent,
                        const NodeVisitor& visit = {});

}  // namespace isles
