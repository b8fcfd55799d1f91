#pragma once

namespace coachline::play {

struct Measurements;

/// Counts, each tick, what a driving examiner would: time with a wheel off the paved world, and
/// every bump the bus gives or takes.
void RecordDriving(Measurements& measurements);

}  // namespace coachline::play
