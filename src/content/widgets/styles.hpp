#pragma once

#include <string>
#include <string_view>

#include "engine/ui/text_style.hpp"

// The game's lettering and words.
namespace isles::widgets {

// Font sizes. Nothing smaller than the first reads on a phone.
inline constexpr float kSmallText = 28.0F;
inline constexpr float kBodyText = 34.0F;
inline constexpr float kLargeText = 42.0F;
inline constexpr float kTitleText = 52.0F;

// The colour of every outline in the interface's pictures.
inline constexpr Color kInkColor = Rgb(0x2A150C);

constexpr ui::TextStyle Outlined(unsigned color) { return {Rgb(color), kInkColor, 0.11F, 0.06F}; }

// These read on anything.
inline constexpr ui::TextStyle kLight = Outlined(0xFFFCF0);
inline constexpr ui::TextStyle kGold = Outlined(0xFFD84A);
inline constexpr ui::TextStyle kGood = Outlined(0x9BF04E);
inline constexpr ui::TextStyle kBad = Outlined(0xFF6B57);
inline constexpr ui::TextStyle kGrey = Outlined(0xB9B4B0);
// These are for parchment.
inline constexpr ui::TextStyle kInk{Rgb(0x54290F)};
inline constexpr ui::TextStyle kFaintInk{Rgb(0x94683A)};

// What the player reads: "settings.title" is the member "title" of data/texts/settings.json, which
// may not be empty.
std::string Words(std::string_view key);

}  // namespace isles::widgets
