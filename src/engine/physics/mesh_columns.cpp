/*
 * Finds where short rays hit a triangle mesh by looking in a grid of columns over x and z, in
 * place of a walk through Bullet's tree from its root. `MeshColumns::Of` lays out the grid from
 * the mesh's quantized tree, and `BlockAt` files the tree's leaves into a square of columns when a
 * ray first needs it. `RayTest` has `ForEachLeaf` bring the leaves of the columns it crosses,
 * repeats Bullet's box tests on them and sends the triangles left to `Report`. Terrains go through
 * Bullet's own raycast with the same `Report`.
 */
#include "engine/physics/mesh_columns.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>

namespace coachline {
namespace {

constexpr float kColumnMetres = 4;  // about the size of a road's triangles
constexpr int kMostColumnsPerAxis = 512;
constexpr int kMostColumnsCrossed = 4;  // beyond which Bullet's own walk is as quick

/// Bullet's report of a triangle's hit to the ray's result, for a mesh at `pose`.
struct Report : btTriangleRaycastCallback {
  // Passes on the result's flags, so that options such as back-face culling still hold. The
  // result, object and pose are kept by reference and must outlive this.
  Report(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result,
         const btCollisionObject& object, const btTransform& pose)
      : btTriangleRaycastCallback(from, to, result.m_flags),
        result(result),
        object(object),
        pose(pose) {}

  btScalar reportHit(const btVector3& hitNormalLocal, btScalar hitFraction, int partId,
                     int triangleIndex) override {
    btCollisionWorld::LocalShapeInfo shapeInfo;
    shapeInfo.m_shapePart = partId;
    shapeInfo.m_triangleIndex = triangleIndex;
    const btVector3 hitNormalWorld = pose.getBasis() * hitNormalLocal;
    btCollisionWorld::LocalRayResult hit(&object, &shapeInfo, hitNormalWorld, hitFraction);
    // `true` says that the normal is already in world axes. The fraction returned becomes the
    // callback's new limit, so triangles farther along the ray are dropped from then on.
    return result.addSingleResult(hit, true);
  }

  btCollisionWorld::RayResultCallback& result;
  const btCollisionObject& object;
  const btTransform& pose;
};

/// The triangle of one leaf, read as Bullet's walk reads it.
void ProcessLeaf(const btStridingMeshInterface& triangles, int part, int index,
                 btTriangleCallback& callback) {
  const unsigned char* vertexBase = nullptr;
  int vertexCount = 0;
  PHY_ScalarType vertexType = PHY_FLOAT;
  int vertexStride = 0;
  const unsigned char* indexBase = nullptr;
  int indexStride = 0;
  int faceCount = 0;
  PHY_ScalarType indexType = PHY_INTEGER;
  triangles.getLockedReadOnlyVertexIndexBase(&vertexBase, vertexCount, vertexType, vertexStride,
                                             &indexBase, indexStride, faceCount, indexType, part);
  // The first of the triangle's three indices. For a `MeshCollider` the stride is 12 bytes, so
  // triangle 5 starts at byte 60.
  const unsigned char* corners = indexBase + static_cast<ptrdiff_t>(index) * indexStride;
  const btVector3& scaling = triangles.getScaling();
  btVector3 triangle[3];
  for (int j = 2; j >= 0; --j) {
    int corner = 0;
    switch (indexType) {
      case PHY_SHORT:
        corner = reinterpret_cast<const unsigned short*>(corners)[j];
        break;
      case PHY_UCHAR:
        corner = corners[j];
        break;
      default:
        // Other index types are read as 32 bits wide, which is what `MeshCollider` supplies.
        corner = static_cast<int>(reinterpret_cast<const unsigned int*>(corners)[j]);
    }
    const unsigned char* at = vertexBase + static_cast<ptrdiff_t>(corner) * vertexStride;
    if (vertexType == PHY_FLOAT) {
      const auto* position = reinterpret_cast<const float*>(at);
      triangle[j] = btVector3(position[0] * scaling.getX(), position[1] * scaling.getY(),
                              position[2] * scaling.getZ());
    } else {
      const auto* position = reinterpret_cast<const double*>(at);
      triangle[j] = btVector3(static_cast<btScalar>(position[0]) * scaling.getX(),
                              static_cast<btScalar>(position[1]) * scaling.getY(),
                              static_cast<btScalar>(position[2]) * scaling.getZ());
    }
  }
  callback.processTriangle(triangle, part, index);
  // Pairs with the lock above, and comes after the callback has finished with the triangle.
  triangles.unLockReadOnlyVertexBase(part);
}

/// The shift that makes columns of about `kColumnMetres` of `quantum` metres.
int ShiftFor(float quantum) {
  // The inner limit avoids dividing by zero for a mesh with no extent on this axis; the outer one
  // keeps the logarithm from going negative.
  const float perColumn = std::max(kColumnMetres / std::max(quantum, 1e-9f), 1.0f);
  // A column is 2^shift quanta wide. A quantum of 0.01 m gives 400 to a column, whose log2 of 8.6
  // is cut to 8: 256 columns of 2.56 m. For a quantum of 1 m the shift starts at 2, and the loop
  // raises it to 7 to come down to 512 columns.
  int shift = std::min(15, static_cast<int>(std::log2(perColumn)));
  while ((0xffff >> shift) + 1 > kMostColumnsPerAxis) ++shift;
  return shift;
}

}  // namespace

std::unique_ptr<MeshColumns> MeshColumns::Of(const btBvhTriangleMeshShape& mesh) {
  // Bullet's getter for the tree is not const; nothing is changed through it here.
  auto& shape = const_cast<btBvhTriangleMeshShape&>(mesh);
  btOptimizedBvh* tree = shape.getOptimizedBvh();
  // The columns are made from quantized boxes, so a mesh without them gets null and the caller
  // must do without columns.
  if (!tree || !tree->isQuantized()) return nullptr;
  btOptimizedBvh& bvh = *tree;
  const QuantizedNodeArray& nodes = bvh.getQuantizedNodeArray();
  if (nodes.size() == 0) return nullptr;
  // The walk runs over the root's subtree, which the root's escape counts.
  const int count = nodes[0].isLeafNode() ? 1 : nodes[0].getEscapeIndex();
  std::unique_ptr<MeshColumns> columns(new MeshColumns(bvh, *mesh.getMeshInterface()));
  const unsigned short zero[3] = {0, 0, 0}, one[3] = {1, 1, 1};
  // Metres in one quantized step on each axis, found as the distance between the points 0 and 1.
  const btVector3 quantum = bvh.unQuantize(one) - bvh.unQuantize(zero);
  columns->shiftX = ShiftFor(quantum.x());
  columns->shiftZ = ShiftFor(quantum.z());
  columns->columnsX = (0xffff >> columns->shiftX) + 1;
  columns->columnsZ = (0xffff >> columns->shiftZ) + 1;
  columns->count = count;
  // Rounded up, so that columns left over at the far edge still have a block.
  columns->blocksZ = (columns->columnsZ + kBlockColumns - 1) / kBlockColumns;
  // Only the places are made here; `BlockAt` fills a block when it is first asked for.
  columns->blocks.resize(static_cast<size_t>((columns->columnsX + kBlockColumns - 1) /
                                             kBlockColumns * columns->blocksZ));
  return columns;
}

// Fills the block on its first use, though the method is const and takes no lock, so calls on one
// `MeshColumns` must not overlap in time. A block once made is not changed again, which keeps
// spans into it valid.
const MeshColumns::Block& MeshColumns::BlockAt(int x, int z) const {
  Block& block = blocks[static_cast<size_t>(x / kBlockColumns * blocksZ + z / kBlockColumns)];
  if (block.made) return block;
  block.made = true;
  const int lowX = x / kBlockColumns * kBlockColumns, lowZ = z / kBlockColumns * kBlockColumns;
  const int highX = lowX + kBlockColumns - 1, highZ = lowZ + kBlockColumns - 1;
  const QuantizedNodeArray& nodes = bvh.getQuantizedNodeArray();
  // One entry more than there are columns: the leaves of column c run from `firstLeaf[c]` up to,
  // but not including, `firstLeaf[c + 1]`.
  block.firstLeaf.assign(kBlockColumns * kBlockColumns + 1, 0);
  // Each leaf of the block's columns, in the tree's order: first counted, then filed.
  const auto forEachColumn = [&](const btQuantizedBvhNode& node, auto&& visit) {
    // The leaf's box in column numbers, cut to this block; a leaf reaching beyond it is filed
    // again by the neighbouring block.
    const int fromX = std::max(lowX, node.m_quantizedAabbMin[0] >> shiftX);
    const int toX = std::min(highX, node.m_quantizedAabbMax[0] >> shiftX);
    const int fromZ = std::max(lowZ, node.m_quantizedAabbMin[2] >> shiftZ);
    const int toZ = std::min(highZ, node.m_quantizedAabbMax[2] >> shiftZ);
    for (int x = fromX; x <= toX; ++x) {
      for (int z = fromZ; z <= toZ; ++z) visit(InBlock(x, z));
    }
  };
  // A node's box holds those of the leaves below it, so a subtree clear of the square is passed
  // over whole, by its escape index, as Bullet's own walk passes over it.
  const auto overlaps = [&](const btQuantizedBvhNode& node) {
    return (node.m_quantizedAabbMin[0] >> shiftX) <= highX &&
           (node.m_quantizedAabbMax[0] >> shiftX) >= lowX &&
           (node.m_quantizedAabbMin[2] >> shiftZ) <= highZ &&
           (node.m_quantizedAabbMax[2] >> shiftZ) >= lowZ;
  };
  const auto forEachLeaf = [&](auto&& visit) {
    for (int i = 0; i < count;) {
      const btQuantizedBvhNode& node = nodes[i];
      if (node.isLeafNode()) {
        if (overlaps(node)) visit(i);
        ++i;
      } else {
        // A node's first child follows it directly, so adding 1 goes down into the subtree, while
        // the escape index jumps past it.
        i += overlaps(node) ? 1 : node.getEscapeIndex();
      }
    }
  };
  // Counts go one place to the right, so that the running sum below turns them into starts.
  forEachLeaf(
      [&](int i) { forEachColumn(nodes[i], [&](int column) { ++block.firstLeaf[column + 1]; }); });
  // Counts of 2, 0 and 3 stand as 0, 2, 0, 3 and become 0, 2, 2, 5: the second column is empty and
  // the third starts at 2.
  for (size_t i = 1; i < block.firstLeaf.size(); ++i) block.firstLeaf[i] += block.firstLeaf[i - 1];
  // A copy to move along while filing, so that `firstLeaf` keeps the starts. Both passes must
  // visit the same leaves, or the places counted would not fit.
  std::vector<std::uint32_t> next = block.firstLeaf;
  block.leaves.resize(block.firstLeaf.back());
  forEachLeaf([&](int i) {
    forEachColumn(nodes[i], [&](int column) {
      block.leaves[next[column]++] = static_cast<std::uint32_t>(i);
    });
  });
  return block;
}

// Visits the leaves filed in a rectangle of columns, bounds included, by rising node number.
// Keeping the tree's order matters because each hit shortens the ray for the triangles after it.
template <class Visit>
void MeshColumns::ForEachLeaf(int lowX, int highX, int lowZ, int highZ, Visit&& visit) const {
  const QuantizedNodeArray& nodes = bvh.getQuantizedNodeArray();
  const auto leavesOf = [&](int x, int z) {
    const Block& block = BlockAt(x, z);
    const int column = InBlock(x, z);
    return std::span(block.leaves.data() + block.firstLeaf[column],
                     block.leaves.data() + block.firstLeaf[column + 1]);
  };
  // One column is already in order and free of repeats, so nothing is gathered or sorted.
  if (lowX == highX && lowZ == highZ) {
    for (const std::uint32_t number : leavesOf(lowX, lowZ)) visit(nodes[static_cast<int>(number)]);
    return;
  }
  // A leaf that spans several of the columns is filed in each; the walk meets it once, in order.
  std::vector<std::uint32_t> met;
  for (int x = lowX; x <= highX; ++x) {
    for (int z = lowZ; z <= highZ; ++z) {
      const auto column = leavesOf(x, z);
      met.insert(met.end(), column.begin(), column.end());
    }
  }
  // Node numbers follow the tree's order, so sorting restores it and puts repeats side by side: 4,
  // 9 and 4, 7 become 4, 7, 9.
  std::ranges::sort(met);
  const auto [end, last] = std::ranges::unique(met);
  met.erase(end, last);
  for (const std::uint32_t number : met) visit(nodes[static_cast<int>(number)]);
}

// Returns false, with `result` untouched, when the ray crosses too many columns; the caller must
// then test the mesh another way. True means that the mesh has been dealt with, whether or not it
// was hit.
bool MeshColumns::RayTest(const btTransform& from, const btTransform& to,
                          const btCollisionObject& object, const btTransform& pose,
                          btCollisionWorld::RayResultCallback& result) const {
  // As Bullet takes a ray into a mesh: into the mesh's axes, then through its tree.
  const btTransform worldToMesh = pose.inverse();
  const btVector3 source = worldToMesh * from.getOrigin();
  const btVector3 target = worldToMesh * to.getOrigin();

  btVector3 rayAabbMin = source;
  btVector3 rayAabbMax = source;
  rayAabbMin.setMin(target);
  rayAabbMax.setMax(target);
  const btVector3 noExtent(0, 0, 0);  // a ray, not a box cast
  rayAabbMin += noExtent;
  rayAabbMax += noExtent;
  unsigned short queryMin[3], queryMax[3];
  // The last argument rounds the low corner down and the high corner up, so the quantized box
  // still holds the whole ray. Clamping puts a ray from outside the mesh into the edge columns,
  // where the tests on each leaf sort it out.
  bvh.quantizeWithClamp(queryMin, rayAabbMin, 0);
  bvh.quantizeWithClamp(queryMax, rayAabbMax, 1);
  const int lowX = queryMin[0] >> shiftX, highX = queryMax[0] >> shiftX;
  const int lowZ = queryMin[2] >> shiftZ, highZ = queryMax[2] >> shiftZ;
  // Counts the whole rectangle around the ray: 2 by 2 columns are still searched, 5 by 1 are not.
  if ((highX - lowX + 1) * (highZ - lowZ + 1) > kMostColumnsCrossed) return false;

  btVector3 rayDirection = target - source;
  rayDirection.safeNormalize();
  // The ray's length, since the box test measures along a unit direction. It has to be taken
  // before the loop below overwrites that direction.
  const btScalar lambdaMax = rayDirection.dot(target - source);
  for (int axis = 0; axis < 3; ++axis) {
    // From here on this holds reciprocals, as `btRayAabb2` expects, with a huge number in place of
    // a division by zero. The signs read next are unchanged by this.
    rayDirection[axis] = rayDirection[axis] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT)
                                                             : btScalar(1.0) / rayDirection[axis];
  }
  const unsigned int sign[3] = {rayDirection[0] < 0.0, rayDirection[1] < 0.0,
                                rayDirection[2] < 0.0};

  Report report(source, target, result, object, pose);
  // Starts from the closest hit so far, so that triangles behind something already found are not
  // reported.
  report.m_hitFraction = result.m_closestHitFraction;
  ForEachLeaf(lowX, highX, lowZ, highZ, [&](const btQuantizedBvhNode& node) {
    // A leaf's box lies within those of the nodes above it, so a leaf that passes the walk's
    // tests is one that the walk reaches.
    if (!testQuantizedAabbAgainstQuantizedAabb(queryMin, queryMax, node.m_quantizedAabbMin,
                                               node.m_quantizedAabbMax)) {
      return;
    }
    btVector3 bounds[2] = {bvh.unQuantize(node.m_quantizedAabbMin),
                           bvh.unQuantize(node.m_quantizedAabbMax)};
    bounds[0] -= noExtent;
    bounds[1] -= noExtent;
    btScalar param = 1.0;
    if (!btRayAabb2(source, rayDirection, sign, bounds, param, 0.0f, lambdaMax)) return;
    ProcessLeaf(triangles, node.getPartId(), node.getTriangleIndex(), report);
  });
  return true;
}

// Takes the ray into the terrain's axes, where `performRaycast` expects it; `Report` turns the
// normals back to world axes. Hits go into `result`, cut off at its closest fraction as for a
// mesh.
void RayTestTerrain(const btHeightfieldTerrainShape& terrain, const btTransform& from,
                    const btTransform& to, const btCollisionObject& object, const btTransform& pose,
                    btCollisionWorld::RayResultCallback& result) {
  const btTransform worldToTerrain = pose.inverse();
  const btVector3 source = worldToTerrain * from.getOrigin();
  const btVector3 target = worldToTerrain * to.getOrigin();
  Report report(source, target, result, object, pose);
  report.m_hitFraction = result.m_closestHitFraction;
  terrain.performRaycast(&report, source, target);
}

}  // namespace coachline
