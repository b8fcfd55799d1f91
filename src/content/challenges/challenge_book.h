#pragma once

#include <string>
#include <vector>

#include "content/map/map_pose.h"
#include "engine/navigation/polyline.h"
#include "world/event_properties.h"

namespace coachline {

/// One level of one line of challenges, with everything placed in the world.
struct Challenge {
  std::string name;
  int level = 0;
  EventRecord record;
  MapPose marker;
  MapPose start;                 // where the bus begins, if not at the marker
  std::vector<MapPose> through;  // a road course passes these, on the lanes that face their way
  std::vector<Vec3> points;      // a course on open ground: its checkpoints
  std::vector<int> bridges;      // parkour: the legs that cross a bridge; the others pass a gate
  float gap = 0;                 // m; their width
  std::vector<Vec3> boxes, penalties;
  float rampHeight = 0;  // m
  float kmh = 0;         // a camera's limit
};

/// The contents of assets/events.json; docs/challenges.md describes the file.
struct ChallengeBook {
  std::vector<Challenge> challenges;
  std::vector<std::vector<MapPose>> onlineRoads, onlineStraights;  // three courses to a level
};

const ChallengeBook& GetChallengeBook();

/// The drive in lane from one place through the others.
Polyline RoadThrough(const MapPose& from, const std::vector<MapPose>& through);

}  // namespace coachline
