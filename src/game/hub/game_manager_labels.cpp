/*
 * Picks the art for a rarity and fits a label to its text. Fitting takes two frames:
 * UpdateTextSize sets the size and switches the layout on, and the routines switch auto-size and
 * the layout off again on the next frame.
 */
#include "engine/ui/layout.hpp"
#include "engine/ui/text.hpp"
#include "game/hub/game_manager.hpp"
#include "game/items/item.hpp"

namespace isles {
namespace {

Routine DelayTurnOffAutoSize(Ref<ui::Text> label) {
  co_await NextFrame();
  // The label may be destroyed during the wait, so the reference is tested before use.
  if (label) label->SetAutoSize(false);
}

Routine WaitNextFrame(Ref<ui::Layout> layout) {
  co_await NextFrame();
  if (layout) layout->SetEnabled(false);
}

}  // namespace

const RarityArt* DontDestroyGameManager::ArtOf(Rarity rarity) const {
  switch (rarity) {
    case Rarity::Common:
      return &common;
    case Rarity::Uncommon:
      return &uncommon;
    case Rarity::Rare:
      return &rare;
    case Rarity::Legendary:
      return &legendary;
    case Rarity::Empty:
      break;
  }
  return nullptr;
}

void DontDestroyGameManager::UpdateTextSize(ui::Layout& layout, ui::Text& label, float max_x,
                                            float text_size_x, float text_size_y) {
  const float width = label.PreferredWidth() + text_size_x;
  // Reaching the limit already counts as too wide: a text of 180 plus 20 against a max_x of 200
  // takes the shrinking path.
  const bool too_wide = width >= max_x;
  label.SetAutoSize(too_wide);
  // Left as narrow as a short text made it, the label would shrink a long one to nothing.
  label.rect().SetSize({too_wide ? max_x : width, text_size_y});
  if (too_wide) StartRoutine(DelayTurnOffAutoSize(&label));
  layout.SetEnabled(true);
  StartRoutine(WaitNextFrame(&layout));
}

}  // namespace isles
