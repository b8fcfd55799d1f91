#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/template.h"

/// Content by path, such as "CarPrefabs/010_Car". A resource is built on first use and then shared
/// across scenes. Resources of different types may have the same path.
namespace coachline::Resources {

namespace detail {
using Builder = std::function<std::shared_ptr<void>()>;
void Register(const std::type_info& type, std::string path, Builder build);
std::shared_ptr<void> Load(const std::type_info& type, std::string_view path, bool required);
std::vector<std::string> List(const std::type_info& type, std::string_view folder);
}  // namespace detail

/// `build` returns a `std::shared_ptr` to `T`.
template <class T, class Build>
void Register(std::string path, Build build) {
  detail::Register(typeid(T), std::move(path), [build = std::move(build)] {
    return std::const_pointer_cast<std::remove_const_t<T>>(std::shared_ptr<const T>(build()));
  });
}

/// Null for an unknown path.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
  return std::static_pointer_cast<T>(detail::Load(typeid(T), path, false));
}

/// Throws for an unknown path.
template <class T>
std::shared_ptr<T> Require(std::string_view path) {
  return std::static_pointer_cast<T>(detail::Load(typeid(T), path, true));
}

/// Registers on first use and loads: the way for content to build a mesh or material only once.
template <class T, class Build>
std::shared_ptr<T> Shared(std::string_view path, Build build) {
  if (auto loaded = Load<T>(path)) return loaded;
  Register<T>(std::string(path), std::move(build));
  return Require<T>(path);
}

/// The names of the resources directly in a folder, in name order.
template <class T>
std::vector<std::string> List(std::string_view folder) {
  return detail::List(typeid(T), folder);
}

template <class T>
std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
  if (folder.ends_with('/')) folder.remove_suffix(1);
  std::vector<std::shared_ptr<T>> loaded;
  for (const std::string& name : List<T>(folder)) {
    loaded.push_back(Require<T>(std::string(folder) + '/' + name));
  }
  return loaded;
}

/// The template is named after the last part of its path.
void RegisterTemplate(std::string path, Template::Builder build);
/// Empty for an unknown path.
Template LoadTemplate(std::string_view path);
/// Throws for an unknown path.
Template RequireTemplate(std::string_view path);
std::vector<Template> LoadAllTemplates(std::string_view folder);

}  // namespace coachline::Resources
