/*
 * Remembers each accepted address and copied text before passing it to an output, if one is
 * attached.
 */
#include "engine/device/device.h"

#include <algorithm>

namespace coachline {

bool Device::OpenUrl(std::string_view url) {
  const bool web = url.starts_with("http://") || url.starts_with("https://");
  // Unsigned, so that UTF-8 bytes above 127 do not turn negative and get refused.
  if (!web || std::ranges::any_of(url, [](unsigned char c) { return c <= ' '; })) return false;
  lastUrl = url;
  openedUrls.push_back(lastUrl);
  if (browser) browser(lastUrl);
  return true;
}

void Device::CopyToClipboard(std::string text) {
  lastCopied = std::move(text);
  if (clipboard) clipboard(lastCopied);
}

}  // namespace coachline
