#pragma once

namespace coachline {

/// Registers the scene "MainGarage" with its pictures, sounds and templates.
void RegisterGarage();

}  // namespace coachline
