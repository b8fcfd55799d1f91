#pragma once

// The pieces of a bus that are only there to be seen, and its doors.

#include "content/models/bus/bus_plan.h"

namespace coachline {

class BusDoorSystem;

/// Panels, stripes, glass and wheel arches.
void DrawBody(const BusPlan& plan, BusPiece& piece);
/// Bumpers, lamps, grille, bonnet, mirrors and what rides on the roof.
void DrawFittings(const BusPlan& plan, BusPiece& piece);
/// Lining, floors, steps and seats. Returns the top of each cushion of the lower deck.
std::vector<Vec3> DrawSaloon(const BusPlan& plan, BusPiece& piece);
/// The passengers' doors and the hold's hatches.
void BuildDoors(const BusPlan& plan, GameObject& chassis, BusDoorSystem& system);
/// The bare outline, which casts the shadow.
MeshPtr ShadowShape(const BusPlan& plan);

/// The middle of the right-hand mirror's glass.
Vec3 MirrorPosition(const BusPlan& plan);
inline constexpr Vec2 kMirrorGlass{0.2f, 0.38f};
inline constexpr float kMirrorTurn = 24;  // degrees towards the driver
/// The right-hand head lamp's lens.
Vec3 HeadLampPosition(const BusPlan& plan);

}  // namespace coachline
