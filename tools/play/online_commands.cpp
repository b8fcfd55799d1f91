// What a script can ask about an online match.

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "online/bus_table.h"
#include "online/network.h"
#include "online/online_car_manager.h"
#include "online/the_manager_online.h"
#include "play/output.h"
#include "play/script.h"
#include "world/game_play_manager.h"

namespace coachline::play {
namespace {

// Takes the first renderer whose material name begins with the paint's, so names with something
// added at the end match too.
std::string PaintOf(const GameObject& bus) {
  for (const auto& renderer : bus.GetAllInChildren<Renderer>()) {
    const MaterialPtr& material = renderer->material;
    if (material && material->name.starts_with("carpaint_main")) return ColorText(material->color);
  }
  return "";
}

const Report kOnline("online", [](Words&) -> Step {
  return [](Player&) {
    auto buses = nlohmann::ordered_json::array();
    for (const Cars& car : OnlineCarManager::CarList()) {
      const GameObject& bus = *car.carTransform;
      // The speed is the length of the whole velocity, vertical part included, turned from m/s to
      // km/h: 10 m/s is reported as 36.
      buses.push_back({{"name", bus.Get<TheManagerOnline>()->DisplayName()},
                       {"mine", bus.Get<NetworkView>()->IsMine()},
                       {"paint", PaintOf(bus)},
                       {"x", Tidy(bus.Position().x)},
                       {"z", Tidy(bus.Position().z)},
                       {"kmh", Tidy(Length(bus.Get<RigidBody>()->Velocity()) * 3.6f)}});
    }
    // The machine's own clock, which several processes share.
    const std::chrono::duration<double> now = std::chrono::steady_clock::now().time_since_epoch();
    PrintJson(
        {{"time", now.count()}, {"master", TheNetwork().client.IsMaster()}, {"buses", buses}});
  };
});

// NAME OP N, over a count.
Condition::Parser Counting(int (*count)()) {
  // The operator and the number are parsed once, but `count` is called at each check, so a
  // condition that is waited for sees the count change. The present count stands on the left:
  // `buses >= 2` holds with three buses. It is called again for the message.
  return [count](Words& words) -> Check {
    const Comparison compare(words);
    return [count, compare, wanted = words.Int("a count")](Player&) {
      return Verdict{compare(count(), wanted), fmt::format("there are {}", count())};
    };
  };
}

const Condition kBuses("buses", Counting(OnlineCarManager::GetCarCount));
// The lambda captures nothing, so it converts to the plain function pointer that `Counting` takes.
// The list is looked up at each check, not when the command is defined.
const Condition kFinishers("finishers", Counting([] {
                             return static_cast<int>(
                                 GamePlayManager::Instance->CompleteList.size());
                           }));

}  // namespace
}  // namespace coachline::play
