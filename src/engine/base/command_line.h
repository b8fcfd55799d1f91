#pragma once

#include <CLI/CLI.hpp>
#include <cstdio>
#include <optional>

namespace coachline {

inline constexpr int kExitBadUsage = 2;

inline void AddSizeOption(CLI::App& app, int& width, int& height) {
  const auto read = [&width, &height](const std::string& text) {
    char extra = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) != 2 || width < 16 ||
        height < 16) {
      throw CLI::ValidationError("--size", "expected a size like 1280x720");
    }
  };
  app.add_option_function<std::string>("--size", read, "Size of the picture")->type_name("WxH");
}

/// Adds `--version` and parses. Gives the exit code if the program should end here: after help,
/// or after one line about a bad option.
inline std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv) {
  app.set_version_flag("--version", app.get_name() + " " COACHLINE_VERSION);
  try {
    app.parse(argc, argv);
    return {};
  } catch (const CLI::Success& request) {
    return app.exit(request);
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "%s: %s (see --help)\n", app.get_name().c_str(), error.what());
    return kExitBadUsage;
  }
}

}  // namespace coachline
