/*
 * Turns a written key name into a Key by trying a single letter or digit first, then F1 to F12,
 * then a table of words. The first two forms are counted off from the first Key of a run, so the
 * letters, the digits and the function keys must each stay unbroken and in order in the enum.
 */
#include "engine/input/key.h"

#include <cctype>
#include <string>
#include <utility>

namespace coachline {
namespace {

// Names are compared after blanks are removed and letters lowered, so an entry with a capital or a
// blank would never match.
constexpr std::pair<std::string_view, Key> kNamedKeys[] = {
    {"up", Key::Up},
    {"down", Key::Down},
    {"left", Key::Left},
    {"right", Key::Right},
    {"pageup", Key::PageUp},
    {"pagedown", Key::PageDown},
    {"home", Key::Home},
    {"end", Key::End},
    {"space", Key::Space},
    {"shift", Key::Shift},
    {"leftshift", Key::Shift},
    {"rightshift", Key::Shift},
    {"control", Key::Control},
    {"ctrl", Key::Control},
    {"leftctrl", Key::Control},
    {"rightctrl", Key::Control},
    {"escape", Key::Escape},
    {"esc", Key::Escape},
    {"enter", Key::Enter},
    {"return", Key::Enter},
    {"keypadenter", Key::Enter},
    {"backspace", Key::Backspace},
    {"delete", Key::Delete},
    {"tab", Key::Tab},
};

constexpr int kFunctionKeys = 12;

Key After(Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); }

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
  std::string plain;
  for (unsigned char c : name) {
    if (c != ' ') plain += static_cast<char>(std::tolower(c));
  }
  if (plain.size() == 1) {
    if (plain[0] >= 'a' && plain[0] <= 'z') return After(Key::A, plain[0] - 'a');
    if (plain[0] >= '0' && plain[0] <= '9') return After(Key::Digit0, plain[0] - '0');
  }
  // "F3" matches at n = 3 and gives F1 plus 2 steps; "f03" and "f13" match nothing here.
  for (int n = 1; n <= kFunctionKeys; ++n) {
    if (plain == "f" + std::to_string(n)) return After(Key::F1, n - 1);
  }
  for (const auto& [keyName, key] : kNamedKeys) {
    if (plain == keyName) return key;
  }
  return std::nullopt;
}

}  // namespace coachline
