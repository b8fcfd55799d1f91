#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace coachline {

/// A fault in a data file, such as `buses.json: buses[2 "030"].price: expected a whole number`.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A value in a JSON document that knows where it is, so that a wrong or missing field throws a
/// `DataError` naming the file, the entry (by its "id" or "name") and the field.
class JsonNode {
 public:
  static JsonNode LoadAsset(std::string_view name);
  static JsonNode Parse(std::string_view text, std::string_view fileName);

  bool Has(std::string_view field) const;
  /// A field that must be present.
  JsonNode operator[](std::string_view field) const;
  std::vector<JsonNode> Items() const;
  /// The items of a field that may be absent.
  std::vector<JsonNode> Items(std::string_view field) const;
  /// An object's field names, in name order.
  std::vector<std::string> Fields() const;

  bool IsText() const;
  bool IsNumber() const;
  bool IsArray() const;

  bool Bool() const;
  int Int() const;
  float Float() const;
  std::string Text() const;
  Vec2 Vector2() const;  // [x, y]
  Vec3 Vector3() const;  // [x, y, z]
  Color Rgba() const;    // "#rrggbb" or "#rrggbbaa"

  /// Optional fields, with the value to use when they are absent.
  bool Bool(std::string_view field, bool fallback) const;
  int Int(std::string_view field, int fallback) const;
  float Float(std::string_view field, float fallback) const;
  std::string Text(std::string_view field, std::string_view fallback) const;
  Color Rgba(std::string_view field, Color fallback) const;

  /// Throws a `DataError` about this value.
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  JsonNode(std::shared_ptr<const nlohmann::json> value, std::string place);
  JsonNode Inner(const nlohmann::json& inner, std::string_view step) const;
  std::vector<JsonNode> Tuple(std::size_t size) const;

  std::shared_ptr<const nlohmann::json> value;
  std::string place;
};

}  // namespace coachline
