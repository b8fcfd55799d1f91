/*
 * Bakes tiles ahead of need on one worker thread. Ask queues orders and starts the worker, Work
 * moves the nearest order from waiting through baking to baked, and Take removes the result and
 * passes its data to the caller. One mutex guards all of this, and the condition variable tells of
 * changes in either direction.
 */
#include "engine/navigation/tile_oven.h"

#include <DetourAlloc.h>

#include <algorithm>

namespace coachline {
namespace {

// Enough for the ground around a bus and a little way ahead; a tile beyond it is baked when
// needed, as it would be without the oven.
constexpr size_t kMostWaiting = 64;
constexpr size_t kMostBaked = 32;

// Measured from the tile's centre, with the focus in tiles as well: key (3, 4) lies at (3.5, 4.5).
float TilesAway(TileOven::Key key, Vec2 focus) {
  return Distance(Vec2(key.first, key.second) + 0.5f, focus);
}

}  // namespace

TileOven::~TileOven() {
  {
    const std::scoped_lock lock(mutex);
    stopping = true;
  }
  changed.notify_all();
  if (worker.joinable()) worker.join();
  for (auto& [key, each] : baked) dtFree(each.tile.data);
}

bool TileOven::Has(Key key, unsigned revision) const {
  const std::scoped_lock lock(mutex);
  if (baking == std::pair(key, revision)) return true;
  if (const auto found = baked.find(key);
      found != baked.end() && found->second.revision == revision)
    return true;
  return std::ranges::any_of(
      waiting, [&](const Order& order) { return order.key == key && order.revision == revision; });
}

void TileOven::Ask(std::vector<Order> orders, Vec2 at) {
  {
    const std::scoped_lock lock(mutex);
    focus = at;
    for (Order& order : orders) waiting.push_back(std::move(order));
    // The furthest are dropped first; they are asked for again if queries come near them.
    std::ranges::stable_sort(waiting, {},
                             [&](const Order& order) { return TilesAway(order.key, focus); });
    if (waiting.size() > kMostWaiting) waiting.resize(kMostWaiting);
    if (!worker.joinable()) worker = std::thread([this] { Work(); });
  }
  changed.notify_all();
}

std::optional<BakedTile> TileOven::Take(Key key, unsigned revision) {
  std::unique_lock lock(mutex);
  // Orders that haven't begun are dropped whatever their revision, so the wait below lasts for one
  // bake at most and only when this very tile is in progress.
  std::erase_if(waiting, [&](const Order& order) { return order.key == key; });
  changed.wait(lock, [&] { return !baking || baking->first != key; });
  const auto found = baked.find(key);
  if (found == baked.end()) return {};
  const Baked each = found->second;
  baked.erase(found);
  if (each.revision == revision) return each.tile;
  // A tile of another revision is of no use to the caller, and having left the map it has no other
  // owner.
  dtFree(each.tile.data);
  return {};
}

void TileOven::Finish() {
  std::unique_lock lock(mutex);
  changed.wait(lock, [&] { return waiting.empty() && !baking; });
}

void TileOven::Work() {
  std::unique_lock lock(mutex);
  while (true) {
    changed.wait(lock, [&] { return stopping || !waiting.empty(); });
    if (stopping) return;
    const auto nearest = std::ranges::min_element(
        waiting, {}, [&](const Order& order) { return TilesAway(order.key, focus); });
    Order order = std::move(*nearest);
    waiting.erase(nearest);
    baking = std::pair(order.key, order.revision);
    // Unlocked while baking, so that Has and Ask needn't wait. The order was moved out, so changes
    // to the queue don't touch it.
    lock.unlock();
    const BakedTile tile =
        BakeTile({order.key.first, order.key.second}, *order.ground, order.blockers);
    lock.lock();
    // May hold an older revision, which is freed first; a new entry holds null. Storing the tile
    // and clearing `baking` under one lock keeps Take from finding the tile in neither place.
    Baked& place = baked[order.key];
    dtFree(place.tile.data);
    place = {order.revision, tile};
    baking.reset();
    Trim();
    changed.notify_all();
  }
}

void TileOven::Trim() {
  while (baked.size() > kMostBaked) {
    const auto furthest = std::ranges::max_element(
        baked, {}, [&](const auto& entry) { return TilesAway(entry.first, focus); });
    dtFree(furthest->second.tile.data);
    baked.erase(furthest);
  }
}

}  // namespace coachline
