#pragma once

#include <string>
#include <vector>

// What a conversation is made of. Its pages and options may lead to each other in circles.
namespace isles {

class Quest_Base_SO;
struct Content_SO;

struct Option_SO {
  std::string text;
  // Takes the page's place while the option is selected.
  std::string option_description;
  // Every option has one, whose level and rewards are shown with it.
  const Quest_Base_SO* quest = nullptr;
  // Where confirming leads. A list whose first option leads nowhere is a list of quests to accept.
  const Content_SO* next_content = nullptr;
};

using DialogueOptions = std::vector<const Option_SO*>;

// A page.
struct Content_SO {
  std::string text;
  DialogueOptions options;
  // Where a tap on the text leads, if anywhere.
  const Content_SO* next_content = nullptr;
};

}  // namespace isles
