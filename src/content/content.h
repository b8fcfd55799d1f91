#pragma once

namespace coachline {

/// Registers every scene and resource with the running engine. Nothing is built until it is used.
void RegisterContent();

}  // namespace coachline
