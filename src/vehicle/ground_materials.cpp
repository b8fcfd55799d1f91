/*
 * Each function returns the address of its own static object, so repeated calls give the same
 * pointer.
 */
#include "vehicle/ground_materials.h"

namespace coachline {

const PhysicsMaterial* DirtRoadMaterial() {
  static const PhysicsMaterial kMaterial{"DirtRoad"};
  return &kMaterial;
}

const PhysicsMaterial* TerrainMaterial() {
  static const PhysicsMaterial kMaterial{"Terrain"};
  return &kMaterial;
}

}  // namespace coachline
