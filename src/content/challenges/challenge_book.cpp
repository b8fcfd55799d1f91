/*
 * Reads events.json into one ChallengeBook on first use and hands out the same book from then on.
 * ReadBook walks the lines and their levels, and ReadLevel turns each level into a Challenge whose
 * places are already world poses. A line that names an open ground has its coordinates measured
 * from that ground's centre, while other places are snapped to the road lanes. RoadThrough later
 * joins such lane poses into a line to drive.
 */
#include "content/challenges/challenge_book.h"

#include <map>

#include "content/map/world_map.h"
#include "engine/base/json.h"

namespace coachline {
namespace {

// The keys are also the list of valid kinds: ReadLevel refuses a line whose kind isn't here.
const std::map<std::string, std::string> kEventNames = {
    {"TimeTrial", "TIME TRIAL"}, {"Parkour", "PARKOUR"}, {"StreetShow", "SMASH-X"},
    {"DriftExtreme", "DRIFT-X"}, {"JumpX", "JUMP-X"},    {"SpeedCamera", "SpeedCamera"}};

/// [x, z, yaw]: on an open ground if there is one, else on the nearest lane that runs that way.
MapPose ReadPose(const JsonNode& node, const OpenGround* ground) {
  // The three numbers arrive as a Vec3, so y holds the map's z and z holds the yaw: [10, 20, 90]
  // means x 10, z 20, facing 90 degrees.
  const Vec3 value = node.Vector3();
  if (ground) return ground->plot.centre.Moved(value.x, value.y, value.z);
  const MapPose rough{{value.x, 0, value.y}, value.z};
  // The pose returned is the lane's own. The yaw in the file only helps to choose the lane, so it
  // needn't be exact.
  return GetWorldMap().PoseAt(GetWorldMap().NearestLane(rough.position, rough.Forward()));
}

std::vector<MapPose> ReadRoad(const std::vector<JsonNode>& nodes) {
  std::vector<MapPose> poses;
  for (const JsonNode& node : nodes) poses.push_back(ReadPose(node, nullptr));
  return poses;
}

/// Rows of [x, z, to x, to z, count].
std::vector<Vec3> ReadRows(const std::vector<JsonNode>& rows, const MapPose& origin) {
  std::vector<Vec3> places;
  for (const JsonNode& row : rows) {
    const std::vector<JsonNode> values = row.Items();
    if (values.size() != 5) row.Fail("expected [x, z, to x, to z, count]");
    const Vec3 from = origin.At(values[0].Float(), values[1].Float());
    const Vec3 to = origin.At(values[2].Float(), values[3].Float());
    const float count = values[4].Float();
    // Both ends are included: a count of 5 gives shares 0, 0.25, 0.5, 0.75 and 1. A count of 1
    // would divide zero by zero without the max, and gives just the first end.
    for (float i = 0; i < count; ++i)
      places.push_back(Lerp(from, to, i / std::max(count - 1, 1.f)));
  }
  return places;
}

Challenge ReadLevel(const JsonNode& line, const JsonNode& level) {
  const OpenGround* ground =
      line.Has("ground") ? &GetWorldMap().GroundNamed(line["ground"].Text()) : nullptr;
  Challenge challenge;
  challenge.name = line["name"].Text();
  challenge.marker = ReadPose(line["marker"], ground);
  challenge.start = level.Has("start") ? ReadPose(level["start"], ground) : challenge.marker;
  challenge.through = ReadRoad(level.Items("through"));
  // Points and boxes are measured from the ground's centre, so they are read only for a line that
  // has a ground.
  if (ground) {
    const MapPose& origin = ground->plot.centre;
    for (const JsonNode& point : level.Items("points")) {
      challenge.points.push_back(origin.At(point.Vector2().x, point.Vector2().y));
    }
    challenge.boxes = ReadRows(level.Items("boxes"), origin);
    challenge.penalties = ReadRows(level.Items("penalties"), origin);
  }
  for (const JsonNode& leg : level.Items("bridges")) challenge.bridges.push_back(leg.Int());
  challenge.gap = level.Float("gap", 0);
  challenge.rampHeight = level.Float("height", 0);
  challenge.kmh = level.Float("kmh", 0);

  EventRecord& record = challenge.record;
  record.eventType = line["kind"].Text();
  // Checked before the lookup below, where at would throw an error that doesn't point to the line
  // in the file.
  if (!kEventNames.contains(record.eventType)) line["kind"].Fail("is no kind of challenge");
  record.eventName = kEventNames.at(record.eventType);
  record.cashReward = level["reward"].Int();
  record.time = level.Float("time", 0);
  record.lap = level.Int("laps", 0);
  record.requiredPointsToComplete = level.Int("target", 0);
  record.requiredMeter = level.Float("metres", 0);
  record.driftCheckpointMode = record.eventType == "DriftExtreme" && !challenge.points.empty();
  return challenge;
}

ChallengeBook ReadBook() {
  const JsonNode file = JsonNode::LoadAsset("events.json");
  ChallengeBook book;
  std::map<std::string, int> linesOfKind;
  for (const JsonNode& line : file["lines"].Items()) {
    // Counts the lines of one kind from 0, whatever stands between them, and all levels of a line
    // share the number. It becomes part of the template paths, so reordering lines of a kind
    // changes which challenge a path leads to.
    const int number = linesOfKind[line["kind"].Text()]++;
    int level = 0;
    for (const JsonNode& entry : line["levels"].Items()) {
      Challenge& challenge = book.challenges.emplace_back(ReadLevel(line, entry));
      challenge.level = level++;
      challenge.record.eventNo = std::to_string(number);
    }
  }
  for (const JsonNode& road : file["onlineRoads"].Items())
    book.onlineRoads.push_back(ReadRoad(road.Items()));
  for (const JsonNode& road : file["onlineStraights"].Items())
    book.onlineStraights.push_back(ReadRoad(road.Items()));
  return book;
}

}  // namespace

const ChallengeBook& GetChallengeBook() {
  // Built on the first call and never moved or changed afterwards, so references to its challenges
  // and roads stay valid for the registered builders.
  static const ChallengeBook kBook = ReadBook();
  return kBook;
}

Polyline RoadThrough(const MapPose& from, const std::vector<MapPose>& through) {
  Polyline line;
  const MapPose* last = &from;
  for (const MapPose& next : through) {
    // A place within a metre of the last adds no path. This lets a caller pass a road's first pose
    // both as the start and in the list, as the online courses do.
    if (Distance(last->position, next.position) > 1)
      line.Append(GetWorldMap().RoadPath(*last, next));
    last = &next;
  }
  return line;
}

}  // namespace coachline
