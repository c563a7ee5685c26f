#pragma once

// The pieces that the player's look is put together from. `Empty` selects nothing.
namespace isles {

enum class PlayerBody { Empty, Default, Torvek, Malrik, Quessa, Dravin, Solmar };
enum class PlayerHair { Empty, Default, Torvek, Malrik, Quessa, Dravin, Solmar };
enum class PlayerHat { Empty, Default, Brimlow, Booshi, TwoFace };
enum class PlayerCoat { Empty, Default };
enum class PlayerItemHat { Empty, Default, Bandanna };
enum class PlayerItemCoat { Empty, Default, BlackCape };

}  // namespace isles
