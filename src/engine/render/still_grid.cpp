/*
 * Files renderers in square cells so that whole cells can be skipped when drawing. A renderer
 * stores its cell and its slot there, which lets Remove work without a search. Cells are neither
 * deleted nor shrunk, so stored cell numbers stay valid while bounds and reach only grow.
 */
#include "engine/render/still_grid.h"

#include <algorithm>
#include <cmath>

namespace coachline {
namespace {
constexpr std::size_t kRechecksPerFrame = 1024;

std::int64_t PlaceOf(const Bounds& bounds) {
  const Vec3 middle = bounds.Center() / StillGrid::kCellMetres;
  const auto x = static_cast<std::int64_t>(std::floor(middle.x));
  const auto z = static_cast<std::int64_t>(std::floor(middle.z));
  // Multiplying keeps a negative x well defined, and z then fills the low 32 bits: x = 1, z = -1
  // gives 4294967295.
  return x * (std::int64_t{1} << 32) + z;
}
}  // namespace

void StillGrid::Add(Renderer& renderer, const Bounds& bounds, float reach) {
  const auto [at, isNew] = cellAt.try_emplace(PlaceOf(bounds), static_cast<int>(cells.size()));
  if (isNew) cells.emplace_back();
  Cell& cell = cells[at->second];
  renderer.cell = at->second;
  renderer.slot = cell.members.size();
  cell.members.push_back(&renderer);
  Grow(renderer, bounds, reach);
  ++count;
}

void StillGrid::Remove(Renderer& renderer) {
  if (renderer.cell < 0) return;
  std::vector<Renderer*>& members = cells[renderer.cell].members;
  if (renderer.slot < members.size() && members[renderer.slot] == &renderer) {
    // The last member fills the gap, so its slot must be updated before the list is shortened.
    members[renderer.slot] = members.back();
    members[renderer.slot]->slot = renderer.slot;
    members.pop_back();
    --count;
  }
  renderer.cell = -1;
}

void StillGrid::Grow(const Renderer& renderer, const Bounds& bounds, float reach) {
  Cell& cell = cells[renderer.cell];
  if (!bounds.Empty()) cell.bounds.Add(bounds);
  cell.reach = std::max(cell.reach, reach);
}

void StillGrid::Recheck() {
  // A count above zero means some cell has a member, so skipping empty cells ends. With none
  // filed, the loop never touches `cells`.
  for (std::size_t done = 0; done < std::min(kRechecksPerFrame, count);) {
    if (recheckCell >= cells.size()) recheckCell = recheckMember = 0;
    const std::vector<Renderer*>& members = cells[recheckCell].members;
    if (recheckMember >= members.size()) {
      ++recheckCell;
      recheckMember = 0;
      continue;
    }
    Renderer& renderer = *members[recheckMember++];
    if (const auto footprint = renderer.StillFootprint()) {
      Grow(renderer, footprint->bounds, footprint->reach);
    }
    ++done;
  }
}

bool StillGrid::Seen(const Cell& cell, const View& view) {
  // Without bounds there is nothing to test, so the cell is always visited.
  if (cell.bounds.Empty()) return true;
  return cell.bounds.DistanceTo(view.position) / view.detailScale < cell.reach &&
         view.frustum.Touches(cell.bounds);
}

}  // namespace coachline
