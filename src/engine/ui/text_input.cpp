/*
 * Edits a string while it has the focus, and mirrors it to a label. Typed text goes in before the
 * return key is looked at, so letters that arrive in the same frame are kept. The caret is added
 * only to what the label shows and never reaches the string.
 */
#include "engine/ui/text_input.hpp"

#include <algorithm>

#include "engine/input/input.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/text.hpp"

namespace isles::ui {
namespace {

constexpr std::string_view kCaret = "|";

bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

void TextInput::SetText(std::string_view text) {
  text_ = text;
  Show();
}

void TextInput::OnPointerDown(const PointerEvent& /*event*/) { pressed_frame_ = clock().frame(); }

void TextInput::OnPointerClick(const PointerEvent& /*event*/) {
  if (interactable) SetFocus(true);
}

void TextInput::OnFrame() {
  if (!focused_) return;
  const auto& input = world().Get<Input>();
  if (!input.typed_text().empty()) Type(input.typed_text());
  if (input.KeyPressed("backspace")) EraseLastCharacter();

  // A press on this field notes its frame, so only a touch that begins in a frame without one
  // counts.
  const bool touched_elsewhere =
      pressed_frame_ != clock().frame() &&
      std::ranges::count(input.touches(), TouchPhase::kBegan, &Touch::phase) > 0;
  if (touched_elsewhere || input.KeyPressed("return")) SetFocus(false);
}

void TextInput::SetFocus(bool focused) {
  // Hiding an idle field stops here, so on_end_edit runs only when an edit was under way.
  if (focused == focused_) return;
  focused_ = focused;
  world().Get<Input>().wants_text = focused;
  Show();
  if (!focused) on_end_edit.Invoke(text_);
}

// With a limit of 24 bytes, eight Chinese characters of three bytes fit, and a ninth comes off the
// end again.
void TextInput::Type(std::string_view typed) {
  text_ += typed;
  while (text_.size() > max_length) EraseLastCharacter();
  Show();
}

void TextInput::EraseLastCharacter() {
  while (!text_.empty() && ContinuesCharacter(text_.back())) text_.pop_back();
  if (!text_.empty()) text_.pop_back();
  Show();
}

void TextInput::Show() {
  if (label != nullptr) label->SetText(focused_ ? text_ + std::string(kCaret) : text_);
  if (placeholder != nullptr) placeholder->SetActive(text_.empty() && !focused_);
}

}  // namespace isles::ui
