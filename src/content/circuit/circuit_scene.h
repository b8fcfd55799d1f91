#pragma once

namespace coachline::circuit {

/// The scene "Circuit". Nothing in the bus game leads to it.
void RegisterCircuitScene();

}  // namespace coachline::circuit
