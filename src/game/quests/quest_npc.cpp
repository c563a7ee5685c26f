/*
 * Answers a tap on a quest giver: the derived class fills and opens the dialogue panel, then the
 * base class puts the speaker's portrait, name and greeting on it.
 */
#include "game/quests/quest_npc.hpp"

#include <array>

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/analytics/track_design.hpp"
#include "game/quests/main_mission_dialogue.hpp"

namespace isles {

void QuestNPC::InteractEventCallback() {
  // The panel selects its first option as it opens, and asks the speaker for that option's line.
  dialogue_ui->current_quest_npc = this;
  PlayerInteract();

  ui::Image& portrait = *dialogue_ui->npc_icon;
  portrait.sprite = big_npc_icon;
  // Takes its size from the sprite, so the sprite has to be set first.
  portrait.SetNativeSize();
  portrait.rect().SetAnchoredPosition({big_icon_offset_left, 0.0F});
  dialogue_ui->npc_name->SetText(npc_name);
  dialogue_ui->npc_chat->SetText(npc_chats.at(0));
}

std::string QuestNPC::ConvertEnumToString(IslandLocationName location) {
  constexpr std::array kNames{"Pirate Starter", "Jungle", "Pirate Village"};
  return kNames.at(static_cast<int>(location));
}

void QuestMainNPC::PlayerInteract() {
  // The options go in before the panel is activated, because opening it selects the first of them.
  dialogue_ui->SetContentAndOption(*quest_content, quest_options);
  dialogue_ui->object().SetActive(true);
  if (auto* track = object().Find<TrackDesign>()) track->LogEventTrack();
}

}  // namespace isles
