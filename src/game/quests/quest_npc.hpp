#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "game/quests/dialogue_tree.hpp"
#include "game/world/interactable_object.hpp"

namespace isles {

class MainMissionDialogue;
namespace ui {
struct Sprite;
}

// In island order.
enum class IslandLocationName { Pirate_Starter, Jungle, Pirate_Village };

// Somebody who offers quests. A tap puts their portrait, name and greeting on the dialogue panel.
class QuestNPC : public Component, public IInteractableObject {
 public:
  // The portrait in the dialogue with its x there, and the one on the suggestion scroll.
  const ui::Sprite* big_npc_icon = nullptr;
  float big_icon_offset_left = 0.0F;
  const ui::Sprite* small_npc_icon = nullptr;

  std::string npc_name;
  // One for each option. The first is also the greeting.
  std::vector<std::string> npc_chats;
  IslandLocationName quest_locat = IslandLocationName::Pirate_Starter;
  // From this level on the player is sent here.
  int npc_lvl_min = 1;

  MainMissionDialogue* dialogue_ui = nullptr;
  const Content_SO* quest_content = nullptr;
  DialogueOptions quest_options;

  void InteractEventCallback() final;

  // "Pirate Starter".
  static std::string ConvertEnumToString(IslandLocationName location);

 private:
  virtual void PlayerInteract() = 0;
};

// An island's quest giver, who opens the dialogue.
class QuestMainNPC final : public QuestNPC {
  void PlayerInteract() override;
};

}  // namespace isles
