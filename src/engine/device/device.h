#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/system.h"

namespace coachline {

/// The machine that the game runs on, as far as the rules care.
class Device : public System {
 public:
  int memoryMb = 8192;
  /// A two-letter code such as "en".
  std::string language = "en";

  /// The built-in server is always within reach.
  bool networkReachable = true;

  /// Always granted on a desktop.
  bool storagePermission = true;
  /// Where a system asks its user, and gives the answer.
  std::function<bool()> askStoragePermission = [] { return true; };

  /// Opens an http or https address in the browser, without a shell. False for any other text.
  bool OpenUrl(std::string_view url);
  void CopyToClipboard(std::string text);

  /// Tells the player something in passing, whatever the scene.
  void ShowNotice(std::string text) { notices.push_back(std::move(text)); }

  /// The loop ends after this tick.
  void RequestQuit() { quitRequested = true; }
  bool QuitRequested() const { return quitRequested; }

  /// The outputs that a window attaches; without one, the requests are only remembered.
  std::function<void(const std::string&)> browser;
  std::function<void(const std::string&)> clipboard;

  std::string lastUrl;
  /// Every address handed to the browser, oldest first.
  std::vector<std::string> openedUrls;
  std::string lastCopied;
  /// Not shown yet, oldest first.
  std::deque<std::string> notices;

 private:
  bool quitRequested = false;
};

inline Device& TheDevice() { return GetSystem<Device>(); }

}  // namespace coachline
