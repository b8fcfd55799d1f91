#pragma once

namespace coachline {

/// Registers the follow camera and the particle effects of a moving bus.
void RegisterDrivingTemplates();

}  // namespace coachline
