/*
 * Splits a script line into words once, in the constructor; the other methods then walk through
 * them with `next`. Taking a word moves on even if it then fails to parse as a number, while
 * `Accept` and `NextIsNumber` leave a word that doesn't fit in place.
 */
#include "play/words.h"

#include "engine/base/format.h"

namespace coachline::play {
namespace {

// Reads past the closing quote; a backslash takes the next character as it is, and \n is a line.
std::string TakeQuoted(std::string_view& line) {
  std::string text;
  for (std::size_t i = 1; i < line.size(); ++i) {
    if (line[i] == '"') {
      line.remove_prefix(i + 1);
      return text;
    }
    const bool escaped = line[i] == '\\' && i + 1 < line.size();
    // Steps onto the escaped character, so `\"` adds a quote instead of ending the text.
    i += escaped;
    text += escaped && line[i] == 'n' ? '\n' : line[i];
  }
  throw ScriptError("a quote is not closed");
}

std::string_view TakeUpTo(std::string_view& line, std::string_view stops) {
  const std::string_view word = line.substr(0, line.find_first_of(stops));
  line.remove_prefix(word.size());
  return word;
}

}  // namespace

Words::Words(std::string_view line) {
  while (!(line = Trim(line)).empty() && line.front() != '#') {
    Word& word = words.emplace_back();
    word.quoted = line.front() == '"';
    word.text = word.quoted ? TakeQuoted(line) : std::string(TakeUpTo(line, " \t#"));
    // `Play#2` is Play with match 2, and `Play#note` is Play with the rest dropped. In `Play #2`
    // the space makes `#2` a comment, which ends the loop.
    if (!line.starts_with('#')) continue;
    const auto match = ParseInt(TakeUpTo(line, " \t").substr(1));
    if (!match) return;  // a comment that starts right after the word
    word.match = *match;
  }
}

bool Words::Accept(std::string_view keyword) {
  // A quoted word is never a keyword, so a text that reads "within" can still be given.
  if (Done() || words[next].quoted || words[next].text != keyword) return false;
  ++next;
  return true;
}

bool Words::NextIsNumber() const { return !Done() && ParseFloat(words[next].text); }

Words::Word Words::Take(std::string_view what) {
  if (Done()) throw ScriptError(fmt::format("expected {}", what));
  return words[next++];
}

float Words::Number(std::string_view what) {
  if (const auto number = ParseFloat(Text(what))) return *number;
  throw ScriptError(fmt::format("expected {}, as a number", what));
}

int Words::Int(std::string_view what) {
  if (const auto number = ParseInt(Text(what))) return *number;
  throw ScriptError(fmt::format("expected {}, as a whole number", what));
}

// The fallback applies only if the keyword is absent; "within" with no number after it throws.
float Words::Within(float fallbackSeconds) {
  return Accept("within") ? Number("seconds") : fallbackSeconds;
}

}  // namespace coachline::play
