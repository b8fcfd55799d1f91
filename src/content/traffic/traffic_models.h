#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh_builder.h"

namespace coachline {

/// A kind of traffic vehicle. Its origin is on the ground under its middle; lengths are metres.
struct TrafficModel {
  const char* name;
  Vec3 size;
  float wheelRadius;
  float wheelbase;
  float lampHeight;
  int mass;  ///< kg
  std::vector<Color> paints;
  void (*drawBody)(MeshBuilder& b, Vec3 size, Color paint);
};

std::span<const TrafficModel> TrafficCarModels();
const TrafficModel& TrafficBusModel();

MeshPtr BuildTrafficBody(const TrafficModel& model, Color paint);
/// Both wheels of an axle, about its middle.
MeshPtr BuildTrafficAxle(const TrafficModel& model);
/// The glow of the lamps and the head lights' pool on the road, for an additive soft dot.
MeshPtr BuildTrafficGlow(const TrafficModel& model);

}  // namespace coachline
