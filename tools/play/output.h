#pragma once

#include <nlohmann/json_fwd.hpp>

namespace coachline::play {

/// Writes one JSON value as one line of standard output.
void PrintJson(const nlohmann::ordered_json& value);

/// The double that prints as a float's shortest text: 0.7, not 0.699999988.
double Tidy(float value);

}  // namespace coachline::play
