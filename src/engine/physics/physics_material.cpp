/*
 * Interns materials by name in a map, whose nodes never move.
 */
#include "engine/physics/physics_material.h"

#include <map>

namespace coachline {

const PhysicsMaterial* PhysicsMaterial::Shared(const PhysicsMaterial& first) {
  static std::map<std::string, PhysicsMaterial> materials;
  // A known name keeps its earlier values, ignoring `first`.
  return &materials.try_emplace(first.name, first).first->second;
}

}  // namespace coachline
