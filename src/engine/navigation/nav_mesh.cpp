#include "engine/navigation/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <glm/gtc/type_ptr.hpp>
#include <map>

#include "engine/base/bounds.h"
#include "engine/navigation/tile_baker.h"
#include "engine/navigation/tile_oven.h"

namespace coachline {
namespace {

constexpr int kMostTiles = 1 << 12;
constexpr int kMostPolygonsPerTile = 1 << 10;
constexpr int kMostPathPolygons = 2048;
constexpr int kMostSearchNodes = 16384;
constexpr int kTilesPerPathQuery = 6;  // a few milliseconds' work
constexpr float kFlattest = 0.7f;      // the upward share of a walkable normal
constexpr Vec3 kEndReach{4, 4, 4};     // m within which a path's ends are put on the mesh
constexpr float kBakeAheadMetres = kNavTileMetres;  // beyond what a query may bake

NavMeshSurface* activeSurface = nullptr;

Bounds BoundsOf(const NavBlocker& blocker) {
  return Bounds::Around(kZero, blocker.size)
      .Transformed(Compose(blocker.pose.position, blocker.pose.rotation));
}

dtQueryFilter FilterFor(AreaMask areas) {
  dtQueryFilter filter;
  filter.setIncludeFlags(static_cast<unsigned short>(areas));
  return filter;
}

}  // namespace

struct NavMeshSurface::State {
  struct Tile {
    // Shared with the oven's orders, and copied before it changes while one holds it.
    std::shared_ptr<std::vector<NavTriangle>> ground = std::make_shared<std::vector<NavTriangle>>();
    std::vector<int> blockers;
    bool baked = false;
    unsigned revision = 0;  // of its ground and blockers

    void Changed() {
      baked = false;
      ++revision;
    }
  };
  using Key = std::pair<int, int>;

  State() {
    const dtNavMeshParams params{
        {0, 0, 0}, kNavTileMetres, kNavTileMetres, kMostTiles, kMostPolygonsPerTile};
    mesh.init(&params);
    query.init(&mesh, kMostSearchNodes);
  }

  static std::vector<Key> KeysOver(const Bounds& bounds) {
    const glm::ivec3 low(glm::floor((bounds.min - kNavTileMargin) / kNavTileMetres));
    const glm::ivec3 high(glm::floor((bounds.max + kNavTileMargin) / kNavTileMetres));
    std::vector<Key> keys;
    for (int x = low.x; x <= high.x; ++x) {
      for (int z = low.z; z <= high.z; ++z) keys.emplace_back(x, z);
    }
    return keys;
  }

  static float DistanceTo(Key key, Vec3 point) {
    const Vec3 corner = Vec3(key.first, 0, key.second) * kNavTileMetres;
    return Bounds{corner, corner + kNavTileMetres}.DistanceTo(Flat(point));
  }

  /// The tiles over some bounds that have ground and are not baked, nearest to a point first.
  std::vector<Key> Unbaked(const Bounds& bounds, Vec3 point) const {
    std::vector<Key> keys = KeysOver(bounds);
    std::erase_if(keys, [this](Key key) {
      const auto found = tiles.find(key);
      return found == tiles.end() || found->second.baked || found->second.ground->empty();
    });
    std::ranges::stable_sort(keys, {}, [point](Key key) { return DistanceTo(key, point); });
    return keys;
  }

  std::vector<NavBlocker> Standing(const Tile& tile) const {
    std::vector<NavBlocker> standing;
    for (const int number : tile.blockers) standing.push_back(blockers[number]);
    return standing;
  }

  void Bake(Key key) {
    Tile& tile = tiles[key];
    tile.baked = true;
    if (const dtTileRef old = mesh.getTileRefAt(key.first, key.second, 0))
      mesh.removeTile(old, nullptr, nullptr);
    const std::optional<BakedTile> ready = oven.Take(key, tile.revision);
    const BakedTile baked =
        ready ? *ready : BakeTile({key.first, key.second}, *tile.ground, Standing(tile));
    if (baked.data &&
        dtStatusFailed(mesh.addTile(baked.data, baked.size, DT_TILE_FREE_DATA, 0, nullptr))) {
      dtFree(baked.data);
    }
  }

  /// Has the oven bake the unbaked tiles over some bounds, nearest to a point first: queries
  /// come near each other, and the next is likely to want them.
  void BakeAhead(const Bounds& bounds, Vec3 point) {
    std::vector<TileOven::Order> orders;
    for (const Key& key : KeysOver(bounds)) {
      const auto found = tiles.find(key);
      if (found == tiles.end() || found->second.baked || found->second.ground->empty()) continue;
      const Tile& tile = found->second;
      if (oven.Has(key, tile.revision)) continue;
      orders.push_back({key, tile.revision, tile.ground, Standing(tile)});
    }
    oven.Ask(std::move(orders), Vec2(point.x, point.z) / kNavTileMetres);
  }

  /// The nearest polygon within `reach` on each axis, or 0. Bakes no tile that lies further off.
  dtPolyRef Nearest(Vec3 point, Vec3 reach, const dtQueryFilter& filter, Vec3& found) {
    BakeAhead(Bounds::Around(point, reach * 2.0f + kBakeAheadMetres * 2.0f), point);
    dtPolyRef polygon = 0;
    const auto look = [&] {
      query.findNearestPoly(glm::value_ptr(point), glm::value_ptr(reach), &filter, &polygon,
                            glm::value_ptr(found));
    };
    look();
    for (const Key& key : Unbaked(Bounds::Around(point, reach * 2.0f), point)) {
      if (polygon && DistanceTo(key, point) > Distance(found, point)) break;
      Bake(key);
      look();
    }
    return polygon;
  }

  std::map<Key, Tile> tiles;
  std::vector<NavBlocker> blockers;
  dtNavMesh mesh;
  dtNavMeshQuery query;
  TileOven oven;
};

NavMeshSurface::NavMeshSurface() : state(std::make_unique<State>()) {}
NavMeshSurface::~NavMeshSurface() = default;

NavMeshSurface* NavMeshSurface::Active() { return activeSurface; }
void NavMeshSurface::OnEnable() { activeSurface = this; }
void NavMeshSurface::OnDisable() {
  if (activeSurface == this) activeSurface = nullptr;
}

void NavMeshSurface::AddTriangle(Vec3 a, Vec3 b, Vec3 c, int area) {
  if (Normalized(Cross(b - a, c - a)).y < kFlattest) return;
  for (const State::Key& key :
       State::KeysOver({glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))})) {
    State::Tile& tile = state->tiles[key];
    if (tile.ground.use_count() > 1)
      tile.ground = std::make_shared<std::vector<NavTriangle>>(*tile.ground);
    tile.ground->push_back({{a, b, c}, area});
    tile.Changed();
  }
}

void NavMeshSurface::Trim() {
  for (auto& [key, tile] : state->tiles) {
    // A copy holds what the list holds and no more; the oven keeps any list it was given.
    if (tile.ground->capacity() > tile.ground->size()) {
      tile.ground = std::make_shared<std::vector<NavTriangle>>(*tile.ground);
    }
  }
}

int NavMeshSurface::AddBlocker(const NavBlocker& blocker) {
  const int number = static_cast<int>(state->blockers.size());
  state->blockers.push_back(blocker);
  for (const State::Key& key : State::KeysOver(BoundsOf(blocker))) {
    state->tiles[key].blockers.push_back(number);
    state->tiles[key].Changed();
  }
  return number;
}

void NavMeshSurface::RemoveBlocker(int number) {
  for (const State::Key& key : State::KeysOver(BoundsOf(state->blockers.at(number)))) {
    std::erase(state->tiles[key].blockers, number);
    state->tiles[key].Changed();
  }
}

std::optional<NavHit> NavMeshSurface::SamplePosition(Vec3 near, float maxDistance, AreaMask areas) {
  if (!IsFinite(near)) return {};
  NavHit hit;
  const dtPolyRef polygon = state->Nearest(near, Vec3(maxDistance), FilterFor(areas), hit.position);
  if (!polygon || Distance(hit.position, near) > maxDistance) return {};
  unsigned char area = 0;
  state->mesh.getPolyArea(polygon, &area);
  hit.area = area;
  return hit;
}

NavPath NavMeshSurface::CalculatePath(Vec3 from, Vec3 to, AreaMask areas) {
  NavPath path;
  if (!IsFinite(from) || !IsFinite(to)) return path;
  // A way round may swing wide of the straight line, the more so the longer that is.
  const float swing = 4 + Distance(from, to) * 0.4f;
  const std::vector<State::Key> wanted =
      state->Unbaked({glm::min(from, to) - swing, glm::max(from, to) + swing}, from);
  for (size_t i = 0; i < wanted.size() && i < kTilesPerPathQuery; ++i) state->Bake(wanted[i]);

  const dtQueryFilter filter = FilterFor(areas);
  Vec3 start, end;
  state->Nearest(to, kEndReach, filter, end);  // any baking comes first, as it renumbers polygons
  const dtPolyRef first = state->Nearest(from, kEndReach, filter, start);
  const dtPolyRef last = state->Nearest(to, kEndReach, filter, end);
  if (!first || !last) return path;

  std::array<dtPolyRef, kMostPathPolygons> polygons;
  int count = 0;
  state->query.findPath(first, last, glm::value_ptr(start), glm::value_ptr(end), &filter,
                        polygons.data(), &count, kMostPathPolygons);
  if (count == 0) return path;
  path.complete = polygons[count - 1] == last;
  path.pending = wanted.size() > kTilesPerPathQuery;

  // A corner wherever it crosses an edge keeps it on the ground over hills and kerbs.
  path.corners.resize(count + 2);
  int corners = 0;
  state->query.findStraightPath(glm::value_ptr(start), glm::value_ptr(end), polygons.data(), count,
                                glm::value_ptr(path.corners[0]), nullptr, nullptr, &corners,
                                count + 2, DT_STRAIGHTPATH_ALL_CROSSINGS);
  path.corners.resize(corners);
  return path;
}

void NavMeshSurface::FinishBakingAhead() { state->oven.Finish(); }

std::optional<NavHit> navigation::SamplePosition(Vec3 near, float maxDistance, AreaMask areas) {
  return activeSurface ? activeSurface->SamplePosition(near, maxDistance, areas) : std::nullopt;
}

NavPath navigation::CalculatePath(Vec3 from, Vec3 to, AreaMask areas) {
  return activeSurface ? activeSurface->CalculatePath(from, to, areas) : NavPath{};
}

}  // namespace coachline
