/*
 * Checks the form of a link, then hands it to SDL; a refusal or a failure is logged and returned
 * as false.
 */
#include "engine/platform/open_url.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/platform/log.h"

namespace engine {

bool IsOpenableUrl(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  // At least one character must follow the scheme, which keeps the comparison and the read of
  // `first` within the view.
  if (url.size() <= kScheme.size()) return false;
  const bool scheme_matches = std::equal(kScheme.begin(), kScheme.end(), url.begin(), [](char a, char b) {
    return a == std::tolower(static_cast<unsigned char>(b));
  });
  if (!scheme_matches) return false;
  // Spaces and control characters could carry a second argument to the opener.
  const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= ' ' || u == 0x7f;
  });
  const char first = url[kScheme.size()];
  return clean && first != '/' && first != '?' && first != '#';
}

bool OpenUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    Log("Refused to open a link that is not https: \"{}\"", url);
    return false;
  }
  const std::string link(url);
  if (SDL_OpenURL(link.c_str()) != 0) {
    Log("Could not open {}: {}", link, SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
