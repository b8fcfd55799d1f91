#include "app/game_loop.h"

#include <chrono>
#include <thread>
#include <utility>

#include "app/game.h"
#include "engine/audio/audio_system.h"
#include "engine/device/device.h"
#include "engine/device/window.h"
#include "engine/render/render_system.h"
#include "engine/scene/time.h"

namespace coachline {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr double kTick = Time::kTickSeconds;
/// A longer stall, such as a scene load, is dropped and not caught up with.
constexpr double kMostOwed = 0.25;  // s
/// A tick may run this early, so that a 60 Hz display gets exactly one for each of its frames.
constexpr double kEarly = kTick / 4;
/// How often a window out of sight looks for the player coming back.
constexpr double kAwayPoll = 0.05;  // s

}  // namespace

void RunInWindow(Game& game, Window& window) {
  auto last = Clock::now();
  double owed = kTick;
  bool away = false;
  // A frame drawn and not yet shown. When ticks are due as soon as it is drawn, they run before it
  // is shown, while a software rasteriser is still at work on it; otherwise it is shown at once.
  bool drawn = false;
  while (!TheDevice().QuitRequested()) {
    // Out of sight the game stands still, as a phone game does in the background: its clock,
    // its traffic and its sound wait for the player to come back.
    if (window.IsVisible() == away) {
      if (std::exchange(drawn, false)) window.Present();
      away = !away;
      GetSystem<AudioSystem>().Suspend(away);
      last = Clock::now();
      owed = kTick;
    }
    if (away) {
      std::this_thread::sleep_for(Seconds(kAwayPoll));
      window.PollEvents();
      continue;
    }
    const auto now = Clock::now();
    owed = std::min(owed + Seconds(now - std::exchange(last, now)).count(), kMostOwed);
    if (owed < kTick - kEarly) {
      if (std::exchange(drawn, false)) {
        window.Present();
      } else {
        std::this_thread::sleep_for(Seconds(kTick - owed));
      }
      continue;
    }
    window.PollEvents();
    do {
      game.Tick();
      owed -= kTick;
    } while (owed >= kTick + kEarly && !TheDevice().QuitRequested());
    if (std::exchange(drawn, false)) window.Present();
    if (window.IsVisible()) {
      GetSystem<RenderSystem>().DrawFrame();
      drawn = true;
    }
  }
}

}  // namespace coachline
