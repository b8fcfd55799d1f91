#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace coachline {

/// Moves a damaged file, and its companions (`path` + each suffix), to the first free
/// `path.damaged-N`, keeping every byte for whoever wants to look at it. Empty if it can't be
/// moved.
std::string SetAside(const std::string& path, std::initializer_list<const char*> companions = {});

/// Writes through a temporary file and a rename, so that `path` ends whole: new or as it was.
/// False if the disk refused.
bool ReplaceFile(const std::string& path, std::string_view content);

}  // namespace coachline
