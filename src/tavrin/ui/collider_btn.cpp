/*
 * Follows one finger from its press on the object to its lift. A ray from the main camera decides,
 * at both moments, whether the finger is over the object; the interface is asked only at the lift.
 */
#include "tavrin/ui/collider_btn.hpp"

#include <limits>

#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/pointer_router.hpp"

namespace isles::tavrin {

void ColliderBtn::OnFrame() {
  for (const Touch& touch : world().Get<Input>().touches()) {
    // A second finger that comes down on the object takes over the press, so lifting the first no
    // longer clicks.
    if (touch.phase == TouchPhase::kBegan && IsUnder(touch.position)) pressed_by_ = touch.id;
    if (!touch.lifted() || touch.id != pressed_by_) continue;
    // Any lift of that finger ends the press, also one that does not click.
    pressed_by_ = kNobody;
    if (touch.phase == TouchPhase::kEnded && IsUnder(touch.position) &&
        !world().Get<ui::PointerRouter>().IsOverUi(touch.position, &object())) {
      onClick.Invoke();
    }
  }
}

bool ColliderBtn::IsUnder(Vec2 pixel) const {
  const Camera* camera = world().Get<RenderScene>().MainCamera();
  if (camera == nullptr) return false;
  const auto hit = world().Get<Physics>().Raycast(camera->ScreenPointToRay(pixel),
                                                  std::numeric_limits<float>::infinity());
  return hit && &hit->collider->object() == &object();
}

}  // namespace isles::tavrin
