/*
 * Fills nameList from names.json as the component wakes; a missing or empty file is logged and
 * adds no names, though Instance is already set by then.
 */
#include "core/bot_names.h"

#include <stdexcept>

#include "engine/base/assets.h"
#include "engine/base/json.h"
#include "engine/base/log.h"

namespace coachline {

void NamesToList::Awake() {
  Instance = this;
  std::string text;
  try {
    text = ReadAsset("names.json");
  } catch (const std::runtime_error&) {
    return LogError("names.json is not found on Resources folder");
  }
  if (text.empty()) return LogError("names.json is empty");
  for (const JsonNode& name : JsonNode::Parse(text, "names.json")["name"].Items()) {
    nameList.push_back(name.Text());
  }
}

}  // namespace coachline
