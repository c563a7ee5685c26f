/*
 * Decides what the quest panel and the large scroll show: the active quest, or a quest giver to
 * visit when there is none. A suggestion is remembered once made, so the scroll and the marker
 * name the same giver as the panel even if the player has gained a level since.
 */
#include "game/quests/ui_quest.hpp"

#include <fmt/format.h>

#include "engine/ui/text.hpp"
#include "game/player/player_character.hpp"
#include "game/quests/quest_npc.hpp"
#include "game/quests/quest_tracker.hpp"
#include "game/quests/scroll_popups.hpp"
#include "game/shops/shop_parts.hpp"

namespace isles {

const QuestNPC& UI_Quest::GetRecommendNPC() const {
  // The fallback, so the list must not be empty. With least levels of 1, 10 and 20, a player at
  // level 12 gets the second giver.
  const QuestNPC* recommended = quest_npcs.front();
  for (const QuestNPC* giver : quest_npcs) {
    if (giver->npc_lvl_min <= player->LevelCurrent()) recommended = giver;
  }
  return *recommended;
}

void UI_Quest::OpenScrollPressed() const {
  red_notice->SetActive(false);
  const bool tracking = questTracker->isTrackingQuest();
  min_text_name->object().SetActive(tracking);
  min_text_progress->object().SetActive(tracking);
  suggest->object().SetActive(!tracking);
  if (!tracking) Suggest(GetRecommendNPC());
}

const QuestNPC& UI_Quest::RecommendedNPC() const {
  if (current_recommend_npc_ == nullptr) Suggest(GetRecommendNPC());
  return *current_recommend_npc_;
}

void UI_Quest::OpenMaxScroll() const {
  if (questTracker->isTrackingQuest()) {
    popupQuest->ScrollOpen();
    return;
  }
  const QuestNPC& giver = RecommendedNPC();
  // The place is read back from the label that Suggest wrote, quotation marks included, so
  // RecommendedNPC has to run first.
  popupQuestSuggest->ScrollOpen(
      giver.small_npc_icon, fmt::format("找到\"{}\" 于{}", giver.npc_name, suggest->text->text()));
}

void UI_Quest::ClosePopup() const { questTracker->ClosePopupQuest2(); }

void UI_Quest::AbandonButtonClick() const { questTracker->AbandonCurrentQuest(); }

void UI_Quest::Suggest(const QuestNPC& giver) const {
  current_recommend_npc_ = &giver;
  suggest->text->SetText(fmt::format("\"{}\"", QuestNPC::ConvertEnumToString(giver.quest_locat)));
  suggest->UpdateTextSize();
}

}  // namespace isles
