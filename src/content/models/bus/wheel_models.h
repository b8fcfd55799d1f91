#pragma once

#include "engine/render/fwd.h"
#include "engine/scene/ref.h"

namespace coachline {

/// A wheel's holder is scaled by this times the wheel's radius, which makes a tyre fit it.
inline constexpr float kHolderScale = 2.7f;

/// An empty wheel with its brake: the disc is child 0 and the caliper child 1.
GameObject& AddWheelHolder(GameObject& parent, float radius);
/// The faces of all the rims.
TexturePtr RimSheet();
/// "Wheels/": rims, tyres and the flat stand-ins for far rims. Rims and tyres look the same from
/// both sides.
void RegisterWheels();

}  // namespace coachline
