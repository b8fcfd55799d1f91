/*
 * Gives typed access to the preference store, which holds numbers and texts. Colours and text
 * arrays are packed into one text with a leading type byte, encoded as Base64, and that byte is
 * checked on reading. A colour or array that cannot be decoded is logged and read as clear or as
 * an empty list, so callers get a usable value.
 */
#include "core/save_key.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstring>

#include "engine/base/log.h"
#include "engine/storage/preference_store.h"

namespace coachline {
namespace {

static_assert(std::endian::native == std::endian::little, "colours are stored little-endian");

constexpr char kFloatArray = 0;
constexpr char kTextArray = 3;
constexpr std::string_view kDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string ToBase64(std::string_view bytes) {
  std::string text;
  unsigned bits = 0;
  int count = 0;
  for (const unsigned char byte : bytes) {
    bits = bits << 8 | byte;
    // Six bits leave at a time and the rest wait for the next byte. Older bits stay in the
    // variable, but the mask hides them.
    for (count += 8; count >= 6;) text += kDigits[bits >> (count -= 6) & 63];
  }
  // Leftover bits are filled up with zeros on the right: the single byte 1 leaves 01, which
  // becomes 010000, and the text is "AQ==".
  if (count > 0) text += kDigits[bits << (6 - count) & 63];
  return text.append((4 - text.size() % 4) % 4, '=');
}

// Empty for a text that is not Base64.
std::string FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return {};
  // At most two padding signs are removed; a third is not a digit and makes the text invalid.
  for (int i = 0; i < 2 && text.ends_with('='); ++i) text.remove_suffix(1);
  std::string bytes;
  unsigned bits = 0;
  int count = 0;
  for (const char digit : text) {
    const std::size_t value = kDigits.find(digit);
    if (value == std::string_view::npos) return {};
    bits = bits << 6 | value;
    if ((count += 6) >= 8) bytes += static_cast<char>(bits >> (count -= 8));
  }
  return bytes;
}

void ReportCorrupt(const std::string& key) { LogWarning("Corrupt preference file for {}", key); }

// Lengths count characters, not bytes.
std::optional<std::string> TakeCharacters(std::string_view& text, int count) {
  std::size_t end = 0;
  for (; count > 0; --count) {
    if (end >= text.size()) return {};
    // Steps over the UTF-8 continuation bytes, so a two-byte "é" counts as one character and is
    // never cut.
    ++end;
    while (end < text.size() && (text[end] & 0xc0) == 0x80) ++end;
  }
  std::string taken(text.substr(0, end));
  text.remove_prefix(end);
  return taken;
}

}  // namespace

bool SaveKey::Exists() const { return Prefs().Has(name); }

int IntKey::Get() const { return Prefs().GetInt(name); }
void IntKey::Set(int value) const { Prefs().SetInt(name, value); }
void IntKey::Add(int amount) const {
  // The sum is taken in 64 bits and clamped, so adding to a full counter leaves it at INT_MAX
  // instead of overflowing.
  Set(static_cast<int>(std::clamp<int64_t>(int64_t{Get()} + amount, INT_MIN, INT_MAX)));
}

float FloatKey::Get() const { return Prefs().GetFloat(name); }
void FloatKey::Set(float value) const { Prefs().SetFloat(name, value); }

std::string TextKey::Get(const std::string& fallback) const {
  return Prefs().GetString(name, fallback);
}
void TextKey::Set(const std::string& value) const { Prefs().SetString(name, value); }

Color ColorKey::Get() const {
  if (!Exists()) return kClear;
  const std::string bytes = FromBase64(Prefs().GetString(name));
  // One type byte and whole floats leave a remainder of 1, as with 17 bytes for four channels.
  // Text that is not Base64 decodes to nothing and fails here, before the first byte is read.
  if (bytes.size() % sizeof(float) != 1) {
    ReportCorrupt(name);
    return kClear;
  }
  if (bytes[0] != kFloatArray) {
    LogWarning("{} is not a Float array", name);
    return kClear;
  }
  std::array<float, 4> channels{};
  // An array of fewer than four floats leaves the channels at 0; of a longer one only the first
  // four are used.
  if (bytes.size() > sizeof channels) std::memcpy(channels.data(), &bytes[1], sizeof channels);
  return std::bit_cast<Color>(channels);
}

void ColorKey::Set(Color value) const {
  const auto bytes = std::bit_cast<std::array<char, sizeof(Color)>>(value);
  Prefs().SetString(name, ToBase64(kFloatArray + std::string(bytes.begin(), bytes.end())));
}

std::optional<DateTime> DateKey::Get() const {
  return DateTime::ParsePacked(Prefs().GetString(name));
}
void DateKey::Set(DateTime value) const { Prefs().SetString(name, value.Packed()); }

std::vector<std::string> TextArrayKey::Get() const {
  if (!Exists()) return {};
  const std::string stored = Prefs().GetString(name);
  // Base64 has no bar, so the first one ends the header, and entries may contain bars themselves.
  const std::size_t bar = stored.find('|');
  const std::string header = bar == std::string::npos ? "" : FromBase64(stored.substr(0, bar));
  if (header.empty()) {
    ReportCorrupt(name);
    return {};
  }
  if (header[0] != kTextArray) {
    LogWarning("{} is not a string array", name);
    return {};
  }
  std::string_view rest = std::string_view(stored).substr(bar + 1);
  std::vector<std::string> entries;
  // After the type byte the header has one length byte per entry, so an entry has at most 255
  // characters. The entries follow without separators: lengths 2 and 3 split "abcde" into "ab" and
  // "cde". If the text runs out, the whole array is dropped.
  for (const unsigned char length : header.substr(1)) {
    const auto entry = TakeCharacters(rest, length);
    if (!entry) {
      ReportCorrupt(name);
      return {};
    }
    entries.push_back(*entry);
  }
  return entries;
}

}  // namespace coachline
