#pragma once

namespace coachline {

/// Registers every challenge's starter and course, the online courses, and their props and sounds.
void RegisterChallenges();

}  // namespace coachline
