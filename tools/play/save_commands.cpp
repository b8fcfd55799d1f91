// Writing, checking and printing the save.

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "play/output.h"
#include "play/player.h"
#include "play/script.h"

namespace coachline::play {
namespace {

const Command kSet("set", [](Words& words) -> Step {
  // The type decides how the value is parsed, so it comes first on the line. All of this happens
  // while the script is read, so a wrong type or value stops the run before the game starts.
  const std::string type = words.Text("int, float or string");
  const std::string key = words.Text("a key");
  if (type == "int") {
    return [key, value = words.Int("a value")](Player&) { Prefs().SetInt(key, value); };
  }
  if (type == "float") {
    return [key, value = words.Number("a value")](Player&) { Prefs().SetFloat(key, value); };
  }
  if (type != "string") throw ScriptError("expected int, float or string");
  return [key, value = words.Text("a value")](Player&) { Prefs().SetString(key, value); };
});

// KEY OP VALUE, with `take` reading the value from the script and `read` from the save.
template <class Take, class Read>
Check CompareSaved(Words& words, Take take, Read read) {
  // `take` and `read` must yield the same type, as `Comparison` accepts only two values of one
  // type. The key, the operator and the value are read in that order; the save is read afresh at
  // each check.
  const std::string key = words.Text("a key");
  const Comparison compare(words);
  return [key, compare, read, wanted = (words.*take)("a value")](Player&) {
    // The fallback is 0 or an empty text, so a missing key can't be told from one saved with that
    // value: `int KEY == 0` holds for both.
    const auto saved = (Prefs().*read)(key, {});
    return Verdict{compare(saved, wanted), fmt::format("{} is {}", key, saved)};
  };
}

const Condition kInt("int", [](Words& words) {
  return CompareSaved(words, &Words::Int, &PreferenceStore::GetInt);
});
const Condition kFloat("float", [](Words& words) {
  return CompareSaved(words, &Words::Number, &PreferenceStore::GetFloat);
});
const Condition kString("string", [](Words& words) {
  return CompareSaved(words, &Words::Text, &PreferenceStore::GetString);
});

const Report kSaves("saves", [](Words&) -> Step {
  return [](Player&) {
    nlohmann::ordered_json saves = nlohmann::ordered_json::object();
    for (const auto& entry : Prefs().All()) {
      auto& slot = saves[entry.first];
      // The visit gives the slot the type in which the value was saved, so numbers and text stay
      // distinct in the JSON.
      std::visit([&](const auto& value) { slot = value; }, entry.second);
      // JSON keeps a float as a double, which would print digits that the save never held.
      if (slot.is_number_float()) slot = Tidy(slot.get<float>());
    }
    PrintJson(saves);
  };
});

}  // namespace
}  // namespace coachline::play
