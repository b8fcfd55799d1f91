// How objects come into the world and leave it.

#include <fmt/core.h>

#include "engine/scene/world.h"

namespace coachline {

GameObject& World::NewObject(std::string name, GameObject* parent, bool dormant) {
  auto* object = new GameObject(std::move(name));
  ++objectCount;
  object->parent = parent;
  object->layer = parent ? parent->layer : 0;
  // Only roots need the scene check, because their children take their inactive state from them on
  // the next line.
  object->dormant = dormant || (buildingScene && !parent);
  object->active = !object->dormant && (!parent || parent->active);
  object->Siblings().push_back(object);
  if (parent) parent->TreeChanged();
  return *object;
}

GameObject& World::Build(std::string name, const Template::Builder& build,
                         const Placement& placement) {
  // Asleep whatever the caller wants, so that components don't wake before the pose and `prepare`
  // are in place.
  GameObject& root = NewObject(std::move(name), placement.parent.Get(), true);
  try {
    build(root);
    if (placement.pose) root.SetPose(*placement.pose);
    if (placement.prepare) placement.prepare(root);
  } catch (...) {
    Retire(root);
    throw;
  }
  // A root of a scene being built sleeps on until `LoadPendingScene` wakes it with the others.
  root.dormant = buildingScene && !root.parent;
  root.RefreshActive();
  return root;
}

GameObject& World::BuildPrototype(std::string name, const Template::Builder& build) {
  // The parent is dormant, so the prototype stays inactive although `Build` clears its own
  // `dormant`.
  return Build(std::move(name), build, {.parent = prototypes});
}

void World::CopyTree(const GameObject& original, GameObject& copy) {
  CloneMap map;
  CopyNodes(original, copy, map);
  // A second pass, because a component may refer to an object copied later than itself; by now the
  // map has every pair.
  for (const auto& component : copy.GetAllInChildren<Component>()) component->OnCloned(map);
}

void World::CopyNodes(const GameObject& original, GameObject& copy, CloneMap& map) {
  map.copies[&original] = &copy;
  copy.tag = original.tag;
  copy.layer = original.layer;
  copy.activeSelf = original.activeSelf;
  copy.SetLocalPose(original.localPosition, original.localRotation);
  copy.SetLocalScale(original.localScale);
  for (const auto& component : original.components) {
    const Component& source = *component;
    if (!source.traits->copy) {
      throw std::logic_error(
          fmt::format("{} on {} can't be cloned", typeid(source).name(), original.Path()));
    }
    Component* twin = source.traits->copy(source);
    map.copies[&source] = twin;
    copy.Attach(twin, *source.traits);
  }
  // Going into the copy would add children to the very list being walked, without end.
  for (const GameObject* child : original.children) {
    // The one sleeping child there can be is the copy itself, placed inside the original.
    if (!child->dormant) {
      CopyNodes(*child, copy.AddChild(child->name), map);
    }
  }
}

// Every `OnDestroy` of a tree runs while the whole tree can still be reached.
void World::Retire(GameObject& object) {
  // `Silence` sets the flag before any `OnDestroy` runs, so a callback that retires the same
  // object again does nothing.
  if (object.retiring) return;
  Silence(object);
  Expire(object);
  object.Unlink();
  object.parent = nullptr;
  deadObjects.emplace_back(&object);
}

void World::Silence(GameObject& object) {
  object.retiring = true;
  // Walks references, since an `OnDestroy` may remove components or move children elsewhere; a
  // child that has left this parent is spared.
  for (const Ref<Component>& component : object.GetAll<Component>()) {
    if (component) component->Retire();
  }
  for (const Ref<GameObject>& child : object.Children()) {
    if (child && child->parent == &object) Silence(*child);
  }
}

void World::Expire(GameObject& object) {
  object.active = false;
  // By index and with the size read anew, because retiring a component may add another.
  for (std::size_t i = 0; i < object.components.size(); ++i) {
    object.components[i]->Retire();  // in case an `OnDestroy` added it
    object.components[i]->Expire();
  }
  for (std::size_t i = 0; i < object.children.size(); ++i) Expire(*object.children[i]);
  object.Expire();
  --objectCount;
}

void World::Retire(Component& component) {
  if (component.retiring) return;
  component.Retire();
  component.Expire();
  auto& siblings = component.owner->components;
  // Looked up only after `Retire`, whose callback may have changed the list and made an earlier
  // position stale.
  const auto found = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  // Ownership moves to the dead list, so the component outlives a call that is still running on
  // it.
  deadComponents.push_back(std::move(*found));
  siblings.erase(found);
  component.owner->lookups.clear();
}

}  // namespace coachline
