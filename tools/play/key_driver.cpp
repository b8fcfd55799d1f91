// A driver with a human's reactions. It holds each of gas, brake, left and right either down or
// up, through the same keys as a window, and looks again only every so often. All that it goes by
// is what the screen shows: the guidance line, the stop bay, the vehicles and lights ahead, the
// kerbs beside the bus and the speedometer. It knows nothing of how the bus answers, and guesses no
// further ahead than one look at the line gives; so it finds out how the bus feels to drive.

#include "play/key_driver.h"

#include <fmt/core.h>

#include <map>

#include "core/layers.h"
#include "core/the_manager.h"
#include "drive/menu_controller.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/polyline.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/scene/system.h"
#include "engine/scene/time.h"
#include "engine/ui/widget.h"
#include "play/fingers.h"
#include "play/player.h"
#include "play/widgets.h"
#include "traffic/guidance/guidance_line.h"
#include "traffic/guidance/path_finder.h"
#include "traffic/traffic_controller.h"
#include "traffic/traffic_layers.h"
#include "traffic/traffic_light.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_wheel.h"
#include "world/figure.h"

namespace coachline::play {
namespace {

constexpr float kDefaultReactionMs = 250;
constexpr float kDefaultSeconds = 900;

// What a careful driver of any large vehicle goes by.
constexpr float kCruise = 50 / kKmhPerMps;  // m/s in town
constexpr float kCrawl = 1.5f;              // m/s at which it edges past a kerb
constexpr float kSideways = 1.5f;           // m/s² that it is willing to ride round a bend with
constexpr float kEasing = 1.5f;             // m/s² with which it slows for what it sees ahead
constexpr float kOverspeed = 0.7f;          // m/s over what it wants before it brakes
constexpr float kStopping = 1.5f;           // m/s² with which it stops behind something
constexpr float kEye = 5;                   // m from the middle of the bus to the windscreen
constexpr float kGlanceAhead = 5;           // m, and ...
constexpr float kGlanceSeconds = 2;         // ... seconds of travel at which it looks at the line
constexpr float kNearAhead = 4;             // m past the windscreen, and ...
constexpr float kNearSeconds = 0.5f;        // ... seconds of travel
constexpr float kLeastFarShare = 0.2f;      // of what it goes by, at a crawl
constexpr float kBendAhead = 15;            // m of line over which it sees a corner coming
constexpr float kSwingWide = 2.5f;          // m outwards at a square corner
constexpr float kLineInReach = 15;          // m; a line further away is not the one it is on
constexpr float kStraightEnough = 2;        // degrees off the line that it lets be
constexpr float kSight = 60;                // m of line that it reads ahead
constexpr float kLaneHalf = 2.5f;           // m from the line within which a thing is in the way
constexpr float kQueueGap = 17;             // m from the bus's middle to a vehicle it queues behind
constexpr float kPersonGap = 9;             // m from the bus's middle to a person it stops for
constexpr float kPersonClear = 2;           // m sideways from its middle beyond which one is clear
constexpr float kStopLineGap = 7;           // m from the bus's middle to a stop line it waits at
constexpr float kCrossingSeconds = 2;       // s of a crossing vehicle's way that it keeps clear of
constexpr float kCrossingReach = 10;        // m of a crossing vehicle's way that it looks along
constexpr float kKerbMargin = 1;            // m between a flank and the kerb that it keeps
constexpr float kKerbTouching = 0.3f;       // m; nearer than this it turns away
constexpr float kKerbSight = 2;             // m from a flank within which it sees the kerb
constexpr float kLookAcross = 4;            // m from the bus's middle, sideways, that it looks from
constexpr float kFlankGlances[] = {-5, -2.5f, 0, 2.5f, 5};  // m along the bus from its middle
constexpr float kBesideTheWheels = 0.5f;  // m; a flank this near the rear wheels is no tail
constexpr float kPatience = 60;           // s without getting anywhere before it gives up

class KeyDriver {
 public:
  KeyDriver(Player& player, float reactionSeconds) : player(player), reaction(reactionSeconds) {
    for (const Ref<GameObject>& root : SceneRoots()) {
      for (const auto& marker : root->GetAllInChildren<TrafficLightRayCeck>())
        stopLines.push_back(marker);
    }
  }
  ~KeyDriver() {
    for (const auto& [key, down] : keys) Press(key, false);
  }

  void Run(float seconds) {
    float sinceLook = reaction;
    float stuck = 0;
    float nearest = physics::kUnlimited;  // metres of line to the bay when it last got on

    for (int ticks = RoundToInt(seconds / Time::kTickSeconds);; --ticks) {
      if (!OnRoute()) return;
      if (ticks <= 0 || stuck > kPatience) {
        const Vec3 at = Bus().Owner().Position();
        throw Failure(fmt::format("the bus is at ({:.0f}, {:.0f}), {:.0f} m from the stop bay",
                                  at.x, at.z, Distance(at, Menu().eventCargaParkOBJ->Position())));
      }
      if ((sinceLook += Time::kTickSeconds) >= reaction - 1e-4f) {
        sinceLook = 0;
        if (Look()) return;
        // A metre nearer since it last got anywhere, however slowly it came, is getting on.
        if (const float left = line.Length() - along; left < nearest - 1) {
          stuck = 0;
          nearest = left;
        } else {
          stuck += reaction;
        }
      }
      player.Tick();
    }
  }

 private:
  static MenuController& Menu() { return *MenuController::Instance; }
  static VehicleController& Bus() { return *TheManager::vehicle_controller; }
  static bool OnRoute() {
    const MenuController& menu = Menu();
    return menu.eventProperties && !menu.finished && menu.eventCargaParkOBJ;
  }

  void Press(Key key, bool down) {
    bool& wasDown = keys[key];
    if (down == wasDown) return;
    wasDown = down;
    down ? GetSystem<Input>().KeyDown(key) : GetSystem<Input>().KeyUp(key);
  }

  /// One look at the screen, and what the hands and feet do about it until the next. True once
  /// the bus stands in the bay.
  bool Look() {
    ReadLine();
    const GameObject& bus = Bus().Owner();
    const float speed = Bus().speed / kKmhPerMps;
    if (line.Empty()) {
      // Nothing to follow yet: wait where it stands.
      for (const Key key : {Key::W, Key::A, Key::D}) Press(key, false);
      Press(Key::S, true);
      return false;
    }
    along = line.ClosestTo(bus.Position(), std::max(along - 10, 0.f), along + kSight).along;

    // Two glances: far along the line, where it leads, and just ahead of the windscreen, where the
    // bus stands on it.
    const Vec3 eye = bus.Position() + bus.Forward() * kEye;
    const float eyeAlong = line.ClosestTo(eye, along, along + kSight).along;
    // Round a corner a long vehicle keeps wide, as its back cuts in.
    const float bend = SignedAngle(Flat(line.DirectionAt(eyeAlong)),
                                   Flat(line.DirectionAt(eyeAlong + kBendAhead)), kUp);
    // ... until its back is through the corner too.
    const float round = SignedAngle(Flat(line.DirectionAt(along - kEye)),
                                    Flat(line.DirectionAt(eyeAlong + kBendAhead)), kUp);
    const float wide = -Sign(round) * std::min(std::abs(round) / 90, 1.f) * kSwingWide;
    const auto bearing = [&](float ahead, float outwards) {
      const float at = eyeAlong + ahead;
      const Vec3 direction = line.DirectionAt(at);
      const Vec3 aim = line.PositionAt(at) + direction * std::max(at - line.Length(), 0.f) +
                       RightOf(direction) * outwards;
      return SignedAngle(Flat(bus.Forward()), Flat(aim - eye), kUp);
    };
    // The faster it goes, the further it looks; round a corner, at the road just ahead.
    const float cornering = std::min(std::abs(bend) / 45, 1.f);
    const float far =
        std::clamp(speed * speed / (kCruise * kCruise), kLeastFarShare, 1.f) * (1 - cornering);
    const float off = bearing(kGlanceAhead + speed * kGlanceSeconds, 0) * far +
                      bearing(kNearAhead + speed * kNearSeconds, wide) * (1 - far);
    // It sees the view swing as the bus turns, and lets go once the bus swings onto where it
    // aims by the next look, as anybody steering by keys does.
    const float seen = off + (off - lastOff);
    lastOff = off;
    bool right = off > kStraightEnough && seen > kStraightEnough;
    bool left = off < -kStraightEnough && seen < -kStraightEnough;
    // It keeps the bus off the pavement, where people walk: with a kerb coming up beside a flank
    // it turns no further that way, and with the flank at the kerb it turns away. It sees the gap
    // close as the bus runs on, as it sees the view swing.
    const bool wantedRight = right, wantedLeft = left;
    const auto [nearLeft, nearRight] = KerbsBeside();
    const float kerbLeft = nearLeft + std::min(nearLeft - lastKerbs.first, 0.f);
    const float kerbRight = nearRight + std::min(nearRight - lastKerbs.second, 0.f);
    lastKerbs = {nearLeft, nearRight};
    if (kerbRight < kKerbMargin) {
      right = false;
      left = left || (kerbRight < kKerbTouching && kerbLeft >= kKerbMargin);
    }
    if (kerbLeft < kKerbMargin) {
      left = false;
      right = right || (kerbLeft < kKerbTouching && kerbRight >= kKerbMargin);
    }
    Press(Key::D, right);
    Press(Key::A, left);
    // Held off the way that the line turns by a kerb, it creeps until the kerb falls behind, so
    // that it never sweeps its nose far across a lane where it does not mean to go.
    const bool heldOff = (wantedRight && !right) || (wantedLeft && !left);

    WatchPeople();
    PayAtATollBooth();
    const float toGoal = line.Length() - along;
    const float allowed = std::min(AllowedSpeed(toGoal), heldOff ? kCrawl : kCruise);
    const bool arrived = toGoal < 2 && speed < 0.3f;
    // Allowed no more than a crawl, it creeps on rather than stand.
    Press(Key::W, !arrived && speed < std::max(allowed - 1, allowed / 2));
    Press(Key::S, arrived || allowed < 0.5f || speed > allowed + kOverspeed);
    return arrived;
  }

  /// How near the pavement comes to the bus's left and right flanks, in metres, as a glance along
  /// each side shows; a flank over the pavement is at 0. Only the flanks ahead of the rear wheels
  /// count: they are what swings towards a kerb as the bus turns that way, while the tail swings
  /// out the other way.
  std::pair<float, float> KerbsBeside() const {
    const GameObject& bus = Bus().Owner();
    const float rearWheels =
        Dot(Bus().RearLeftWheelCollider->Owner().Position() - bus.Position(), bus.Forward());
    float gaps[2] = {kKerbSight, kKerbSight};
    for (const int side : {0, 1}) {
      const Vec3 inwards = bus.Right() * (side == 0 ? 1.f : -1.f);
      for (const float at : kFlankGlances) {
        if (at < rearWheels - kBesideTheWheels) continue;
        // Where the flank is there, seen from beside the bus.
        const Vec3 beside = bus.Position() + bus.Forward() * at - inwards * kLookAcross + kUp;
        const auto flank = physics::Raycast(beside, inwards, kLookAcross, MaskOf(layers::kBus));
        if (!flank || &flank->collider->Carrier() != &bus) continue;
        const Vec3 foot(flank->point.x, bus.Position().y, flank->point.z);
        const auto pavement = navigation::SamplePosition(foot, kKerbSight, kPedestrianAreas);
        if (pavement) gaps[side] = std::min(gaps[side], Length(Flat(pavement->position - foot)));
      }
    }
    return {gaps[0], gaps[1]};
  }

  /// A toll booth asks through a panel; it pays with a tap, as anybody would.
  void PayAtATollBooth() {
    Words::Word pay{.text = "TollPass"};
    const Widget* button = FindWidget(pay);
    if (button && IsTappable(*button))
      GetSystem<Fingers>().Tap(player, button->ScreenRect().Centre());
  }

  /// The line that the screen shows, on to the middle of the stop bay. While the route is being
  /// laid anew there is none, and it keeps to the one that it saw last.
  void ReadLine() {
    const PathFinder& finder = *PathFinder::Instance;
    const Polyline& seen = finder._lr->Line();
    if (!finder.IsNavigationRendered() || seen.Points().size() < 2) return;
    // A line that leads from somewhere else, as while the route is laid anew, is not followed.
    const Vec3 bus = Bus().Owner().Position();
    const Polyline::Closest near = seen.ClosestTo(bus, 0, kSight);
    const Polyline::Closest at = near.gap < kLineInReach ? near : seen.ClosestTo(bus);
    if (!line.Empty() && at.gap > kLineInReach) return;
    const Vec3 goal = Menu().eventCargaParkOBJ->Position();
    Polyline shown = seen.Stretch(0, std::max(seen.Length() - 8, 0.5f));
    shown.Append(goal);
    line = std::move(shown);
    along = at.along;
  }

  float AllowedSpeed(float toGoal) const {
    float allowed = std::min(kCruise, std::sqrt(2 * kEasing * std::max(toGoal - 1, 0.f)));
    // Bends: how sharply the line turns over each stretch of ten metres ahead.
    constexpr float kChord = 6;
    for (float ahead = -4; ahead < kSight; ahead += 4) {
      const float turn = Angle(Flat(line.DirectionAt(along + ahead)),
                               Flat(line.DirectionAt(along + ahead + kChord))) *
                         kDegToRad;
      const float radius = kChord / std::max(turn, 1e-3f);
      allowed =
          std::min(allowed, std::sqrt(kSideways * radius + 2 * kEasing * std::max(ahead, 0.f)));
    }
    // What stands beside the bus rather than before its windscreen is not in its way.
    const GameObject& bus = Bus().Owner();
    const Vec3 eye = bus.Position() + bus.Forward() * kEye;
    for (const Hold& thing : InTheWay()) {
      const Polyline::Closest spot = line.ClosestTo(thing.at, along, along + kSight);
      if (spot.gap > kLaneHalf || spot.along < along + 2 || Dot(thing.at - eye, bus.Forward()) < 0)
        continue;
      const float room = spot.along - thing.gap - along;
      allowed = std::min(allowed, std::sqrt(2 * kStopping * std::max(room, 0.f)));
    }
    // People before the bus, or coming across the view towards where it is going.
    for (const Walker& person : walkers) {
      const Vec2 soon = person.at + person.drift * kCrossingSeconds;
      // One who stands at the kerb beside the windscreen, waiting to cross, is not in the way.
      const bool before = person.at.y > kEye && std::abs(person.at.x) < kPersonClear;
      const bool closing = person.at.y > 0 && std::abs(soon.x) < kLaneHalf &&
                           std::abs(soon.x) < std::abs(person.at.x) - kLaneHalf / 4;
      if (!before && !closing) continue;
      const float room = person.at.y - kPersonGap;
      allowed = std::min(allowed, std::sqrt(2 * kStopping * std::max(room, 0.f)));
    }
    return allowed;
  }

  /// Looks round for people near the bus: where they are in the view, across (x) and ahead (y)
  /// of the bus's middle, and how they have moved in it since the look before.
  void WatchPeople() {
    const GameObject& bus = Bus().Owner();
    std::map<const GameObject*, Vec2> seen;
    walkers.clear();
    for (Collider* collider : physics::OverlapSphere(bus.Position(), kSight / 2)) {
      const Ref<Figure> figure = collider->Owner().GetInParent<Figure>();
      // Those on board ride with it.
      if (!figure || &collider->Carrier() == &bus || seen.contains(&figure->Owner())) continue;
      const Vec3 offset = figure->Owner().Position() - bus.Position();
      const Vec2 at(Dot(offset, bus.Right()), Dot(offset, bus.Forward()));
      const auto before = lastSeen.find(&figure->Owner());
      seen[&figure->Owner()] = at;
      walkers.push_back(
          {at, before == lastSeen.end() ? Vec2(0) : (at - before->second) / reaction});
    }
    lastSeen = std::move(seen);
  }

  /// Something on the line ahead, and how far short of it along the line the bus's middle stops.
  struct Hold {
    Vec3 at;
    float gap;
  };

  /// Where the bus would have to stop: behind vehicles, and at lights that are not green while
  /// there is still room to stop for them.
  std::vector<Hold> InTheWay() const {
    std::vector<Hold> places;
    const GameObject& bus = Bus().Owner();
    const float speed = Bus().speed / kKmhPerMps;
    const Vec3 toBack = -bus.Forward();
    if (const auto barrier = physics::Raycast(bus.Position() + kUp * 0.6f, bus.Forward(), kSight,
                                              MaskOf(kBarrierLayer));
        barrier && !barrier->collider->IsTrigger()) {
      places.push_back({barrier->point, kStopLineGap});
    }
    if (TrafficController::Instance) {
      for (const GameObject* vehicle :
           TrafficController::Instance->TraffiCarsPoolContainer->ChildrenView()) {
        if (!vehicle->Active()) continue;
        // A long one that stands across the road is in the way wherever its body is; the body
        // is what shows, not the reach of its sounds.
        float half = 0;
        for (const Ref<Collider>& part : vehicle->GetAllInChildren<Collider>()) {
          if (part->IsTrigger()) continue;
          const Bounds box = part->WorldBounds();
          if (box.min.x <= box.max.x) {
            half = std::max(half, glm::dot(glm::abs(vehicle->Forward()), box.Extents()) +
                                      std::abs(glm::dot(box.Center() - vehicle->Position(),
                                                        vehicle->Forward())));
          }
        }
        // One that stands waiting with the bus just before its nose, and not head on, waits for
        // the bus.
        const Vec3 velocity = vehicle->Get<RigidBody>()->Velocity();
        const bool waitsForBus = Length(Flat(velocity)) < 1 &&
                                 Dot(vehicle->Forward(), bus.Forward()) > -0.7f &&
                                 BusInTheWayOf(*vehicle, vehicle->Forward());
        if (waitsForBus) continue;
        for (const float end : {-half, 0.f, half})
          places.push_back({vehicle->Position() + vehicle->Forward() * end, kQueueGap - half});
        // One that is about to come across counts as there already, as when pulling out; but
        // once the bus stands across its way, it is that one which waits.
        // So is one that comes along beside the bus, as a look in the mirror shows when pulling
        // out into its lane.
        const bool beside =
            std::abs(Dot(vehicle->Position() - bus.Position(), bus.Right())) > kLaneHalf;
        if ((beside || Angle(Flat(velocity), Flat(bus.Forward())) > 45) &&
            !BusInTheWayOf(*vehicle, velocity * kCrossingSeconds)) {
          // All along the way that it covers by then, or a fast one would be seen past the line.
          for (const float share : {0.25f, 0.5f, 0.75f, 1.f})
            places.push_back(
                {vehicle->Position() + velocity * (kCrossingSeconds * share), kQueueGap});
        }
      }
    }
    for (const Ref<TrafficLightRayCeck>& marker : stopLines) {
      if (!marker || !marker->light ||
          marker->light->_LightState == TrafficLight::TrafficLightState::green)
        continue;
      const Vec3 stop = marker->Owner().Position() + toBack * kStopLineGap;
      // A light that turns when it is too late to stop comfortably is driven through.
      const float room = Distance(stop, Bus().Owner().Position());
      if (speed * speed < 2 * kStopping * 1.5f * room)
        places.push_back({marker->Owner().Position(), kStopLineGap});
    }
    return places;
  }

  /// Whether the bus stands where `vehicle` is heading, over `reach` or the next few metres.
  static bool BusInTheWayOf(const GameObject& vehicle, Vec3 reach) {
    const float length = std::max(Length(reach), kCrossingReach);
    const Vec3 heading = Normalized(Flat(Length(Flat(reach)) > 0.1f ? reach : vehicle.Forward()));
    for (const float side : {-1.f, 0.f, 1.f}) {
      const auto hit = physics::Raycast(vehicle.Position() + kUp + vehicle.Right() * side, heading,
                                        length, MaskOf(layers::kBus));
      if (hit && &hit->collider->Carrier() == &Bus().Owner()) return true;
    }
    return false;
  }

  Player& player;
  const float reaction;
  RefList<TrafficLightRayCeck> stopLines;
  std::map<Key, bool> keys;
  struct Walker {
    Vec2 at;     // m across and ahead of the bus's middle
    Vec2 drift;  // m/s in the view
  };
  std::vector<Walker> walkers;
  std::map<const GameObject*, Vec2> lastSeen;
  Polyline line;
  float along = 0;
  float lastOff = 0;                                          // degrees, at the look before
  std::pair<float, float> lastKerbs{kKerbSight, kKerbSight};  // m, at the look before
};

}  // namespace

Step ParseKeyDrive(Words& words) {
  const float reactionMs =
      words.NextIsNumber() ? words.Number("a reaction time") : kDefaultReactionMs;
  if (reactionMs < Time::kTickSeconds * 1000 || reactionMs > 5000)
    throw ScriptError("the reaction time must lie between one tick and 5000 ms");
  return [reaction = reactionMs / 1000, seconds = words.Within(kDefaultSeconds)](Player& player) {
    if (!MenuController::Instance || !TheManager::vehicle_controller)
      throw Failure("no bus is being driven");
    if (!MenuController::Instance->eventCargaParkOBJ) throw Failure("no route is being driven");
    KeyDriver(player, reaction).Run(seconds);
  };
}

}  // namespace coachline::play
