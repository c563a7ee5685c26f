/*
 * Holds three small components: one copies the clock into GlobalVariables, one fills the version
 * label and one opens the policy link through the browser service.
 */
#include "game/globals/small_components.hpp"

#include "engine/core/build_info.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/text.hpp"
#include "game/globals/global_variables.hpp"
#include "services/services.hpp"

namespace isles {

void UpdateTimedeltatime::OnStart() { GlobalVariables::fixed_deltaTime = kStepSeconds; }

void UpdateTimedeltatime::OnFrame() { GlobalVariables::deltaTime = clock().delta_time(); }

// Statics outlive the scene, so without this reset the old numbers would carry over into the next
// game in the same process.
void UpdateTimedeltatime::OnDestroy() {
  GlobalVariables::deltaTime = 0.0F;
  GlobalVariables::fixed_deltaTime = 0.0F;
  GlobalVariables::unique_transparent_key = 0;
}

void VersionShow::OnCreate() { text->SetText(GameVersion()); }

void PolicyLinkOpen::ButtonPress() { world().Get<services::Services>().browser->Open(policy_link); }

}  // namespace isles
