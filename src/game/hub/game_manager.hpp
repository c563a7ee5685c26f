#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/text_style.hpp"
#include "game/audio/mixer_toggles.hpp"
#include "tavrin/events/reference.hpp"

namespace isles {

class BlackImageClick;
class HitParticlePool;
class PlayerCharacter;
class PlayerInventoryScreen;
class TutorialManager;
class UncommonParticlePool;
enum class Rarity;
namespace ui {
class Layout;
class Text;
struct Sprite;
}  // namespace ui

// How items of one rarity are dressed.
struct RarityArt {
  ui::TextStyle preset;         // For the name of the rarity.
  ui::TextStyle zarnat_preset;  // For the name of the item.
  const ui::Sprite* frame = nullptr;
};

// The hub of the game scene. It saves at pause and quit, paces the interstitials, offers an ad on
// resume, keeps the combat clock, and lends itself to the routines of objects that are hidden.
class DontDestroyGameManager final : public Component {
 public:
  static inline Ref<DontDestroyGameManager> instance;

  // Writes the four records from the live state, together. Does nothing until the player has
  // applied the stored one.
  void SaveAllData();

  // Shows the interstitial if the pacing allows one.
  void ShowInter();
  // Withdraws that allowance and restarts the count.
  void RecountInterTime();

  void PlusPlayerCombatID() { player_combat_id = SaturatingAdd(player_combat_id, 1); }
  // Counts `elapsed_time` for as long as `is_player_in_combat` is set. To be started on the hub.
  Routine CountCombatTime();

  // An id for an item tile, unique in this run; the first is 1.
  int GetNextTempUniqueID() { return ++temp_unique_id_; }
  void SpawnRespawnEffect(const Vec3& position);

  // Null for `Rarity::Empty`, which leaves an item dressed as it is.
  const RarityArt* ArtOf(Rarity rarity) const;
  // Gives `label` its text's width plus `text_size_x`, or if that reaches `max_x` shrinks the text
  // into that width; `layout` then places it and its neighbours for one frame.
  void UpdateTextSize(ui::Layout& layout, ui::Text& label, float max_x, float text_size_x,
                      float text_size_y);

  PlayerCharacter* player = nullptr;
  HitParticlePool* hit_particle_pool = nullptr;
  UncommonParticlePool* uncommonParticlePool = nullptr;
  RarityArt common;
  RarityArt uncommon;
  RarityArt rare;
  RarityArt legendary;
  PlayerInventoryScreen* playerInventory = nullptr;
  MusicToggle* m_toggle = nullptr;
  SoundToggle* s_toggle = nullptr;
  TutorialManager* tutorialManager = nullptr;
  BlackImageClick* blackImage = nullptr;
  // The offer of a reward that comes before an interstitial.
  Object* popup_inter = nullptr;
  tavrin::BoolReference adDisabled;
  tavrin::BoolReference adRemoved;
  // A pacing turn comes on the tick that takes the count above this.
  int max_time = 59;

  // A finger is turning the camera.
  bool IsRotatingZone = false;
  bool isRated = false;
  // No app-open ad on resume while this is set.
  bool isLockAppOpen = false;
  bool isCanShowInter = false;
  bool isCanShowPopupInter = true;

  // The number of the present or last combat.
  int player_combat_id = 0;
  bool is_player_in_combat = false;
  // Whole seconds since the combat began; 0 out of combat.
  int elapsed_time = 0;
  RoutineHandle count_combat_routine;

 private:
  void OnCreate() override;
  void OnPause() override { SaveAllData(); }
  void OnQuit() override { SaveAllData(); }
  void OnResume() override;

  void RestoreSoundSettings();
  Routine DelayShowInter();
  void TickPacing();
  bool MayInterrupt() const;

  int temp_unique_id_ = 0;
  int time_count_inter_ = 0;
  bool just_in_combat_ = false;
};

}  // namespace isles
