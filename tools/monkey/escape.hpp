#pragma once

namespace isles::monkey {

class Round;

// Plays as a sensible person would, until the player is on foot with nothing in the way, and has
// walked and attacked. It reports a fault if fingers cannot get there from the present state.
void ProveEscape(Round& round);

}  // namespace isles::monkey
