#pragma once

namespace isles {

struct Hud;

// The steps of `BuildHud`; each adds to `hud.controls`.
void AddMoveStick(Hud& hud);
void AddActionButtons(Hud& hud);
void AddBoatControls(Hud& hud);
void AddStatus(Hud& hud);
void AddHotbar(Hud& hud);
void AddMenuTab(Hud& hud);

}  // namespace isles
