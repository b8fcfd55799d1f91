#pragma once

namespace coachline {

class MenuController;

/// The notices of locked roads, closed map parts, shops and guidance, and the no-gravity tint.
void BuildWorldNotices(MenuController& menu);

}  // namespace coachline
