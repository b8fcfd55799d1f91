/*
 * Runs the game one tick at a time for the script's commands. Waiting of either kind comes down to
 * `Tick`, so the pacing, the timing, the error check and the optional `afterTick` check apply to
 * each tick that passes through here.
 */
#include "play/player.h"

#include <cmath>
#include <thread>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "online/network.h"
#include "online/online_manager.h"
#include "play/driving_record.h"
#include "play/widgets.h"

namespace coachline::play {

using Clock = std::chrono::steady_clock;

Player::Player(const PlayOptions& options) : options(options), game(options.game) {
  OnlineManager::onlyBot = !options.fourSeatRooms;
  TheNetwork().lockStep = !options.realTime;

  GetSystem<RenderSystem>().screenSize = {options.width, options.height};
  GetSystem<Input>().SetScreenSize(Vec2(options.width, options.height));
}

void Player::Tick() {
  if (options.realTime) {
    // Catching up is limited, so that a slow scene load is not followed by a rush.
    nextTickAt = std::max(nextTickAt, Clock::now() - std::chrono::milliseconds(250));
    std::this_thread::sleep_until(nextTickAt);
    // Added to the planned time, not to the present one, so that small delays are made up and the
    // average stays at 60 ticks a second. The limit above allows at most 250 ms, or 15 ticks, of
    // catching up.
    nextTickAt += std::chrono::nanoseconds(1'000'000'000 / 60);
  }
  // Started after the sleep, so that `tickMs` holds only the game's own work.
  const auto start = Clock::now();
  game.Tick();
  measurements.tickMs.push_back(
      std::chrono::duration<float, std::milli>(Clock::now() - start).count());
  FailOnLoggedErrors();
  RecordDriving(measurements);
  if (afterTick) afterTick();
}

void Player::Wait(float seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool Player::WaitUntil(const std::function<bool()>& done, float seconds) {
  // `done` is tested before the first tick and again after the last. With 0 seconds it is tested
  // once and nothing ticks.
  for (long ticks = std::lround(seconds / Time::kTickSeconds); !done(); --ticks) {
    if (ticks <= 0) return false;
    Tick();
  }
  return true;
}

void Player::FailOnLoggedErrors() const {
  const std::vector<std::string> errors = TakeLoggedErrors();
  if (!errors.empty()) throw Failure("the game logged an error: " + errors.front());
}

std::string Player::DescribeScreen() const {
  return fmt::format("scene \"{}\" after {:.1f} s", Scenes::Current(), Time::RealNow()) +
         DescribeWidgets();
}

}  // namespace coachline::play
