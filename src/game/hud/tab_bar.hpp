#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace isles {

// One tab of a bar. Its object slides, and holds its two forms.
class SlidingTab : public Component {
 public:
  Object* selfObject = nullptr;
  Object* selectedObject = nullptr;
  // Its place in the bar.
  int tab_index = 0;

  // Shows one form, `offset` away from where the tab was authored.
  void Show(bool selected, Vec2 offset);

 private:
  Vec2 offset_{0.0F};
};

// Selects `tabs[index]`. Its selected form is the larger, so the tabs after it make way by `push`.
template <typename Tab>
Tab* SelectTab(const std::vector<Tab*>& tabs, int index, Vec2 push) {
  for (Tab* tab : tabs) {
    tab->Show(tab->tab_index == index, tab->tab_index > index ? push : Vec2(0.0F));
  }
  return tabs.at(index);
}

}  // namespace isles
