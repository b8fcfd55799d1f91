#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/navigation/tile_baker.h"

namespace coachline {

/// Bakes, on a thread of its own, the tiles that queries are likely to need next. A tile is asked
/// for with the revision of its ground and blockers, and taken only for that same revision, so the
/// mesh is the same, tile for tile and in the same order, as if each were baked when first needed.
class TileOven {
 public:
  using Key = std::pair<int, int>;

  struct Order {
    Key key;
    unsigned revision = 0;
    std::shared_ptr<const std::vector<NavTriangle>> ground;
    std::vector<NavBlocker> blockers;
  };

  TileOven() = default;
  TileOven(const TileOven&) = delete;
  TileOven& operator=(const TileOven&) = delete;
  ~TileOven();

  /// Whether that revision of the tile is waiting, baking or baked.
  bool Has(Key key, unsigned revision) const;
  /// Adds orders; those nearest to `focus` (in tiles) are baked first.
  void Ask(std::vector<Order> orders, Vec2 focus);
  /// That revision of the tile, waiting for it if it is in the oven; nothing if it was not asked
  /// for or has not begun, and then the caller bakes it itself. An order left waiting is dropped.
  std::optional<BakedTile> Take(Key key, unsigned revision);
  /// Waits until every order is baked.
  void Finish();

 private:
  struct Baked {
    unsigned revision = 0;
    BakedTile tile;
  };

  void Work();
  void Trim();

  mutable std::mutex mutex;
  std::condition_variable changed;
  std::deque<Order> waiting;
  std::optional<std::pair<Key, unsigned>> baking;
  std::map<Key, Baked> baked;
  Vec2 focus{0};
  bool stopping = false;
  std::thread worker;
};

}  // namespace coachline
