#include "engine/storage/settings.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "engine/base/assets.h"
#include "engine/base/json.h"

namespace coachline {

Settings& Settings::Current() {
  static Settings current;
  return current;
}

Settings Settings::Load(const std::string& path) {
  Settings settings;
  const JsonNode defaults = JsonNode::LoadAsset("settings.json");
  for (const std::string& name : defaults.Fields()) settings.values[name] = defaults[name].Text();
  if (!std::filesystem::exists(path)) {
    std::ofstream(path) << ReadAsset("settings.json");
    return settings;
  }
  const JsonNode own = JsonNode::Parse(ReadFile(path), path);
  for (const std::string& name : own.Fields()) {
    if (!settings.values.contains(name)) own[name].Fail("there is no such setting");
    settings.values[name] = own[name].Text();
  }
  return settings;
}

const std::string& Settings::Get(std::string_view name) const {
  const auto found = values.find(name);
  if (found == values.end()) throw std::logic_error(fmt::format("no setting is named {}", name));
  return found->second;
}

void Settings::Override(std::string_view name, std::string value) {
  Get(name);
  values.find(name)->second = std::move(value);
}

}  // namespace coachline
