/*
 * Turns builders into object trees by passing a name, a builder and a placement to `World::Build`.
 * Copies of a `Template` share one `Recipe`, and with it the prototype. An empty template throws
 * in `Checked` once its recipe is needed.
 */
#include "engine/scene/template.h"

#include "engine/scene/world.h"

namespace coachline {

struct Template::Recipe {
  std::string name;
  Builder build;
  // Weak, so the recipe doesn't keep the prototype alive.
  Ref<GameObject> prototype;
};

Template::Template(std::string name, Builder build)
    : recipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build), {}})) {}

Template::Recipe& Template::Checked() const {
  if (!recipe) throw std::logic_error("an empty template was used");
  return *recipe;
}

const std::string& Template::Name() const { return Checked().name; }

const GameObject& Template::Prototype() const {
  Recipe& own = Checked();
  // Built on first request, and again if the earlier prototype has been destroyed, since the `Ref`
  // then reads as empty.
  if (!own.prototype) own.prototype = World::Current().BuildPrototype(own.name, own.build);
  return *own.prototype;
}

void Template::BuildInto(GameObject& root) const { Checked().build(root); }

GameObject& Instantiate(const Template& recipe, const Placement& placement) {
  return World::Current().Build(
      recipe.Name() + "(Clone)", [&](GameObject& root) { recipe.BuildInto(root); }, placement);
}

GameObject& Instantiate(const Template& recipe, GameObject& parent) {
  return Instantiate(recipe, {.parent = parent});
}

GameObject& Instantiate(const Template& recipe, Vec3 position, Quat rotation,
                        Ref<GameObject> parent) {
  return Instantiate(recipe, {.parent = parent, .pose = Pose{position, rotation}});
}

GameObject& BuildObject(std::string name, const Template::Builder& build, Ref<GameObject> parent) {
  return World::Current().Build(std::move(name), build, {.parent = parent});
}

GameObject& Clone(const GameObject& original, const Placement& placement) {
  World& world = World::Current();
  // Copying the tree takes the place of a template's builder, so a clone goes through the same
  // `Build` as an instance.
  return world.Build(
      original.name + "(Clone)", [&](GameObject& copy) { world.CopyTree(original, copy); },
      placement);
}

}  // namespace coachline
