// Driving by itself, and measuring the picture while doing so.

#include <fmt/core.h>

#include "content/map/world_map.h"
#include "core/pref_manager_for_station.h"
#include "core/the_manager.h"
#include "drive/road_services.h"
#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "play/auto_driver.h"
#include "play/key_driver.h"
#include "play/picture.h"
#include "play/player.h"
#include "play/race_driver.h"
#include "play/script.h"
#include "play/stats.h"
#include "play/traffic_watch.h"
#include "traffic/guidance/guidance_line.h"
#include "traffic/guidance/path_finder.h"

namespace coachline::play {
namespace {

constexpr float kDefaultKmh = 62;
// Limits are in simulated seconds: they are turned into a number of ticks, so a slow machine does
// not use them up sooner.
constexpr float kGoalSeconds = 900;
constexpr float kRoamSeconds = 30;
constexpr float kStraightToCheckpoint = 160;  // m within which it leaves the roads for one

/// One `autodrive`: it keeps the driver supplied with a line, and says when the drive is over.
class Journey {
 public:
  Journey(Player& player, float kmh) : player(player), driver(kmh) {}

  // The route is planned once, over roads open at the current career level. Following it with a
  // stop at its end is what lets Arrived become true.
  void ToStation(int station, float seconds) {
    const Polyline path = map.RoadPath(BusPose(), map.stations.at(station).stopZone, Level());
    if (path.Empty()) throw Failure("no open road leads there");
    driver.Follow(path, true);
    RunToGoal(seconds, [this] { return driver.Arrived(); });
  }

  // The condition does work too: before each tick it renews the line if the goal has changed. A
  // goal that disappears counts as success. Arriving ends the drive only at a parking place;
  // checkpoints go on until none is left.
  void ToEventGoal(float seconds) {
    RunToGoal(seconds, [this] {
      if (!HasGoal()) return true;
      Menu().eventCargaParkOBJ ? FollowGuidance() : FollowCheckpoints();
      return Menu().eventCargaParkOBJ && driver.Arrived();
    });
  }

  void Roam(float seconds, bool draw = false) {
    const RoadSpot start = map.NearestLane(BusPose().position, BusPose().Forward());
    Way way = start.way;
    const Polyline& first = map.WayLine(way);
    // Starting at most at one metre before the end keeps the stretch from being empty when the bus
    // stands at the end of a lane.
    driver.Follow(first.Stretch(std::min(start.along, first.Length() - 1), first.Length()), false);
    for (int ticks = RoundToInt(seconds / Time::kTickSeconds); ticks > 0; --ticks) {
      // 120 m is more than the 90 m the driver looks ahead, so it does not see the line run out.
      // Each tick adds one way at most; after a short one the next tick adds another.
      if (driver.MetresLeft() < 120) way = ExtendLine(way);
      Tick();
      if (draw) StartFrame(player);
    }
    if (draw) EndFrame(player);
  }

  // True while an unfinished event, offline or online, has a parking place or an active checkpoint
  // to reach.
  static bool HasGoal() {
    const MenuController& menu = Menu();
    const bool checkpoint = menu.checkpointCollider && menu.checkpointCollider->Active();
    return (menu.eventProperties || menu.eventPropertiesOnline) && !menu.finished &&
           (menu.eventCargaParkOBJ || checkpoint);
  }

 private:
  static MenuController& Menu() { return *MenuController::Instance; }
  static int Level() { return PrefManagerForStation::GetCareerLevel(); }
  static MapPose BusPose() {
    return MapPose::Facing(TheManager::carObject->Position(), TheManager::carObject->Forward());
  }

  // Keys are set first so that the tick that follows acts on them.
  void Tick() {
    driver.Drive();
    PayToll();
    player.Tick();
  }

  // Tests for the goal before counting, so a drive that is already over costs no tick, and one
  // that ends on the very last tick still succeeds.
  void RunToGoal(float seconds, const std::function<bool()>& done) {
    for (int ticks = RoundToInt(seconds / Time::kTickSeconds); !done(); --ticks) {
      if (ticks <= 0) {
        throw Failure(
            fmt::format("the bus is at ({:.0f}, {:.0f}), {:.0f} m from the end of its line",
                        BusPose().position.x, BusPose().position.z, driver.MetresLeft()));
      }
      Tick();
    }
  }

  // The driver stops for a closed barrier and has no key for the toll panels, so the pass is used
  // here as soon as either panel shows.
  void PayToll() {
    RoadServices& services = Drive<RoadServices>();
    for (const Ref<GameObject>& panel : {services.TrollPassPanel, services.TrollPassGoldPanel}) {
      if (panel && panel->Active()) services.TollPass();
    }
  }

  /// While the route is being laid anew there is no line to see, and the bus keeps to the last one.
  void FollowGuidance() {
    const Polyline& seen = PathFinder::Instance->_lr->Line();
    // An unchanged length is taken to mean an unchanged route. This runs before every tick, and
    // without the test the line would be rebuilt and followed anew each time.
    if (!PathFinder::Instance->IsNavigationRendered() || seen.Points().size() < 3 ||
        seen.Length() == seenLength)
      return;
    seenLength = seen.Length();
    const Vec3 goal = Menu().eventCargaParkOBJ->Position();
    // The last 8 m give way to a straight run to the goal itself: a 100 m route is kept to 92 m
    // and then joined to the parking place. A very short one keeps at least 1 m.
    Polyline line = seen.Stretch(0, std::max(seen.Length() - 8, 1.0f));
    line.Append(goal);
    // Nearest to the very beginning means the bus has not reached the route yet, so a road path to
    // its start is put in front.
    if (line.ClosestTo(BusPose().position).along == 0) {
      const Polyline approach =
          map.RoadPath(BusPose(), MapPose::Facing(line.PositionAt(0), line.DirectionAt(0)));
      // An approach of 80 m or more is left out, and the bus makes for the route directly. A
      // shorter one loses its last 2 m to leave room for the join.
      if (approach.Length() < 80) {
        Polyline joined = approach.Stretch(0, std::max(approach.Length() - 2, 0.0f));
        joined.Append(line);
        line = joined;
      }
    }
    driver.Follow(line, true);
  }

  void FollowCheckpoints() {
    const Vec3 goal = Menu().checkpointCollider->Position();
    // Stores the new goal and compares the old one in a single step, so a line is planned only
    // when the checkpoint has moved.
    if (goal == std::exchange(lastCheckpoint, goal)) return;
    // Stays off for the rest of the journey, as nothing turns it on again.
    driver.obeysLights = false;
    const MapPose bus = BusPose();
    const RoadSpot from = map.NearestLane(bus.position, bus.Forward());
    const RoadSpot to = map.NearestLane(goal);
    Polyline line = map.RoadPath(from, to);
    // The same checkpoint is also tried from the lane that runs the other way, and the shorter
    // route wins.
    const Polyline other = map.RoadPath(from, map.NearestLane(goal, -map.PoseAt(to).Forward()));
    if (other.Length() < line.Length()) line = other;
    const float direct = Distance(bus.position, goal);
    // Roads are given up when the bus or the checkpoint is over 12 m from a lane, or the detour is
    // too long: for a checkpoint 200 m away, a route of more than 360 m.
    if (from.gap > 12 || to.gap > 12 || line.Length() > direct + kStraightToCheckpoint)
      line = Polyline({bus.position, goal});
    driver.Follow(line, false);
  }

  // Picks a random exit after the last way, adds it to the line and returns it, so that the next
  // call continues from there.
  Way ExtendLine(Way last) {
    std::vector<Way> exits = map.ExitsAfter(last);
    const auto unwanted = [&](Way way) {
      return !map.IsOpen(way, Level()) || map.roads[way.road].yard != kNone;
    };
    // If closed roads and yards are all there is, they stay in the list, so that it is not emptied
    // before the pick.
    if (!std::ranges::all_of(exits, unwanted)) std::erase_if(exits, unwanted);
    const Way next = rng.Pick(exits);
    const Polyline& old = driver.Line();
    // Length less metres left is the distance already driven; that part is dropped, so the line
    // does not grow for as long as the bus roams.
    Polyline line =
        old.Stretch(std::min(old.Length() - driver.MetresLeft(), old.Length() - 1), old.Length());
    JoinLines(line, map.WayLine(next));
    driver.Follow(line, false);
    return next;
  }

  Player& player;
  const WorldMap& map = GetWorldMap();
  AutoDriver driver;
  // Must come after `player`, which its initialiser reads. The tick count lets a second journey in
  // one script take other turnings, while the game's seed keeps runs repeatable.
  Rng rng{player.options.game.seed + static_cast<uint64_t>(Time::TickCount())};
  float seenLength = 0;
  Vec3 lastCheckpoint = kZero;
};

void RequireDrive() {
  if (!MenuController::Instance || !TheManager::carObject) throw Failure("no bus is being driven");
}

// The words are read when the script is parsed, the drive is chosen when the step runs: a race
// first, then a named station, then the event's goal, and roaming if there is none.
const Command kAutodrive("autodrive", [](Words& words) -> Step {
  if (words.Accept("keys")) return ParseKeyDrive(words);
  int station = kNone;
  if (words.Accept("to")) {
    if (!words.Accept("station")) throw ScriptError("expected \"to station N\"");
    station = words.Int("a station number");
  }
  const float kmh = words.NextIsNumber() ? words.Number("a speed") : kDefaultKmh;
  // 0 stands for no limit given; each kind of drive then puts in its own default.
  return [station, kmh, seconds = words.Within(0)](Player& player) {
    if (InCircuitRace()) return DriveRace(player, seconds);
    RequireDrive();
    Journey journey(player, kmh);
    if (station != kNone) {
      journey.ToStation(station, seconds > 0 ? seconds : kGoalSeconds);
    } else if (Journey::HasGoal()) {
      journey.ToEventGoal(seconds > 0 ? seconds : kGoalSeconds);
    } else {
      journey.Roam(seconds > 0 ? seconds : kRoamSeconds);
    }
  };
});

const Command kBench("bench", [](Words& words) -> Step {
  return [seconds = words.Number("seconds")](Player& player) {
    RequireDrive();
    DrawAndMeasure(player);  // the first frame uploads the world
    // Cleared after that first frame, so that its cost does not count in the figures.
    player.measurements = {};
    Journey(player, kDefaultKmh).Roam(seconds, true);
    PrintStats(player);
  };
});

const Command kWatch("watch", [](Words& words) -> Step {
  if (!words.Accept("traffic")) throw ScriptError("expected \"watch traffic\"");
  return [](Player& player) {
    // The closure owns the watch and is mutable, so what the watch has seen carries over from tick
    // to tick. It stays in place after this step has ended.
    player.afterTick = [watch = TrafficWatch()]() mutable { watch.Look(); };
  };
});

const Condition kTraffic("traffic", [](Words& words) -> Check {
  const Comparison compare(words);
  return [compare, wanted = words.Int("a count")](Player&) -> Verdict {
    return {compare(TrafficCount(), wanted), fmt::format("{} vehicles", TrafficCount())};
  };
});

}  // namespace
}  // namespace coachline::play
