/*
 * Drives the player's car round a circuit with the arrow keys and watches the opponents. At each
 * test of the wait in `DriveRace`, `WorkKeys` compares the car's speed and heading with the route
 * ahead and presses or releases keys to suit. The keys stay held between ticks, so they are
 * released when the wait ends normally.
 */
#include "play/race_driver.h"

#include <fmt/core.h>

#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "play/player.h"
#include "template/car_engine.h"
#include "template/ui_manager.h"
#include "template/waypoints.h"

namespace coachline::play {
namespace {

using circuit::UiManager;

constexpr float kRaceSeconds = 600;
constexpr float kStuckSeconds = 8;
constexpr float kCornering = 15;  // m/s² sideways
constexpr float kBraking = 7;     // m/s²

void Hold(Key key, bool down) {
  Input& input = GetSystem<Input>();
  // Sends only changes, so a key already held isn't pressed again at each tick.
  if (down != input.Held(key)) down ? input.KeyDown(key) : input.KeyUp(key);
}

/// The highest speed from which every bend in sight can still be taken.
float SafeSpeed(const circuit::TrackManager& track) {
  constexpr float kStep = 15;  // m
  float safe = 100;
  for (float ahead = 0; ahead < 200; ahead += kStep) {
    const auto way = [&](float more) {
      return track._waypointManager->GetRoutePoint(track._progressDistance + ahead + more)
          .direction;
    };
    // Radius is distance over turning angle: 0.5 rad within 15 m gives 30 m. The floor of 0.01 rad
    // avoids dividing by zero on a straight.
    const float radius = kStep / std::max(Angle(way(0), way(kStep)) * kDegToRad, 0.01f);
    // The cornering limit at the bend, plus what braking can shed on the way there. A 30 m radius
    // allows about 21 m/s here, but about 36 m/s when it is 60 m ahead.
    safe = std::min(safe, std::sqrt(kCornering * radius + 2 * kBraking * ahead));
  }
  return safe;
}

void WorkKeys(const UiManager& race) {
  const circuit::CarEngine& car = *race.car.front();
  const circuit::TrackManager& track = *race.carControl.front();
  const float speed = car.GetCurrentMPS(), safe = SafeSpeed(track);
  // Looks further ahead the faster the car goes: 17 m at 20 m/s.
  const Vec3 aim =
      track._waypointManager->GetRoutePosition(track._progressDistance + 8 + 0.45f * speed);
  const float wanted = Clamp(Heading(car.Owner().InverseTransformPoint(aim)) / 12, -1, 1);
  const float steering = GetSystem<Input>().Axis("Horizontal");
  // The key is held only until the steering axis reaches the wanted value. Within 0.03 of straight
  // neither key is held, which stops the car from twitching.
  Hold(Key::Right, wanted > 0.03f && steering < wanted);
  Hold(Key::Left, wanted < -0.03f && steering > wanted);
  Hold(Key::Up, speed < safe);
  // Between `safe` and 1.5 m/s above it the car coasts, so it doesn't switch between gas and
  // brake.
  Hold(Key::Down, speed > safe + 1.5f);
}

}  // namespace

bool InCircuitRace() { return static_cast<bool>(UiManager::Instance); }

void DriveRace(Player& player, float seconds) {
  // There must be a circuit race: call this only when `InCircuitRace` is true.
  const UiManager& race = *UiManager::Instance;
  std::vector<float> crawling(race.car.size(), 0);
  const bool finished = player.WaitUntil(
      [&] {
        WorkKeys(race);
        // Starts at 1 because car 0 is the one driven here. Time counts only while the race is
        // running, and reaching 3 m/s sets it back to 0.
        for (std::size_t i = 1; race.running && i < race.car.size(); ++i) {
          crawling[i] = race.car[i]->GetCurrentMPS() < 3 ? crawling[i] + Time::kTickSeconds : 0;
          if (crawling[i] > kStuckSeconds) throw Failure(fmt::format("opponent {} is stuck", i));
        }
        return race.Finished();
      },
      seconds > 0 ? seconds : kRaceSeconds);
  for (Key key : {Key::Left, Key::Right, Key::Up, Key::Down}) Hold(key, false);
  // With a given time, running out of it is the normal end.
  if (!finished && seconds <= 0) throw Failure("the race did not end");
}

}  // namespace coachline::play
