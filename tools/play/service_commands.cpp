// Making advertisements fail, and reading what the game has handed to the desktop.

#include <nlohmann/json.hpp>

#include "engine/device/device.h"
#include "play/output.h"
#include "play/script.h"
#include "services/ad_network.h"

namespace coachline::play {
namespace {

const Command kAds("ads", [](Words& words) -> Step {
  const std::string state = words.Text("working, unloadable or unshowable");
  if (state != "working" && state != "unloadable" && state != "unshowable") {
    throw ScriptError("expected working, unloadable or unshowable");
  }
  return [state](Player&) {
    GetSystem<AdNetwork>().failsToLoad = state == "unloadable";
    GetSystem<AdNetwork>().failsToShow = state == "unshowable";
  };
});

const Report kClipboard("clipboard", [](Words&) -> Step {
  return [](Player&) { PrintJson(TheDevice().lastCopied); };
});

}  // namespace
}  // namespace coachline::play
