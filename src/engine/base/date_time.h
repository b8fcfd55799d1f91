#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace coachline {

/// A moment, as ticks of 100 ns since 0001-01-01 00:00 UTC.
struct DateTime {
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  int64_t ticks = 0;

  /// Reads "2030-01-01T12:00:00Z"; seconds, fraction and zone (UTC by default) are optional.
  static std::optional<DateTime> ParseIso(std::string_view text);
  /// Reads the stored form written by `Packed`.
  static std::optional<DateTime> ParsePacked(std::string_view text);

  /// "2030-01-01T12:00:00Z".
  std::string Iso() const;
  /// The local time with its offset: "2030-01-01T13:00:00+01:00".
  std::string LocalIso() const;
  /// The stored form: the ticks with the top bit set, as signed decimal text.
  std::string Packed() const;

  DateTime AddSeconds(double seconds) const;
  double SecondsSince(DateTime earlier) const;

  // The check mistakes the comparison with zero that a defaulted <=> implies for a null pointer.
  auto operator<=>(const DateTime&) const = default;  // NOLINT(modernize-use-nullptr)
};

/// A length of time split for display; negative lengths read as zero.
struct TimeSpan {
  explicit TimeSpan(double totalSeconds);
  int days, hours, minutes, seconds;
};

/// The date and time that the game believes. It is the machine's unless a virtual one is set,
/// which then moves only with the engine's ticks. Safe to read from any thread.
namespace WallClock {

DateTime Now();
void UseVirtual(DateTime start);
void UseSystem();
bool IsVirtual();
/// Moves the virtual clock; the machine's clock needs no help.
void Advance(double seconds);

}  // namespace WallClock
}  // namespace coachline
