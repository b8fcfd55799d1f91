/*
 * Keeps a table in the current `World`, keyed by type and then by path, of builders and what they
 * have built. Registering only stores a builder; the first load runs it and keeps the result for
 * later loads. The template functions use the same table with `Template` as the type, and return
 * copies that share one recipe.
 */
#include "engine/scene/resources.h"

#include <fmt/core.h>

#include "engine/scene/world.h"

namespace coachline::Resources {

void detail::Register(const std::type_info& type, std::string path, Builder build) {
  // Registering a path again also drops what was built, so the next load builds anew.
  World::Current().resources[type][std::move(path)] = {std::move(build), nullptr};
}

std::shared_ptr<void> detail::Load(const std::type_info& type, std::string_view path,
                                   bool required) {
  auto& ofType = World::Current().resources[type];
  const auto found = ofType.find(path);
  if (found == ofType.end()) {
    if (required) throw std::runtime_error(fmt::format("the resource \"{}\" is missing", path));
    return nullptr;
  }
  World::Resource& resource = found->second;
  // Null marks an unbuilt entry, so a builder that returns null runs again at each load.
  if (!resource.built) resource.built = resource.build();
  return resource.built;
}

std::vector<std::string> detail::List(const std::type_info& type, std::string_view folder) {
  const std::string prefix = std::string(folder) + (folder.ends_with('/') ? "" : "/");
  const auto& ofType = World::Current().resources[type];
  std::vector<std::string> names;
  // The keys are sorted, so all matches lie together from here on and the first mismatch ends the
  // walk.
  for (auto at = ofType.lower_bound(prefix); at != ofType.end(); ++at) {
    if (!at->first.starts_with(prefix)) break;
    std::string name = at->first.substr(prefix.size());
    // For the folder "A", the path "A/B" gives "B", while "A/B/C" leaves "B/C" and is passed over.
    if (name.find('/') == std::string::npos) names.push_back(std::move(name));
  }
  return names;
}

void RegisterTemplate(std::string path, Template::Builder build) {
  // Without a slash, `npos + 1` wraps to 0 and the whole path is the name. `path` is read here
  // before it is moved away below.
  const Template recipe(path.substr(path.rfind('/') + 1), std::move(build));
  Register<Template>(std::move(path), [recipe] { return std::make_shared<Template>(recipe); });
}

Template LoadTemplate(std::string_view path) {
  const auto recipe = Load<Template>(path);
  return recipe ? *recipe : Template();
}

Template RequireTemplate(std::string_view path) { return *Require<Template>(path); }

std::vector<Template> LoadAllTemplates(std::string_view folder) {
  std::vector<Template> recipes;
  for (const auto& recipe : LoadAll<Template>(folder)) recipes.push_back(*recipe);
  return recipes;
}

}  // namespace coachline::Resources
