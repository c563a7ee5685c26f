/*
 * Keeps the game's wish for a view apart from its visibility, so a passing full-screen ad does not
 * lose it.
 */
#include "tavrin/ads/view_ads.hpp"

namespace isles::tavrin {

void TControllableAd::Show(std::string_view /*placement*/) {
  if (switched_off()) return;
  is_used_ = true;
  if (wanted()) SetViewVisible(true);
}

void TControllableAd::Hide() {
  is_used_ = false;
  HideByOther();
}

void TControllableAd::ShowByOther() {
  if (wanted()) SetViewVisible(true);
}

void TControllableAd::HideByOther() {
  // Leaves is_used_ alone, which lets ShowByOther restore the view.
  if (!ad_unit_id().empty()) SetViewVisible(false);
}

void TControllableAd::OnAdRemoved() {
  if (!adRemoved.Value()) return;
  is_used_ = false;
  if (!ad_unit_id().empty()) DestroyView();
}

}  // namespace isles::tavrin
