/*
 * Turns report values into compact JSON lines, replacing invalid UTF-8 instead of throwing, and
 * flushes each line at once.
 */
#include "play/output.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/base/format.h"

namespace coachline::play {

void PrintJson(const nlohmann::ordered_json& value) {
  std::cout << value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
}

double Tidy(float value) { return std::stod(FormatShortest(value)); }

}  // namespace coachline::play
