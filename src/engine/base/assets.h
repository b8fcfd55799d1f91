#pragma once

// The files under assets/, found beside the running program from any working folder.

#include <string>
#include <string_view>
#include <vector>

namespace coachline {

/// The full path of an asset such as "shaders/lit.frag".
std::string AssetPath(std::string_view name);
/// The asset's bytes; throws if it can't be read.
std::string ReadAsset(std::string_view name);
/// The file names in an asset folder, in name order.
std::vector<std::string> ListAssets(std::string_view folder);

/// Any file's bytes; throws if it can't be read.
std::string ReadFile(const std::string& path);

}  // namespace coachline
