#pragma once

namespace isles {

class HookOrder;

// The one place that says which components are created, started and updated before or after the
// rest, and why.
void SetStartOrder(HookOrder& order);

}  // namespace isles
