/*
 * Registers a template for each challenge's starting place, course and icons, and for the online
 * courses, under paths built from level, kind and number. RegisterChallenges takes the challenges
 * from the challenge book and looks up symbols, colours and folders in kKinds. The builders hold
 * references into both, which last as long as the program. Road courses follow the lanes and
 * choose their own checkpoints, while courses on open ground go straight from point to point.
 * Either way a CheckPointKeeper on the course's root receives the checkpoints in driving order.
 */
#include "content/challenges/challenges.h"

#include <fmt/core.h>

#include "content/challenges/challenge_book.h"
#include "content/challenges/challenge_props.h"
#include "content/models/event_icons.h"
#include "drive/map_markers.h"
#include "engine/navigation/spline_path.h"
#include "engine/physics/collider.h"
#include "engine/render/text_3d.h"
#include "engine/scene/resources.h"
#include "traffic/path_cart.h"
#include "world/checkpoints.h"
#include "world/event_markers.h"

namespace coachline {
namespace {
using Resources::RegisterTemplate;

// How one kind of challenge is named and shown. A null folder marks a kind with no course of its
// own: its starter is the whole challenge.
struct Kind {
  const char* type;
  const char* mapIcon;  // the event's name
  const char* folder;   // of its courses
  const char* symbol;
  Color color;
};
constexpr Kind kKinds[] = {{"TimeTrial", "TIME TRIAL", "TimeTrials", "timer", Rgb(0x18b8c8)},
                           {"Parkour", "PARKOUR", "Parkours", "terrain", Rgb(0x8a5cf0)},
                           {"StreetShow", "SMASH-X", "StreetShows", "whatshot", Rgb(0xf0742a)},
                           {"DriftExtreme", "DRIFT-X", "DriftExtremes", "gesture", Rgb(0x2fb85c)},
                           {"JumpX", "JUMP-X", nullptr, "flight_takeoff", Rgb(0xe8a812)},
                           {"SpeedCamera", "SpeedCamera", nullptr, "photo_camera", Rgb(0xe0484e)}};

constexpr float kLongestLeg = 130;  // m between checkpoints on a road
constexpr float kShortestLeg = 45;  // m
constexpr float kBendAngle = 50;    // degrees after which a road gets its next checkpoint
constexpr Vec2 kStartBay{6, 15};    // m
constexpr float kOnlinePace = 9;    // m/s that the slowest bus keeps up

const Kind& KindOf(const std::string& type) {
  // Dereferences the result unchecked, so the type must be in the table. ReadLevel lets through
  // only the kinds in kEventNames, so a kind added there needs a row here too.
  return *std::ranges::find_if(kKinds, [&](const Kind& kind) { return kind.type == type; });
}

GameObject& AddPoint(GameObject& parent, const char* name, const MapPose& pose) {
  return parent.AddChild(name, pose.position, pose.Rotation());
}

MapPose PoseOn(const Polyline& line, float along) {
  return MapPose::Facing(line.PositionAt(along), line.DirectionAt(along));
}

void AddCrowds(GameObject& course, const MapPose& start, const MapPose& finish, float left,
               float right) {
  AddPoint(course, "StartCrowdLeft", start.Moved(-left, 14));
  AddPoint(course, "StartCrowdRight", start.Moved(right, 14));
  AddPoint(course, "FinishCrowdLeft", finish.Moved(-left, 0));
  AddPoint(course, "FinishCrowdRight", finish.Moved(right, 0));
}

/// Checkpoints close enough together, and soon enough after each bend, to be seen from the last.
void LayRoadCourse(GameObject& course, const Polyline& line, Color color) {
  auto& keeper = course.Add<CheckPointKeeper>();
  float last = 0;
  // Stops one shortest leg before the end, so that the finish, which is added after the loop,
  // never has a checkpoint crowding it.
  for (float along = 0; along < line.Length() - kShortestLeg; along += 5) {
    // Looks 25 m back from the current place, so a bend counts only once the road has left it and
    // the checkpoint stands clear of the corner.
    const bool bent = Angle(line.DirectionAt(last), line.DirectionAt(along - 25)) > kBendAngle;
    // A straight road of 300 m gets checkpoints at 130 m and at its end. After a turn of more than
    // 50 degrees, 45 m from the last one is enough.
    if (along - last < (bent ? kShortestLeg : kLongestLeg)) continue;
    keeper.checkpoints.push_back(AddPoint(course, "Checkpoint", PoseOn(line, last = along)));
  }
  keeper.checkpoints.push_back(AddPoint(course, "Checkpoint", PoseOn(line, line.Length())));
  AddChevrons(course, line, color);
  AddCrowds(course, PoseOn(line, 0), PoseOn(line, line.Length()), 12, 4.5f);
}

void LayGroundCourse(GameObject& course, const Challenge& challenge, Color color) {
  auto& keeper = course.Add<CheckPointKeeper>();
  const std::vector<Vec3>& points = challenge.points;
  // With no points there is no route to lay: the start is the only checkpoint, and there are no
  // arrows or crowds.
  if (points.empty()) {
    keeper.checkpoints = {AddPoint(course, "Start", challenge.start)};
    return;
  }
  Polyline line({challenge.start.position});
  MapPose arrival;
  for (int leg = 0; leg < std::ssize(points); ++leg) {
    // The line begins with the start and gains a point on each leg, so its last point is where
    // this leg begins. It is copied because Append may move the points.
    const Vec3 from = line.Points().back();
    arrival = MapPose::Facing(points[leg], points[leg] - from);
    // A little past halfway: 58 m into a leg of 100 m.
    const MapPose middle{Lerp(from, points[leg], 0.58f), arrival.yaw};
    // Legs count from 0, the one that leaves the start. A listed leg gets a bridge, 1.4 m high at
    // level 0 and 2 m at level 2; the others get a gate if the challenge has a gap.
    if (std::ranges::count(challenge.bridges, leg)) {
      AddBridge(course, middle, challenge.gap, 1.4f + 0.3f * static_cast<float>(challenge.level));
    } else if (challenge.gap > 0) {
      AddGate(course, middle, challenge.gap);
    }
    // A checkpoint faces the next, as a bus that returns to it should.
    const bool last = leg + 1 == std::ssize(points);
    keeper.checkpoints.push_back(
        AddPoint(course, "Checkpoint",
                 last ? arrival : MapPose::Facing(points[leg], points[leg + 1] - points[leg])));
    line.Append(points[leg]);
  }
  AddChevrons(course, line, color);
  AddCrowds(course, challenge.start, arrival, 9, 9);
}

void BuildCourse(GameObject& course, const Challenge& challenge) {
  const Color color = KindOf(challenge.record.eventType).color;
  // Passing places make it a road course, which is driven from the marker. Boxes belong to open
  // ground only, so this branch returns before they are laid.
  if (!challenge.through.empty()) {
    return LayRoadCourse(course, RoadThrough(challenge.marker, challenge.through), color);
  }
  LayGroundCourse(course, challenge, color);
  for (const Vec3& box : challenge.boxes) AddSmashBox(course, box, false);
  for (const Vec3& box : challenge.penalties) AddSmashBox(course, box, true);
}

// The tag and trigger differ by kind: a jump fires at the lip of its ramp, a camera under its
// gantry, and the rest in a marked bay where the event is started.
void BuildStarter(GameObject& root, const Challenge& challenge) {
  const std::string& type = challenge.record.eventType;
  GameObject& marker = AddPoint(root, challenge.name.c_str(), challenge.marker);
  marker.Add<EventProperties>(challenge.record);
  marker.Add<EventIconSpawner>().iconNameToSpawn = type;
  if (type == "JumpX") {
    marker.tag = "jumpx";
    // Spans the last metre and a half before the lip, from half a metre below its height to 2.5 m
    // above, so it is met by a bus that climbs the ramp.
    marker.Add<BoxCollider>(Vec3(8, 3, 1), Vec3(0, challenge.rampHeight + 1, -1)).SetTrigger();
    AddRamp(marker, challenge.rampHeight);
    // Gives one pad more than the level, 14 m apart and leading up to the ramp: level 0 has one at
    // 45 m, level 1 also one at 59 m.
    for (float z = -45; z > -46 - 14 * static_cast<float>(challenge.level); z -= 14) {
      AddBoostPad(root, challenge.marker.Moved(0, z));
    }
  } else if (type == "SpeedCamera") {
    marker.tag = "speedCamera";
    marker.Add<SpeedCameraKeeper>().requiredSpeed = challenge.kmh;
    marker.Add<BoxCollider>(Vec3(7, 5, 2), Vec3(-1.5f, 2.5f, 0)).SetTrigger();
    AddCameraGantry(marker);
    // A second trigger 120 m up the road, reached well before the camera itself.
    GameObject& approach = marker.AddChild("Approach", {-1.5f, 0, -120});
    approach.tag = "eventInfoTrigger";
    approach.Add<BoxCollider>(Vec3(7, 20, 2)).SetTrigger();
  } else {
    marker.tag = "event";
    // A metre narrower than the painted bay on each side, so a bus that only clips the edge
    // doesn't set it off.
    marker.Add<BoxCollider>(Vec3(kStartBay.x - 2, 4, kStartBay.y), kUp * 2.f).SetTrigger();
    AddBayMarking(marker, kStartBay, KindOf(type).color, "START");
  }
}

void BuildIcon(GameObject& root, const Kind& kind) {
  Text3D& label = *BuildFloatingIcon(root, kind.symbol, kind.color).label;
  if (kind.folder) return;
  // A camera or a ramp has no offer panel, so its icon says what it asks and pays.
  root.SetLocalPosition(kUp * 5.f);
  auto& keeper = root.Add<EventIconKeeper>();
  keeper.eventNameLabel = label;
  // Lowered before each use, so the two lines hang at -3.25 and -4.4.
  float y = -2.1f;
  for (Ref<Text3D>* line : {&keeper.eventPurposeLabel, &keeper.eventCashLabel}) {
    *line = label.Owner().Parent()->AddChild("Line", kUp * (y -= 1.15f)).Add<Text3D>();
    (*line)->outlined = true;
    (*line)->minDistance = label.minDistance;
  }
  // Has to follow the loop, which creates the label and stores it in the keeper.
  keeper.eventCashLabel->color = Rgb(0x54dd86);
}

void BuildOnlineCourse(GameObject& course, const std::string& type, int level,
                       const std::vector<MapPose>& road) {
  // The road's own first pose is the start, and RoadThrough skips the zero-length step to it.
  const Polyline line = RoadThrough(road.front(), road);
  LayRoadCourse(course, line, Rgb(0x18b8c8));
  // The time is the drive at the slowest bus's pace, rounded up to 10 s, plus 20 s: 2000 m takes
  // 222 s, which gives 230 and then 250. Level 1 pays 8000 and, for drift, asks for 100 points.
  course.Add<EventPropertiesOnline>(
      EventRecord{.eventType = type,
                  .eventNo = "Online" + std::to_string(level),
                  .eventName = type,
                  .cashReward = 4000 * (level + 1),
                  .time = std::ceil(line.Length() / kOnlinePace / 10) * 10 + 20,
                  .requiredPointsToComplete = type == "DriftExtreme" ? 50 * (level + 1) : 0,
                  .driftCheckpointMode = type != "TimeTrial"});

  // LayRoadCourse has added the keeper, so it must run before this.
  CheckPointKeeper& keeper = *course.Get<CheckPointKeeper>();
  keeper.SpawnOnline = course.AddChild("SpawnOnline");
  // The back row stands clear of the front row's chase cameras, which hang up to about 22 m
  // behind their buses.
  constexpr float kRowGap = 30;
  // A grid of two by two, with the first slot on the road's start and the others 4 m to the left,
  // 30 m behind, or both.
  for (const Vec2& slot : {Vec2(0, 0), Vec2(-4, 0), Vec2(0, -kRowGap), Vec2(-4, -kRowGap)}) {
    AddPoint(*keeper.SpawnOnline, "Slot", road.front().Moved(slot.x, slot.y));
  }
  keeper._path = course.AddChild("Path").Add<SplinePath>();
  keeper._path->SetLine(line, false);
  GameObject& cart = keeper._path->Owner().AddChild("Cart");
  cart.Add<PathCart>().m_Path = keeper._path;
  cart.Get<PathCart>()->m_UpdateMethod = PathCart::UpdateMethod::PhysicsStep;
  // Switched off once it is set up, so the cart stays still until something activates it.
  cart.SetActive(false);
}

void RegisterOnline(const char* type, const char* folder,
                    const std::vector<std::vector<MapPose>>& roads) {
  // The list holds three courses to a level: index 4 becomes level 1, course 1, at
  // EventsOnline/1/TimeTrials/1_TimeTrial.
  for (int i = 0; i < std::ssize(roads); ++i) {
    RegisterTemplate(fmt::format("EventsOnline/{}/{}/{}_{}", i / 3, folder, i % 3, type),
                     [type, i, &road = roads[i]](GameObject& root) {
                       BuildOnlineCourse(root, type, i / 3, road);
                     });
  }
}

}  // namespace

void RegisterChallenges() {
  RegisterChallengeProps();
  for (const Kind& kind : kKinds) {
    RegisterTemplate(std::string("Events/Icons/") + kind.type,
                     [&kind](GameObject& root) { BuildIcon(root, kind); });
    RegisterTemplate(std::string("Events/") + kind.mapIcon, [&kind](GameObject& root) {
      BuildMapIcon(root, kind.symbol, kind.color);
      root.Add<SetRotationCursor>();
    });
  }
  // The book is read here at the latest, so a mistake in its file shows at registration and not
  // when a course is first loaded.
  const ChallengeBook& book = GetChallengeBook();
  for (const Challenge& challenge : book.challenges) {
    const EventRecord& event = challenge.record;
    RegisterTemplate(fmt::format("Events/EventStarters/{}/{}/{}", challenge.level, event.eventType,
                                 event.eventNo),
                     [&challenge](GameObject& root) { BuildStarter(root, challenge); });
    // Jumps and cameras have no folder and so get a starter but no course.
    if (const char* folder = KindOf(event.eventType).folder) {
      RegisterTemplate(fmt::format("Events/{}/{}/{}_{}", challenge.level, folder, event.eventNo,
                                   event.eventType),
                       [&challenge](GameObject& root) { BuildCourse(root, challenge); });
    }
  }
  // Time trials and drifts share the same roads, each under its own folder, while drag races run
  // on the straights.
  RegisterOnline("TimeTrial", "TimeTrials", book.onlineRoads);
  RegisterOnline("DriftExtreme", "DriftExtremes", book.onlineRoads);
  RegisterOnline("DragRace", "DragRace", book.onlineStraights);
}

}  // namespace coachline
