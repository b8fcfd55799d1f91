#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace coachline::play {

/// A script that can't be read.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The words of one script line, taken from the front. A wrong word throws a `ScriptError`.
class Words {
 public:
  struct Word {
    std::string text;
    bool quoted = false;
    /// The N of a trailing "#N".
    int match = 0;
  };

  explicit Words(std::string_view line);

  bool Done() const { return next == words.size(); }
  /// Takes the next word if it is this keyword.
  bool Accept(std::string_view keyword);
  bool NextIsNumber() const;

  /// `what` names the missing word in the error.
  Word Take(std::string_view what);
  std::string Text(std::string_view what) { return Take(what).text; }
  float Number(std::string_view what);
  int Int(std::string_view what);
  /// An optional "within S".
  float Within(float fallbackSeconds);

 private:
  std::vector<Word> words;
  std::size_t next = 0;
};

}  // namespace coachline::play
