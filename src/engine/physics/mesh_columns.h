#pragma once

// A faster way into a triangle mesh for rays that run up or down it. Private to this folder.

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace coachline {

/// The leaves of a mesh's Bullet tree filed by the columns of the mesh's own x and z that their
/// boxes stand over. A ray up or down the mesh then visits the leaves of its column alone, in the
/// order that Bullet's walk of the whole tree would, and puts each to the same tests, so it finds
/// the same first triangle with the same arithmetic.
class MeshColumns {
 public:
  /// Null for a mesh whose tree is not quantized.
  static std::unique_ptr<MeshColumns> Of(const btBvhTriangleMeshShape& mesh);

  /// As `btCollisionWorld::rayTestSingle` into this mesh; false, with `result` untouched, for a
  /// ray that crosses too many columns, which is then left to Bullet.
  bool RayTest(const btTransform& from, const btTransform& to, const btCollisionObject& object,
               const btTransform& pose, btCollisionWorld::RayResultCallback& result) const;

 private:
  MeshColumns(btOptimizedBvh& bvh, const btStridingMeshInterface& triangles)
      : bvh(bvh), triangles(triangles) {}

  btOptimizedBvh& bvh;  // its quantizing is const in all but name
  const btStridingMeshInterface& triangles;
  int count = 0;               // of the tree's nodes that the walk runs over
  int shiftX = 0, shiftZ = 0;  // of a quantized coordinate, to its column
  int columnsX = 0, columnsZ = 0;

  static constexpr int kBlockColumns = 16;  // a side of the squares that are filed together
  // A square of columns, filed only once a ray has met it: a mesh's columns then cost little
  // beside its tree, and only where something rides it. Its leaves are the tree's own nodes by
  // number, ascending within a column.
  struct Block {
    bool made = false;
    std::vector<std::uint32_t> firstLeaf;  // of each column in `leaves`, and one past the last
    std::vector<std::uint32_t> leaves;
  };

  static int InBlock(int x, int z) { return x % kBlockColumns * kBlockColumns + z % kBlockColumns; }
  const Block& BlockAt(int x, int z) const;

  template <class Visit>
  void ForEachLeaf(int lowX, int highX, int lowZ, int highZ, Visit&& visit) const;

  int blocksZ = 0;
  mutable std::vector<Block> blocks;
};

/// As `btCollisionWorld::rayTestSingle` into a terrain: the same ray in the terrain's axes, through
/// the terrain's own ray walk, with the same report of a hit, less the general set-up round it.
void RayTestTerrain(const btHeightfieldTerrainShape& terrain, const btTransform& from,
                    const btTransform& to, const btCollisionObject& object, const btTransform& pose,
                    btCollisionWorld::RayResultCallback& result);

}  // namespace coachline
