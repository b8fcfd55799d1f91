/*
 * Turns a script and the files it includes into one flat list of parsed lines, in the order in
 * which they will run. Blank lines are dropped, and an include adds the other file's lines in its
 * own place. Any parsing error stops the whole reading.
 */
#include "play/script.h"

#include <filesystem>
#include <iostream>
#include <iterator>

#include "engine/base/assets.h"
#include "engine/base/format.h"

namespace coachline::play {
namespace {

// Ends the recursion when a file includes itself, directly or through others.
constexpr int kMaxIncludeDepth = 16;

void Append(const std::filesystem::path& path, int depth, std::vector<Line>& lines) {
  if (depth > kMaxIncludeDepth) throw ScriptError("includes are nested too deeply");
  const std::string source =
      path == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : ReadFile(path);
  int number = 0;
  for (const std::string& text : Split(source, '\n')) {
    const std::string place = fmt::format("{}:{}", path.string(), ++number);
    try {
      Words words(text);
      if (words.Done()) continue;
      if (words.Accept("include")) {
        // The name is taken relative to the including file's folder, not to where the program was
        // started.
        Append(path.parent_path() / words.Text("a file"), depth + 1, lines);
      } else {
        lines.push_back({place, std::string(Trim(text)), Command::Parse(words, "a command")});
      }
      // Checked after either kind of line, so that leftover words are reported and not silently
      // ignored.
      if (!words.Done())
        throw ScriptError(fmt::format("\"{}\" is one word too many", words.Text("")));
    } catch (const std::runtime_error& error) {
      throw ScriptError(fmt::format("{}: {}", place, error.what()));
    }
  }
}

}  // namespace

Comparison::Comparison(Words& words) {
  const std::string sign = words.Text("a comparison");
  // Each flag says whether the comparison holds for that outcome: `<=` sets less and equal. An
  // unknown sign sets none, which is how it is caught below.
  whenLess = sign == "<" || sign == "<=" || sign == "!=";
  whenEqual = sign == "==" || sign == "<=" || sign == ">=";
  whenGreater = sign == ">" || sign == ">=" || sign == "!=";
  if (!whenLess && !whenEqual && !whenGreater) {
    throw ScriptError(fmt::format("\"{}\" is not a comparison", sign));
  }
}

std::vector<Line> ReadScript(const std::string& path) {
  std::vector<Line> lines;
  Append(path, 0, lines);
  return lines;
}

}  // namespace coachline::play
