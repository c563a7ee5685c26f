#pragma once

namespace isles::bench {

// How many times this thread has called `new` so far.
long AllocationCount();

}  // namespace isles::bench
