/*
 * Wraps parsed JSON in nodes that pair a value with its path, so that a failed read can say where
 * it happened. Parsing makes the root, and each step to a field or list item goes through one
 * helper that extends the path and shares ownership of the document. Typed readers check the kind
 * before converting and throw on a mismatch. The readers with a fallback build on them.
 */
#include "engine/base/json.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/base/assets.h"

namespace coachline {
namespace {

std::string EntryLabel(std::size_t index, const nlohmann::json& item) {
  // An "id" wins over a "name". Items that are not objects contain neither and get the bare index,
  // counted from 0.
  for (const char* field : {"id", "name"}) {
    if (item.contains(field) && item[field].is_string()) {
      return fmt::format("[{} \"{}\"]", index, item[field].get<std::string>());
    }
  }
  return fmt::format("[{}]", index);
}

}  // namespace

JsonNode::JsonNode(std::shared_ptr<const nlohmann::json> value, std::string place)
    : value(std::move(value)), place(std::move(place)) {}

JsonNode JsonNode::LoadAsset(std::string_view name) { return Parse(ReadAsset(name), name); }

JsonNode JsonNode::Parse(std::string_view text, std::string_view fileName) {
  try {
    // The ": " at the end of the place marks the root; the path and the error text both test for
    // it.
    return {std::make_shared<const nlohmann::json>(nlohmann::json::parse(text)),
            fmt::format("{}: ", fileName)};
  } catch (const nlohmann::json::exception& error) {
    const std::string_view message = error.what();
    // Cuts the library's bracketed exception tag off the front of the message.
    throw DataError(fmt::format("{}: {}", fileName, message.substr(message.find("] ") + 2)));
  }
}

JsonNode JsonNode::Inner(const nlohmann::json& inner, std::string_view step) const {
  // The first field follows the file name without a dot: "buses.json: buses", then "buses.json:
  // buses[2]".
  if (place.ends_with(": ") && step.starts_with('.')) step.remove_prefix(1);
  // This pointer aims at the inner value but holds the whole document alive, so a node may outlive
  // the one it came from. The inner value must therefore live inside this document, not in a
  // temporary copy.
  return {std::shared_ptr<const nlohmann::json>(value, &inner), place + std::string(step)};
}

void JsonNode::Fail(std::string_view problem) const {
  throw DataError(fmt::format("{}{}{}", place, place.ends_with(": ") ? "" : ": ", problem));
}

bool JsonNode::Has(std::string_view field) const {
  // Asking a non-object for a field throws rather than answering no. A field set to null counts as
  // present, so the typed readers reject it and no fallback applies.
  if (!value->is_object()) Fail("expected an object");
  return value->contains(field);
}

JsonNode JsonNode::operator[](std::string_view field) const {
  if (!Has(field)) Fail(fmt::format("\"{}\" is missing", field));
  return Inner(*value->find(field), fmt::format(".{}", field));
}

std::vector<JsonNode> JsonNode::Items() const {
  if (!IsArray()) Fail("expected a list");
  std::vector<JsonNode> items;
  // The item must be bound by reference, because the new node keeps its address. The size before
  // the push is the item's index.
  for (const auto& item : *value) items.push_back(Inner(item, EntryLabel(items.size(), item)));
  return items;
}

std::vector<JsonNode> JsonNode::Items(std::string_view field) const {
  // Only absence gives an empty list; a field of another kind still throws.
  return Has(field) ? (*this)[field].Items() : std::vector<JsonNode>();
}

std::vector<std::string> JsonNode::Fields() const {
  if (!value->is_object()) Fail("expected an object");
  std::vector<std::string> names;
  for (const auto& field : value->items()) names.push_back(field.key());
  return names;
}

bool JsonNode::IsText() const { return value->is_string(); }
bool JsonNode::IsNumber() const { return value->is_number(); }
bool JsonNode::IsArray() const { return value->is_array(); }

bool JsonNode::Bool() const {
  if (!value->is_boolean()) Fail("expected true or false");
  return value->get<bool>();
}

int JsonNode::Int() const {
  // A number written as 2.0 is refused. Comparing as a double catches values too large for an int
  // before the conversion can wrap them; the accepted range is -2147483647 to 2147483647.
  if (!value->is_number_integer() || std::abs(value->get<double>()) > INT32_MAX) {
    Fail("expected a whole number");
  }
  return value->get<int>();
}

float JsonNode::Float() const {
  if (!IsNumber()) Fail("expected a number");
  return value->get<float>();
}

std::string JsonNode::Text() const {
  if (!IsText()) Fail("expected a text");
  return value->get<std::string>();
}

std::vector<JsonNode> JsonNode::Tuple(std::size_t size) const {
  // Only the length is checked here. Each part is checked when read as a float, so the error names
  // its index.
  if (!IsArray() || value->size() != size) Fail(fmt::format("expected {} numbers", size));
  return Items();
}

Vec2 JsonNode::Vector2() const {
  const auto parts = Tuple(2);
  return {parts[0].Float(), parts[1].Float()};
}

Vec3 JsonNode::Vector3() const {
  const auto parts = Tuple(3);
  return {parts[0].Float(), parts[1].Float(), parts[2].Float()};
}

Color JsonNode::Rgba() const {
  const auto color = ParseColor(Text());
  if (!color) Fail("expected a colour such as \"#ffaa00\"");
  return *color;
}

// In this group the fallback covers a missing field only; a present one of the wrong kind throws.
bool JsonNode::Bool(std::string_view field, bool fallback) const {
  return Has(field) ? (*this)[field].Bool() : fallback;
}
int JsonNode::Int(std::string_view field, int fallback) const {
  return Has(field) ? (*this)[field].Int() : fallback;
}
float JsonNode::Float(std::string_view field, float fallback) const {
  return Has(field) ? (*this)[field].Float() : fallback;
}
std::string JsonNode::Text(std::string_view field, std::string_view fallback) const {
  return Has(field) ? (*this)[field].Text() : std::string(fallback);
}
Color JsonNode::Rgba(std::string_view field, Color fallback) const {
  return Has(field) ? (*this)[field].Rgba() : fallback;
}

}  // namespace coachline
