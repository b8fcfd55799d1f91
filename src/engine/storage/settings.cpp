/*
 * Holds the settings as a map from name to text. Load fills it with the defaults before anything
 * else, because Read takes only names already in the map. Read then lays the file's texts over
 * them and records the first fault in `problem`, which makes Load move the file away and write the
 * merged texts in its place.
 */
#include "engine/storage/settings.h"

#include <fmt/core.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/base/assets.h"
#include "engine/base/json.h"
#include "engine/storage/damaged_files.h"

namespace coachline {
namespace {

using Json = nlohmann::ordered_json;

}  // namespace

Settings& Settings::Current() {
  static Settings current;
  return current;
}

Settings Settings::Load(const std::string& path) {
  Settings settings;
  const JsonNode defaults = JsonNode::LoadAsset("settings.json");
  for (const std::string& name : defaults.Fields()) settings.values[name] = defaults[name].Text();
  std::error_code error;
  // A failed check isn't taken for a missing file: Read then tries the path and reports what
  // stands in the way.
  if (!std::filesystem::exists(path, error) && !error) {
    ReplaceFile(path, ReadAsset("settings.json"));
    return settings;
  }
  settings.Read(path);
  if (!settings.problem.empty()) {
    settings.damagedFile = SetAside(path);
    // Written only once the old file is out of the way, or the one copy of what couldn't be read
    // would be lost.
    if (!settings.damagedFile.empty()) ReplaceFile(path, settings.Text());
  }
  return settings;
}

// Takes every known name that holds a text, up to the end of the file or the first fault in it.
void Settings::Read(const std::string& path) {
  std::string text;
  try {
    text = ReadFile(path);
  } catch (const std::exception& unreadable) {
    problem = unreadable.what();
    return;
  }
  std::string key;
  bool inObject = false;
  const auto fault = [&](std::string what) {
    if (problem.empty()) problem = std::move(what);
  };
  // Runs during the parse, so texts met before a syntax error are already in `values`. With "x"
  // and then 5 for two known names, the first is taken, and the second keeps its default and sets
  // the fault.
  const auto take = [&](int depth, Json::parse_event_t event, Json& parsed) {
    using Event = Json::parse_event_t;
    const bool whole =
        event == Event::value || event == Event::object_end || event == Event::array_end;
    if (depth == 0 && event == Event::object_start) inObject = true;
    if (depth == 0 && whole && !parsed.is_object()) fault("expected an object of settings");
    if (depth == 1 && event == Event::key) key = parsed.get<std::string>();
    // A nested object is judged once, at its end; its own keys come at depth 2 and leave `key`
    // alone.
    if (depth != 1 || !whole || !inObject) return true;
    const auto known = values.find(key);
    if (known == values.end()) {
      fault(fmt::format("{}: there is no such setting", key));
    } else if (!parsed.is_string()) {
      fault(fmt::format("{}: expected a text", key));
    } else {
      known->second = parsed.get<std::string>();
    }
    return false;  // each field is taken here, so the document needn't keep it
  };
  try {
    const Json unused = Json::parse(text, take);
  } catch (const Json::exception& malformed) {
    if (problem.empty()) problem = malformed.what();
  }
  if (!problem.empty()) problem = fmt::format("{}: {}", path, problem);
}

std::string Settings::Text() const {
  Json document = Json::object();
  for (const auto& [name, value] : values) document[name] = value;
  return document.dump(2) + '\n';
}

const std::string& Settings::Get(std::string_view name) const {
  const auto found = values.find(name);
  if (found == values.end()) throw std::logic_error(fmt::format("no setting is named {}", name));
  return found->second;
}

void Settings::Override(std::string_view name, std::string value) {
  // Throws for an unknown name, so the lookup below always finds one.
  Get(name);
  values.find(name)->second = std::move(value);
}

}  // namespace coachline
