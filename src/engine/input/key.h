#pragma once

#include <optional>
#include <string_view>

namespace coachline {

/// A key by its place on the keyboard. Left and right Shift are one key, as are the Controls.
// clang-format off
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Up, Down, Left, Right, PageUp, PageDown, Home, End,
  Space, Shift, Control, Escape, Enter, Backspace, Delete, Tab,
  Count
};
// clang-format on

/// The key called "W", "7", "F3", "Page Up", "Left Shift", "Esc"...; case and blanks don't matter.
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace coachline
