#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace coachline {

/// The renderers that have stood still for a while, filed by where they stand, so that a view
/// looks only at the cells that it can see. Most of a map never moves, and most of it is out of
/// sight at any moment.
class StillGrid {
 public:
  static constexpr float kCellMetres = 64;

  /// Files a renderer by the middle of `bounds`; `reach` is the farthest it is drawn from.
  void Add(Renderer& renderer, const Bounds& bounds, float reach);
  void Remove(Renderer& renderer);
  /// A filed renderer now covers `bounds` and reaches `reach`: its cell grows to hold them.
  void Grow(const Renderer& renderer, const Bounds& bounds, float reach);
  /// Looks again at a share of the filed renderers, for changes that no move announced, such as
  /// a new mesh.
  void Recheck();

  /// Calls `visit(Renderer&)` for each renderer in a cell that the view may see.
  template <class Visit>
  void ForEachSeen(const View& view, Visit&& visit) const;

  std::size_t Count() const { return count; }

 private:
  struct Cell {
    Bounds bounds;
    float reach = 0;
    std::vector<Renderer*> members;
  };

  static bool Seen(const Cell& cell, const View& view);

  std::vector<Cell> cells;
  std::unordered_map<std::int64_t, int> cellAt;
  std::size_t count = 0;
  std::size_t recheckCell = 0, recheckMember = 0;
};

template <class Visit>
void StillGrid::ForEachSeen(const View& view, Visit&& visit) const {
  for (const Cell& cell : cells) {
    if (cell.members.empty() || !Seen(cell, view)) continue;
    for (Renderer* renderer : cell.members) visit(*renderer);
  }
}

}  // namespace coachline
