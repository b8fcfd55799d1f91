#pragma once

#include "content/map/world_map.h"
#include "engine/render/fwd.h"

namespace coachline {

/// The whole map from above, north up, without lettering. It covers `kMapHalfSize` metres each way
/// from the middle.
TexturePtr MapPicture();
/// Where a world point lies in the picture: 0..1 from its top left corner.
Vec2 MapPictureUv(Vec3 point);

/// The barriers of a road lock, each on the centre line and facing into the closed road.
struct LockGate {
  MapPose pose;
  float halfWidth = 0;
};
std::vector<LockGate> GatesOfLock(const WorldMap& map, int lock);

}  // namespace coachline
