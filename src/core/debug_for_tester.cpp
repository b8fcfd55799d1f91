/*
 * Steps a tester's level, shows it and saves it.
 */
#include "core/debug_for_tester.h"

#include "core/save_keys.h"
#include "engine/ui/label.h"

namespace coachline {
namespace {

constexpr int kLastInherit = 3;

}  // namespace

void DebugForTester::Step(int by) {
  inherit += by;
  // Past either end the level moves too: 2 - 3 stepped by 1 becomes 3 - 0, and back again by -1.
  if (inherit < 0 || inherit > kLastInherit) {
    level += by;
    inherit = inherit < 0 ? kLastInherit : 0;
  }
  label->text = fmt::format("{} : {} - {}", kind, level, inherit);
  keys::OnlineLevel(kind).Set(level);
  keys::OnlineLevelInherit(kind).Set(inherit);
}

}  // namespace coachline
