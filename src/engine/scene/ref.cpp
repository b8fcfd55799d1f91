#include "engine/scene/ref.h"

#include <deque>

namespace coachline {
namespace {

// Cells are reused with a new generation and never freed, so a static `Ref` can outlive anything.
struct CellPool {
  std::deque<uint32_t> cells;
  std::vector<uint32_t*> spare;
};

CellPool& Pool() {
  static auto* pool = new CellPool;
  return *pool;
}

}  // namespace

Tracked::Tracked() {
  CellPool& pool = Pool();
  if (pool.spare.empty()) {
    cell = &pool.cells.emplace_back();
  } else {
    cell = pool.spare.back();
    pool.spare.pop_back();
  }
  generation = *cell;
}

void Tracked::Expire() {
  if (!Life().Alive()) return;
  ++*cell;
  Pool().spare.push_back(cell);
}

void ThrowEmptyReference() { throw EmptyReference(); }

}  // namespace coachline
