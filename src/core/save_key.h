#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/date_time.h"

namespace coachline {

/// A key of the save. One that was never written reads as zero or empty.
struct SaveKey {
  bool Exists() const;
  std::string name;
};

struct IntKey : SaveKey {
  int Get() const;
  void Set(int value) const;
  /// Stops at the ends of the range, so a fortune never wraps into a debt.
  void Add(int amount) const;
};

struct FloatKey : SaveKey {
  float Get() const;
  void Set(float value) const;
  void Add(float amount) const { Set(Get() + amount); }
};

struct TextKey : SaveKey {
  std::string Get(const std::string& fallback = "") const;
  void Set(const std::string& value) const;
};

/// Base64 of a kind byte and four little-endian floats. Missing or damaged reads as `kClear`.
struct ColorKey : SaveKey {
  Color Get() const;
  void Set(Color value) const;
};

/// A packed date; empty or malformed reads as none.
struct DateKey : SaveKey {
  std::optional<DateTime> Get() const;
  void Set(DateTime value) const;
};

/// Base64 of a kind byte and the entries' lengths, "|", then the entries. Only old saves have any.
struct TextArrayKey : SaveKey {
  std::vector<std::string> Get() const;
};

}  // namespace coachline
