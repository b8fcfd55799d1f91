#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/scene/game_object.h"

namespace coachline {

/// A recipe for an object tree. The builder fills in a sleeping root; nothing wakes until it has
/// returned. It is cheap to copy, and a default one is empty.
class Template {
 public:
  using Builder = std::function<void(GameObject& root)>;

  Template() = default;
  Template(std::string name, Builder build);

  explicit operator bool() const { return recipe != nullptr; }
  const std::string& Name() const;
  /// A copy that is in no scene and never wakes, built once, for reading the template's values.
  const GameObject& Prototype() const;

  /// Builds the template's content into an object that exists already.
  void BuildInto(GameObject& root) const;

 private:
  struct Recipe;
  Recipe& Checked() const;

  std::shared_ptr<Recipe> recipe;
};

/// Where and how an instance starts its life.
struct Placement {
  Ref<GameObject> parent;
  /// A world pose. Without one, the pose that the template gives its root is local to the parent.
  std::optional<Pose> pose;
  /// Sets fields after the build and before anything wakes.
  std::function<void(GameObject&)> prepare;
};

/// Builds and wakes an instance named after its template plus "(Clone)". Throws for an empty one.
GameObject& Instantiate(const Template& recipe, const Placement& placement = {});
GameObject& Instantiate(const Template& recipe, GameObject& parent);
GameObject& Instantiate(const Template& recipe, Vec3 position, Quat rotation = kNoRotation,
                        Ref<GameObject> parent = {});

/// Builds a one-off tree asleep, then wakes it: a template without the ceremony.
GameObject& BuildObject(std::string name, const Template::Builder& build,
                        Ref<GameObject> parent = {});

/// Copies a tree with its components' current values; each must be `kCloneable`.
GameObject& Clone(const GameObject& original, const Placement& placement = {});

/// Leads from each object and component of a cloned tree to its copy.
class CloneMap {
 public:
  /// The copy of what `ref` points at, or `ref` itself if that lies outside the tree.
  template <class T>
  Ref<T> operator()(Ref<T> ref) const {
    const auto found = copies.find(ref.Get());
    return found == copies.end() ? ref : Ref<T>(static_cast<T*>(found->second));
  }

 private:
  friend class World;
  std::unordered_map<const Tracked*, Tracked*> copies;
};

}  // namespace coachline
