// Looking at the world round the bus: traffic, its lights, the guidance lines and the sounds.

#include <nlohmann/json.hpp>

#include "drive/menu_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "play/output.h"
#include "play/script.h"
#include "traffic/guidance/guidance_line.h"
#include "traffic/guidance/nav_controller.h"
#include "traffic/guidance/path_finder.h"
#include "traffic/traffic_controller.h"
#include "traffic/traffic_light.h"
#include "traffic/traffic_vehicle.h"

namespace coachline::play {
namespace {

constexpr float kMetresPerSecondToKmh = 3.6f;

// There is no default case, so a compiler can warn when a new state has no name here. A value
// outside the enum gives an empty string.
const char* StateName(TrafficVehicle::State state) {
  switch (state) {
    case TrafficVehicle::State::driving:
      return "driving";
    case TrafficVehicle::State::waiting:
      return "waiting";
    case TrafficVehicle::State::stopped:
      return "stopped";
    case TrafficVehicle::State::hit:
      return "hit";
    case TrafficVehicle::State::pooled:
      return "pooled";
  }
  return "";
}

/// "Saloon(Clone)" is a saloon.
std::string KindOf(const GameObject& object) {
  return object.name.substr(0, object.name.find('('));
}

// The speed is the part of the velocity along the vehicle's forward direction, so it is signed: 10
// m/s ahead is 36 km/h, and rolling back at 2 m/s is -7.2. Sliding sideways adds nothing.
nlohmann::ordered_json Vehicle(int id, const GameObject& object) {
  const TrafficVehicle& vehicle = *object.Get<TrafficVehicle>();
  const Vec3 at = object.Position();
  return {{"id", id},
          {"kind", KindOf(object)},
          {"x", Tidy(at.x)},
          {"y", Tidy(at.y)},
          {"z", Tidy(at.z)},
          {"yaw", Tidy(object.EulerAngles().y)},
          {"kmh", Tidy(Dot(object.Get<RigidBody>()->Velocity(), object.Forward()) *
                       kMetresPerSecondToKmh)},
          {"state", StateName(vehicle.Now())}};
}

const Report kTraffic("traffic", [](Words&) -> Step {
  return [](Player&) {
    auto vehicles = nlohmann::ordered_json::array();
    // Without a controller or its container the report is still printed, as an empty array.
    if (const auto traffic = TrafficController::Instance;
        traffic && traffic->TraffiCarsPoolContainer) {
      int id = 0;
      for (const Ref<GameObject>& object : traffic->TraffiCarsPoolContainer->Children()) {
        if (object->Get<TrafficVehicle>()) vehicles.push_back(Vehicle(id, *object));
        // Counts children that are not vehicles too, so an id is the child's place in the
        // container. With a vehicle, something else and a vehicle, the ids are 0 and 2.
        ++id;
      }
    }
    PrintJson(vehicles);
  };
});

const char* PhaseName(TrafficLight::TrafficLightState state) {
  switch (state) {
    case TrafficLight::TrafficLightState::red:
      return "red";
    case TrafficLight::TrafficLightState::yellow:
      return "yellow";
    case TrafficLight::TrafficLightState::green:
      return "green";
  }
  return "";
}

/// The middle of its stop lines: the junction that it governs.
Vec3 Where(const TrafficLight& light) {
  Vec3 sum = kZero;
  int count = 0;
  for (const Ref<GameObject>& child : light.Owner().Children()) {
    if (!child->Get<TrafficLightRayCeck>()) continue;
    sum += child->Position();
    ++count;
  }
  // Stop lines at x 10 and x 30 put the light at x 20. A light with no stop lines falls back to
  // its own position, which also avoids dividing by zero.
  return count > 0 ? sum / static_cast<float>(count) : light.Owner().Position();
}

const Report kLights("lights", [](Words&) -> Step {
  return [](Player&) {
    auto lights = nlohmann::ordered_json::array();
    for (const Ref<GameObject>& root : SceneRoots()) {
      for (const Ref<TrafficLight>& light : root->GetAllInChildren<TrafficLight>()) {
        const Vec3 at = Where(*light);
        // The id is the size of the list before this light is added, so numbering runs on from one
        // scene root to the next and depends on the order of the scene.
        lights.push_back(
            {{"id", static_cast<int>(lights.size())},
             {"x", Tidy(at.x)},
             {"z", Tidy(at.z)},
             {"phase", PhaseName(light->_LightState)},
             {"walk", light->_PedestrianLightState == TrafficLight::PedestrianLightState::green}});
      }
    }
    PrintJson(lights);
  };
});

// Leaves out a line that is missing, inactive or has no points, so a kind that is absent from the
// report is not being shown. Points keep x and z only; the height is dropped.
void AddLine(nlohmann::ordered_json& lines, const Ref<GuidanceLine>& line, const char* kind) {
  if (!line || !line->Owner().Active() || line->Line().Empty()) return;
  auto points = nlohmann::ordered_json::array();
  for (const Vec3& point : line->Line().Points()) points.push_back({Tidy(point.x), Tidy(point.z)});
  lines.push_back({{"kind", kind}, {"points", points}});
}

const Report kGuidance("guidance", [](Words&) -> Step {
  return [](Player&) {
    auto lines = nlohmann::ordered_json::array();
    const Ref<NavController> mesh = NavController::Instance;
    // Read once because it names both lines: while it is set, the road line and the mesh line are
    // each reported as "fuel", ahead of "parking" or "city".
    const bool toFuel = mesh && mesh->NavForOilStation;
    if (const auto roads = PathFinder::Instance)
      AddLine(lines, roads->_lr, toFuel ? "fuel" : "road");
    if (mesh) {
      const auto menu = MenuController::Instance;
      // Parking is recognised by the target being the very object that the menu holds. The check
      // that this object exists matters, since otherwise a null target would equal a null object
      // and count as parking.
      const bool toParking =
          menu && menu->eventCargaParkOBJ && mesh->target.Get() == menu->eventCargaParkOBJ.Get();
      AddLine(lines, mesh->LR, toFuel ? "fuel" : toParking ? "parking" : "city");
    }
    PrintJson(lines);
  };
});

const Report kAudio("audio", [](Words&) -> Step {
  return [](Player&) {
    const AudioSystem& audio = GetSystem<AudioSystem>();
    auto sources = nlohmann::ordered_json::array();
    for (const Ref<AudioSource>& source : audio.Sources()) {
      // Passing this test does not mean that a source is heard, so `playing` is reported
      // separately. A source without a clip is listed with an empty name.
      if (!source || !source->Running()) continue;
      sources.push_back({{"clip", source->clip ? source->clip->name : ""},
                         {"volume", Tidy(source->volume)},
                         {"pitch", Tidy(source->pitch)},
                         {"playing", source->IsPlaying()}});
    }
    // Muting is reported as volume 0, whatever the master volume is. The sources keep their own
    // volumes, so a reader has to take the listener's into account as well.
    PrintJson({{"listener_volume", Tidy(audio.muted ? 0 : audio.masterVolume)},
               {"time_scale", Tidy(Time::Scale())},
               {"sources", sources}});
  };
});

}  // namespace
}  // namespace coachline::play
