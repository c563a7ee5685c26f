/*
 * Checks an address before handing it to SDL, and reports either kind of failure in the log and by
 * returning false.
 */
#include "services/local/local_browser.hpp"

#include <algorithm>
#include <cctype>

#include <SDL.h>

#include "engine/core/log.hpp"

namespace isles::services {

bool IsWebAddress(std::string_view url) {
  // Taken as unsigned because iscntrl is undefined for negative values, which bytes beyond ASCII
  // can have as plain char.
  const auto is_unsafe = [](unsigned char c) { return c == ' ' || std::iscntrl(c) != 0; };
  return (url.starts_with("http://") || url.starts_with("https://")) &&
         std::ranges::none_of(url, is_unsafe);
}

bool LocalBrowser::Open(const std::string& url) {
  if (!IsWebAddress(url)) {
    log::Error("Not opening \"{}\": only http and https addresses are opened", url);
    return false;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    log::Error("Could not open {}: {}", url, SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace isles::services
