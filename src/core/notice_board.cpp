/*
 * Takes notices from the front of the device's queue and shows one for five real seconds before
 * hiding the panel. While the queue is empty it looks again on the next tick.
 */
#include "core/notice_board.h"

#include <utility>

#include "engine/device/device.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"

namespace coachline {
namespace {

constexpr float kNoticeSeconds = 5;

}  // namespace

Sequence NoticeBoard::ShowNotices() const {
  auto& notices = TheDevice().notices;
  while (true) {
    while (notices.empty()) co_await NextTick();
    label->text = std::move(notices.front());
    notices.pop_front();
    panel->SetActive(true);
    co_await RealSeconds(kNoticeSeconds);
    panel->SetActive(false);
  }
}

}  // namespace coachline
