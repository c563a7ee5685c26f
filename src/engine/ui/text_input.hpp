#pragma once

#include <string>
#include <string_view>

#include "engine/ui/controls.hpp"

namespace isles::ui {

class Text;

// One line to type in. A click gives it the focus; the return key, a touch elsewhere or being
// hidden ends the edit.
class TextInput final : public Control {
 public:
  Text* label = nullptr;
  // Optional: shown while it is empty and idle.
  Object* placeholder = nullptr;
  // In bytes of UTF-8; a character is never cut.
  std::size_t max_length = 24;
  Handlers<const std::string&> on_end_edit;

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  bool focused() const { return focused_; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void OnCreate() override { Show(); }
  void OnDisable() override { SetFocus(false); }
  void OnFrame() override;

  void SetFocus(bool focused);
  void Type(std::string_view typed);
  void EraseLastCharacter();
  void Show();

  std::string text_;
  bool focused_ = false;
  long pressed_frame_ = -1;
};

}  // namespace isles::ui
