/*
 * Keeps a batch renderer in the scene's list while it is enabled, which is where `DrawList` finds
 * it.
 */
#include "engine/render/drawable.hpp"

#include "engine/render/render_scene.hpp"
#include "engine/scene/world.hpp"

namespace isles {

void BatchRenderer::OnEnable() { world().Get<RenderScene>().batches.Add(*this); }
void BatchRenderer::OnDisable() { world().Get<RenderScene>().batches.Remove(*this); }

}  // namespace isles
