#pragma once

#include <string>
#include <string_view>

namespace coachline {

/// A new secret: 32 random bytes, as 64 hexadecimal digits.
std::string NewSecret();
/// The SHA-256 digest of `text`, as 64 hexadecimal digits. The server keeps only this of a secret,
/// so that its database gives no one the means to write as an installation.
std::string Digest(std::string_view text);
/// Compares in a time that depends on the lengths alone.
bool SameText(std::string_view a, std::string_view b);

}  // namespace coachline
