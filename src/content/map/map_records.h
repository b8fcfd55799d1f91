#pragma once

#include <string>
#include <vector>

#include "content/map/map_pose.h"
#include "engine/navigation/polyline.h"

namespace coachline {

inline constexpr int kNone = -1;
inline constexpr float kKerbHeight = 0.14f;  // m; pavements and platforms lie this far above roads
inline constexpr float kPavementWidth = 4;   // m

enum class RoadKind { Street, Country, Highway, Dirt };
enum class Region { City, Port, Airport, Offroad };
enum class DistrictKind { City, Port, Airport, Dunes, Camp, Village, Resort, Campus };

/// The cross-section of a kind of road, in metres from its centre line. Traffic keeps right.
struct RoadProfile {
  float halfWidth;
  float lane;       ///< The middle of the outer lane.
  float innerLane;  ///< The same as `lane` where there is only one.
  float bend;       ///< How far before a corner the road may begin to turn.
};
const RoadProfile& ProfileOf(RoadKind kind);
const char* NameOf(Region region);

/// One driving direction of a road.
struct Way {
  Way Opposite() const { return {road, !forward}; }
  /// Numbers the ways from 0 to twice the number of roads.
  size_t Index() const { return static_cast<size_t>(road) * 2 + (forward ? 0 : 1); }
  bool operator==(const Way&) const = default;

  int road = kNone;
  bool forward = true;  ///< From the road's `from` junction to its `to`.
};

/// A two-way road between two junctions.
struct Road {
  std::string name;
  RoadKind kind = RoadKind::Street;
  int from = kNone;
  int to = kNone;
  std::vector<Vec2> via;  ///< Corners, which are rounded off.
  int lock = kNone;       ///< The road lock that closes it below career level `lock` + 1.
  int yard = kNone;       ///< The yard that it leads into.

  Polyline centre;           ///< From the mouth of one junction to the mouth of the other.
  std::vector<bool> bridge;  ///< For each point of `centre`.
};

/// Where a road leaves a junction.
struct Arm {
  Way out;
  MapPose mouth;  ///< On the centre line, facing away from the junction.
  float halfWidth = 0;
  Polyline corner;  ///< The junction's edge from this arm's right side to the next arm's left.
};

/// A level meeting of roads. A yard's gate is a junction with one arm.
struct Junction {
  std::string name;
  Vec3 position{0};
  bool lights = false;
  std::vector<Arm> arms;  ///< Clockwise.
};

/// A paved dead end with a one-way loop: up its right side, round the far end and back.
struct Yard {
  Plot Paved() const { return {gate.Moved(0, length / 2), {halfWidth * 2, length}}; }
  /// The paving with the platforms and buildings around it.
  Plot Premises() const {
    return {gate.Moved(0, length / 2 + 12), {halfWidth * 2 + 24, length + 32}};
  }

  int road = kNone;
  MapPose gate;  ///< The middle of its near edge, facing in.
  float halfWidth = 0;
  float length = 0;
  float lane = 0;    ///< Metres from the middle to each side of the loop.
  Polyline inbound;  ///< From the gate to just before the far end.
  Polyline outbound;
};

/// A bus station. Every pose lies on the road surface, and buses have the platform on their right.
struct Station {
  std::string name;
  int yard = kNone;
  MapPose freeStart;     ///< Where a free drive begins, on the road outside.
  MapPose garageStart;   ///< Just behind the stop zone, facing it.
  MapPose stopZone;      ///< The middle of a bus that boards.
  MapPose departure;     ///< Where a boarded bus sets off.
  MapPose parking;       ///< The middle of a bus that has arrived.
  Plot platform;         ///< Beside the stop zone, at kerb height.
  Plot arrivalPlatform;  ///< Beside the parking spot.
};

struct FuelStation {
  std::string name;
  int yard = kNone;
  Plot pumps;  ///< Where a bus stands to refuel.
};

/// A toll plaza across a two-lane road, with a booth on the centre line.
struct Toll {
  std::string name;
  int price = 0;
  bool diamonds = false;
  int station = kNone;  ///< The station whose own road it stands on, if any.
  MapPose centre;
  /// One for each direction: the middle of the lane at its barrier, facing the way it is driven.
  std::vector<MapPose> gates;
  float gateWidth = 0;  ///< Of each lane's opening, between the booth and the verge.
};

/// Level open ground for challenges, next to a road.
struct OpenGround {
  std::string name;
  Plot plot;
  bool dirt = false;
};

/// A stretch of land with a character of its own.
struct District {
  std::string name;
  DistrictKind kind = DistrictKind::City;
  Region region = Region::City;
  Plot plot;
  bool level = false;  ///< The land is levelled to the plot's height.
};

/// A closed tour of the roads that traffic follows.
struct Lane {
  std::vector<Way> ways;
  bool highway = false;
  bool inner = false;      ///< Keeps to the highway's inner lane.
  int busStation = kNone;  ///< A lane for buses, which call at this station.
};

}  // namespace coachline
