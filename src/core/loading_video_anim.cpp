/*
 * Lights one index at a time in both arrays, 0, 1, 2 and then 0 again, in an endless sequence that
 * runs from enabling to disabling.
 */
#include "core/loading_video_anim.h"

#include "engine/scene/game_object.h"

namespace coachline {
namespace {

constexpr float kBlockSeconds = 0.2f;

}  // namespace

Sequence LoadingVideoAnim::Cycle() const {
  for (std::size_t current = 0;; current = (current + 1) % activeBlocks.size()) {
    for (std::size_t i = 0; i < activeBlocks.size(); ++i) {
      activeBlocks[i]->SetActive(i == current);
      passiveBlocks[i]->SetActive(i == current);
    }
    co_await GameSeconds(kBlockSeconds);
  }
}

}  // namespace coachline
