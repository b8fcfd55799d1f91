#pragma once

// The log goes to standard error. The error level means that something is wrong: the scripted
// player and the tests fail on it. COACHLINE_LOG=debug shows the diagnostic lines.

#include <fmt/core.h>

#include <string>
#include <vector>

namespace coachline {

enum class LogLevel { Debug, Info, Warning, Error };

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Debug, format, fmt::make_format_args(args...));
}
template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, format, fmt::make_format_args(args...));
}

/// Hands over the errors logged since the last call (the first hundred of them).
std::vector<std::string> TakeLoggedErrors();

}  // namespace coachline
