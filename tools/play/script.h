#pragma once

// The script language. Each command is defined beside its kind, as a parser that returns the work:
//
//   const Command kWait("wait", [](Words& words) -> Step {
//     return [seconds = words.Number("seconds")](Player& player) { player.Wait(seconds); };
//   });
//
// The whole script is parsed before any of it runs.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "play/words.h"

namespace coachline::play {

class Player;

/// Does one line's work; it throws if the line does not hold.
using Step = std::function<void(Player&)>;

/// Whether a condition holds, and what was found, for the failure message.
struct Verdict {
  bool holds = false;
  std::string found;
};
using Check = std::function<Verdict(Player&)>;

/// A word of the language that parses the rest of its line. Defining one adds it.
template <class Result, int kKind>
class Keyword {
 public:
  using Parser = std::function<Result(Words&)>;

  Keyword(std::string name, Parser parser) { Table()[std::move(name)] = std::move(parser); }

  static Result Parse(Words& words, const std::string& what) {
    const std::string name = words.Text(what);
    const auto found = Table().find(name);
    if (found == Table().end()) throw ScriptError("\"" + name + "\" is not " + what);
    return found->second(words);
  }

 private:
  static std::map<std::string, Parser>& Table() {
    static std::map<std::string, Parser> table;
    return table;
  }
};

/// The first word of a line.
using Command = Keyword<Step, 0>;
/// The word after `print`.
using Report = Keyword<Step, 1>;
/// The word after `expect` or `until`, and any `not`.
using Condition = Keyword<Check, 0>;

/// One of == != < <= > >=.
class Comparison {
 public:
  explicit Comparison(Words& words);

  template <class T>
  bool operator()(const T& left, const T& right) const {
    return left < right ? whenLess : left == right ? whenEqual : whenGreater;
  }

 private:
  bool whenLess, whenEqual, whenGreater;
};

/// One parsed line.
struct Line {
  std::string place;  // file:number
  std::string text;
  Step step;
};

/// Reads a script, or standard input for "-", with everything it includes.
std::vector<Line> ReadScript(const std::string& path);

}  // namespace coachline::play
