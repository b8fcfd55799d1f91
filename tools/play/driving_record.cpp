#include "play/driving_record.h"

#include <fmt/core.h>

#include "core/the_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "play/player.h"
#include "play/script.h"
#include "vehicle/vehicle_controller.h"

namespace coachline::play {
namespace {

constexpr float kFloorNormal = 0.7f;  // a contact this upright is the bus sitting on the ground
constexpr float kHitSpeed = 1;        // m/s: slower than this, a touch is no hit

/// Hears the contacts of the player's bus.
class HitCounter : public Component, public ContactListener {
 public:
  int hits = 0;

  void OnCollisionEnter(const Collision& collision) override {
    const bool floor = !collision.other.Body() && !collision.contacts.empty() &&
                       collision.contacts.front().normal.y > kFloorNormal;
    if (!floor && Length(collision.relativeVelocity) > kHitSpeed) ++hits;
  }
};

// `off_road_s OP S` and `hits OP N`: conditions on the figures that `print stats` would give.
const Condition kOffRoad("off_road_s", [](Words& words) -> Check {
  const Comparison compare(words);
  return [compare, wanted = words.Number("seconds")](Player& player) {
    const double seconds = player.measurements.offRoadSeconds;
    return Verdict{compare(seconds, static_cast<double>(wanted)),
                   fmt::format("{:.2f} s off the road", seconds)};
  };
});

const Condition kHits("hits", [](Words& words) -> Check {
  const Comparison compare(words);
  return [compare, wanted = words.Int("a count")](Player& player) {
    return Verdict{compare(player.measurements.hits, wanted),
                   fmt::format("{} hits", player.measurements.hits)};
  };
});

}  // namespace

void RecordDriving(Measurements& measurements) {
  const Ref<VehicleController> bus = TheManager::vehicle_controller;
  if (!bus || TheManager::menu || !bus->Owner().Active()) return;
  if (bus->offroadValue > 0) measurements.offRoadSeconds += Time::kTickSeconds;
  Ref<HitCounter> counter = bus->Owner().Get<HitCounter>();
  if (!counter) counter = bus->Owner().Add<HitCounter>();
  measurements.hits += counter->hits;
  counter->hits = 0;
}

}  // namespace coachline::play
