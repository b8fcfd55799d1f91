#pragma once

#include "content/map/map_pose.h"
#include "engine/base/color.h"
#include "engine/navigation/polyline.h"
#include "engine/scene/ref.h"

// The things that courses are made of, in world coordinates under a course's root.
namespace coachline {

/// Arrows on the ground along a line.
void AddChevrons(GameObject& course, const Polyline& line, Color color);
/// A bridge with a slope at each end.
void AddBridge(GameObject& course, const MapPose& middle, float width, float height);
/// Two stacks of containers with a way between them.
void AddGate(GameObject& course, const MapPose& middle, float gap);
/// A take-off ramp that ends at `parent`'s origin.
void AddRamp(GameObject& parent, float height);
void AddSmashBox(GameObject& course, Vec3 ground, bool penalty);
/// A camera on a gantry over the road at `parent`'s origin.
void AddCameraGantry(GameObject& parent);
/// A pad that pushes a bus along while it is on it.
void AddBoostPad(GameObject& course, const MapPose& middle);

/// The checkpoint markers, debris, effects and sounds that the rules load by path.
void RegisterChallengeProps();

}  // namespace coachline
