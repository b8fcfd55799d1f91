/*
 * Converts moments between tick counts and text, splits lengths of time, and keeps the clock. The
 * ISO writers share whole Unix seconds and one calendar formatter, so they drop fractions that the
 * packed form keeps. The clock is a single atomic tick count in which -1 selects the machine's
 * time; advancing it has an effect only while a virtual time is set.
 */
#include "engine/base/date_time.h"

#include <date/date.h>

#include <atomic>
#include <cmath>
#include <ctime>
#include <sstream>

#include "engine/base/format.h"

namespace coachline {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;

constexpr uint64_t kLocalMark = uint64_t{1} << 63;
constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;
constexpr int64_t kOnSystemClock = -1;

std::atomic<int64_t> virtualTicks = kOnSystemClock;

std::time_t UnixSeconds(DateTime time) {
  // Dividing before subtracting rounds moments before 1970 down as well: half a second before the
  // epoch gives -1, not 0.
  return time.ticks / DateTime::kTicksPerSecond -
         DateTime::kUnixEpochTicks / DateTime::kTicksPerSecond;
}

std::string Calendar(std::time_t seconds) {
  return date::format("%FT%T", date::sys_seconds(std::chrono::seconds(seconds)));
}

}  // namespace

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  for (const char* pattern : {"%FT%TZ", "%FT%T%Ez", "%FT%T", "%FT%RZ", "%FT%R%Ez", "%FT%R"}) {
    std::istringstream in{std::string(text)};
    date::sys_time<Ticks> time;
    date::from_stream(in, pattern, time);
    // A pattern must use up the whole text. Test for failure first, since peeking at a stream
    // already at its end marks it as failed.
    if (in.fail() || in.peek() != EOF) continue;
    const int64_t ticks = kUnixEpochTicks + time.time_since_epoch().count();
    if (ticks >= 0) return DateTime{ticks};
  }
  return {};
}

std::optional<DateTime> DateTime::ParsePacked(std::string_view text) {
  const auto packed = ParseInt64(text);
  if (!packed) return {};
  // The mask drops the top two bits, so text with or without the mark gives the same ticks.
  return DateTime{static_cast<int64_t>(static_cast<uint64_t>(*packed) & kTicksMask)};
}

std::string DateTime::Iso() const { return Calendar(UnixSeconds(*this)) + "Z"; }

std::string DateTime::LocalIso() const {
  const std::time_t seconds = UnixSeconds(*this);
  std::tm local{};
  localtime_r(&seconds, &local);
  const long minutes = local.tm_gmtoff / 60;
  // The calendar knows only UTC, so the offset is added to the seconds first. An offset of -210
  // minutes is written "-03:30".
  return fmt::format("{}{}{:02}:{:02}", Calendar(seconds + minutes * 60), minutes < 0 ? '-' : '+',
                     std::abs(minutes) / 60, std::abs(minutes) % 60);
}

std::string DateTime::Packed() const {
  return std::to_string(static_cast<int64_t>(static_cast<uint64_t>(ticks) | kLocalMark));
}

DateTime DateTime::AddSeconds(double seconds) const {
  return {ticks + std::llround(seconds * kTicksPerSecond)};
}

double DateTime::SecondsSince(DateTime earlier) const {
  return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
}

TimeSpan::TimeSpan(double totalSeconds) {
  // 93784.9 seconds become 1 day, 2 hours, 3 minutes and 4 seconds.
  const auto whole = static_cast<int64_t>(std::max(totalSeconds, 0.0));
  days = static_cast<int>(whole / 86400);
  hours = static_cast<int>(whole / 3600 % 24);
  minutes = static_cast<int>(whole / 60 % 60);
  seconds = static_cast<int>(whole % 60);
}

DateTime WallClock::Now() {
  // One read serves both test and result, so a concurrent switch to the system clock cannot return
  // -1 as a time.
  if (const int64_t ticks = virtualTicks; ticks != kOnSystemClock) return {ticks};
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return {DateTime::kUnixEpochTicks + std::chrono::duration_cast<Ticks>(sinceEpoch).count()};
}

void WallClock::UseVirtual(DateTime start) { virtualTicks = start.ticks; }
void WallClock::UseSystem() { virtualTicks = kOnSystemClock; }
bool WallClock::IsVirtual() { return virtualTicks != kOnSystemClock; }

void WallClock::Advance(double seconds) {
  if (IsVirtual()) virtualTicks = Now().AddSeconds(seconds).ticks;
}

}  // namespace coachline
