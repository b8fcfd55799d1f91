#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace coachline {

/// Hosts, keys and web addresses: the texts of the profile's settings.json over the defaults in
/// assets/settings.json, which also says which names exist.
class Settings {
 public:
  /// The settings in force.
  static Settings& Current();

  /// Writes the defaults there if the file is missing. Throws a `DataError` if it is malformed.
  static Settings Load(const std::string& path);

  /// Throws for a name that has no default.
  const std::string& Get(std::string_view name) const;
  /// For this run only.
  void Override(std::string_view name, std::string value);

 private:
  std::map<std::string, std::string, std::less<>> values;
};

}  // namespace coachline
