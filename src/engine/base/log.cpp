/*
 * Formats log lines, sends them to standard error and keeps a limited list of errors for a caller
 * to collect. Every level passes through one function and one logger. A mutex guards the kept
 * list, which is emptied when taken.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cstdlib>
#include <mutex>
#include <utility>

namespace coachline {
namespace {

constexpr std::size_t kMaxKeptErrors = 100;

std::mutex errorsMutex;
std::vector<std::string> errors;

spdlog::logger MakeLogger() {
  spdlog::logger logger("coachline", std::make_shared<spdlog::sinks::stderr_sink_mt>());
  logger.set_pattern("[%l] %v");
  if (const char* level = std::getenv("COACHLINE_LOG")) {
    logger.set_level(spdlog::level::from_str(level));
  }
  return logger;
}

}  // namespace

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
  // Built on the first call, so later changes to the environment variable have no effect.
  static spdlog::logger logger = MakeLogger();
  // Indexed by `LogLevel`, so the order must match that enum.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info,
                                                   spdlog::level::warn, spdlog::level::err};
  const auto severity = kLevels[static_cast<int>(level)];
  // Errors go on even when the logger's level hides them, because they must still be kept.
  if (level != LogLevel::Error && !logger.should_log(severity)) return;

  std::string line = fmt::vformat(format, args);
  // Passed as finished text, so braces in it are not formatted again.
  logger.log(severity, spdlog::string_view_t(line));
  if (level != LogLevel::Error) return;
  const std::scoped_lock lock(errorsMutex);
  if (errors.size() < kMaxKeptErrors) errors.push_back(std::move(line));
}

std::vector<std::string> TakeLoggedErrors() {
  const std::scoped_lock lock(errorsMutex);
  return std::exchange(errors, {});
}

}  // namespace coachline
