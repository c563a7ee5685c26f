#pragma once

namespace isles {

// A software rasteriser frees and takes back megabytes in every frame. Handing them to the system
// each time doubles the cost of a heavy one, so the process keeps what it frees. And it keeps it in
// one heap for all its threads, since a heap of each rasteriser thread's own held a further 10 MB
// in a fight, and sharing one made no frame slower. Call before any other thread starts.
void KeepFreedMemory();

// Hands back to the system what the process keeps but no longer uses: after a one-off peak, such as
// decoding a big picture, which would otherwise stay in the process for good.
void ReturnFreedMemory();

}  // namespace isles
