#pragma once

namespace coachline {

/// The countdown's signals, the finish's fanfare and the cries of people who are hit.
void RegisterEventClips();

}  // namespace coachline
