/*
 * Builds full-screen cards and smaller strips from UI objects, taking their words and pictures
 * from a JSON file under the name of the card or strip. A card is laid out once, in its
 * constructor, which keeps pointers to the parts that change later. For a rewarded card,
 * `ShowCountdown` then uses these to go from the running countdown to the earned state.
 */
#include "services/local/card_faces.hpp"

#include <cmath>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "engine/assets/assets.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace isles::services {
namespace {

constexpr Vec2 kWindowSize{1120.0F, 900.0F};
constexpr Vec2 kBannerSize{640.0F, 64.0F};
constexpr Vec2 kRectangleSize{480.0F, 400.0F};
// The row at the foot of the window, where the button or the countdown is.
constexpr Vec2 kFootRow{0.0F, 122.0F};

constexpr Color kInk = Rgb(0x4A2A12);
constexpr ui::TextStyle kChunky{.outline_color = Rgb(0x2B1608), .outline = 0.1F, .drop = 0.05F};
constexpr ui::TextStyle kHeadline{.color = kInk};
constexpr ui::TextStyle kNote{.color = Rgb(0x8A6538)};
constexpr ui::TextStyle kOnWood{.color = Rgb(0xFFEFC6)};

DataNode WordsOf(const Object& object, std::string_view name) {
  return object.world().Get<Assets>().Data("data/placeholder_cards.json")[name];
}

// The sprite's name comes from the data, so the image is made without one and given its sprite
// afterwards. Callers use the returned image to set its aspect rule.
ui::Image& AddPicture(Object& parent, const DataNode& sprite, const ui::Placement& placement) {
  ui::Image& picture = ui::AddImage(parent, "picture", {}, placement);
  picture.sprite = &parent.world().Get<ui::Sprites>().NamedBy(sprite);
  return picture;
}

Object& AddButton(Object& parent, std::string name, std::string_view sprite,
                  const ui::Placement& placement, const std::function<void()>& press) {
  Object& button = ui::AddImage(parent, std::move(name), sprite, placement).object();
  button.Add<ui::Button>().on_click.Add(press);
  return button;
}

Object& AddBackdrop(Object& parent, std::string_view name) {
  ui::Image& sea = ui::AddImage(parent, fmt::format("{}_card", name), "white");
  sea.color = Rgb(0x0B3560);
  ui::AddImage(sea.object(), "rays", "rays", ui::Centered({}, Vec2(2600.0F))).color =
      Rgb(0x3FA9F5, 0.55F);
  // Returns the sea and not the rays, so the window becomes a sibling of the rays and is not laid
  // out inside them.
  return sea.object();
}

void AddTitle(Object& window, const DataNode& title) {
  const ui::Placement place = ui::At(ui::kTop, {0.0F, -22.0F}, {600.0F, 130.0F});
  Object& ribbon = ui::AddImage(window, "ribbon", "ribbon_blue", place).object();
  ui::AddText(ribbon, "title", title.As<std::string>(), 52.0F, kChunky,
              ui::Stretched(0.0F, 26.0F, 0.0F, 0.0F));
}

void AddTag(Object& parent, const DataNode& text, const ui::Placement& placement) {
  ui::Image& tag = ui::AddImage(parent, "tag", "panel_parchment", placement);
  tag.border_scale = 0.5F;
  ui::AddText(tag.object(), "text", text.As<std::string>(), 24.0F, kHeadline);
}

}  // namespace

// The result is both the card's key in the data file and the start of its backdrop's object name,
// so a string changed here has to change in the data as well.
std::string_view NameOf(Card card) {
  switch (card) {
    case Card::kAppOpen:
      return "app_open";
    case Card::kInterstitial:
      return "inter";
    case Card::kRewarded:
      return "rewarded";
    case Card::kReview:
      return "review";
  }
  return {};
}

// Whatever is not the banner counts as the rectangle, here and in `BuildStrip`, so a further kind
// of strip would need a case in both.
Vec2 SizeOf(Strip strip) { return strip == Strip::kBanner ? kBannerSize : kRectangleSize; }

Object& BuildStrip(Object& parent, Strip strip, Vec2 anchor) {
  // Serves as the object's name and as the key of its words.
  const std::string name = strip == Strip::kBanner ? "banner" : "mrec";
  const DataNode words = WordsOf(parent, name);
  ui::Image& board =
      ui::AddImage(parent, name, "panel_dark_wood", ui::Docked(anchor, {}, SizeOf(strip)));
  board.border_scale = 0.6F;

  // The rectangle is the banner's row under a picture.
  Object& row = ui::AddRect(board.object(), "row",
                            ui::Docked(ui::kBottom, {}, {SizeOf(strip).x, kBannerSize.y}))
                    .object();
  ui::AddText(row, "text", words["text"].As<std::string>(), 28.0F, kOnWood);
  AddTag(row, words["tag"], ui::Docked(ui::kMiddleRight, {-26.0F, 1.0F}, {124.0F, 40.0F}));
  if (strip == Strip::kBanner) {
    AddPicture(row, words["icon"], ui::Docked(ui::kMiddleLeft, {28.0F, 1.0F}, Vec2(52.0F)));
  } else {
    // The row takes 64 of the rectangle's 400 units of height. The inset of 68 leaves a gap of 4
    // between it and the picture.
    AddPicture(board.object(), words["picture"], ui::Stretched(16.0F, 68.0F, 16.0F, 24.0F))
        .preserve_aspect = true;
  }
  return board.object();
}

CardFace::CardFace(Object& parent, Card card, const std::function<void()>& close)
    : words_(WordsOf(parent, NameOf(card))), root_(&AddBackdrop(parent, NameOf(card))) {
  Object& window =
      ui::AddImage(*root_, "window", "window", ui::Centered({0.0F, -16.0F}, kWindowSize)).object();
  AddTitle(window, words_["title"]);
  AddPicture(window, words_["picture"], ui::At(ui::kTop, {0.0F, -335.0F}, {760.0F, 460.0F}))
      .preserve_aspect = true;
  // Kept because the earned state replaces its text.
  headline_ = &ui::AddText(window, "headline", words_["headline"].As<std::string>(), 52.0F,
                           kHeadline, ui::At(ui::kBottom, {0.0F, 284.0F}, {960.0F, 70.0F}));
  ui::AddText(window, "note", words_["note"].As<std::string>(), 32.0F, kNote,
              ui::At(ui::kBottom, {0.0F, 218.0F}, {960.0F, 44.0F}));

  button_ = &AddButton(window, "continue", "button_green",
                       ui::At(ui::kBottom, kFootRow, {380.0F, 104.0F}), close);
  ui::AddText(*button_, "label", words_["button"].As<std::string>(), 44.0F, kChunky,
              ui::Stretched(0.0F, 10.0F, 0.0F, 0.0F));
  // The countdown stands on the same foot row as the button, and both are on once built. The first
  // call of `ShowCountdown` settles which of them is seen.
  if (card == Card::kRewarded) BuildCountdown(window);

  // The cross stays on during a countdown, since `ShowCountdown` switches just the button. Both
  // run the same `close`, which takes no argument and so is not told which one was pressed.
  Object& cross = AddButton(window, card == Card::kReview ? "close" : "ad_close", "round_red",
                            ui::At(ui::kTopRight, {-36.0F, -36.0F}, Vec2(128.0F)), close);
  ui::AddImage(cross, "cross", "icon_cross", ui::Centered({0.0F, 2.0F}, Vec2(70.0F)));
}

void CardFace::BuildCountdown(Object& window) {
  const ui::Placement place = ui::At(ui::kBottom, kFootRow, {640.0F, 72.0F});
  // The fill and the label are children of this bar, so switching it off hides them too.
  countdown_ = &ui::AddImage(window, "countdown", "bar_back", place).object();
  countdown_fill_ = &ui::AddImage(*countdown_, "fill", "bar_gold", ui::Stretched(12.0F));
  countdown_label_ = &ui::AddText(*countdown_, "label", "", 34.0F, kChunky);
}

// Needs a card built as `kRewarded`, since the countdown pointers are set in `BuildCountdown`, and
// a total above zero while time is left. Zero or less left counts as earned and returns before the
// division.
void CardFace::ShowCountdown(float seconds_left, float seconds_in_all) {
  const bool earned = seconds_left <= 0.0F;
  countdown_->SetActive(!earned);
  button_->SetActive(earned);
  if (earned) {
    // Nothing here puts the first headline back, so the change lasts for the life of the card.
    headline_->SetText(words_["earned"].As<std::string>());
    return;
  }
  // The bar fills as time runs out: with 12 of 30 seconds left it stands at 1 - 0.4 = 0.6.
  countdown_fill_->fill_amount = 1.0F - seconds_left / seconds_in_all;
  // Rounding up makes 4.2 seconds read as 5 and keeps the last second at 1, so a running countdown
  // does not show 0. The text follows the number directly, so any space between them has to come
  // from the data.
  countdown_label_->SetText(
      fmt::format("{}{}", std::ceil(seconds_left), words_["countdown"].As<std::string>()));
}

}  // namespace isles::services
