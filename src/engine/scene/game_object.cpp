/*
 * Keeps the scene tree, in which an object sits in its parent's `children` or, without a parent,
 * in the world's `roots`. Changes of parent, order or visibility first update the tree and its
 * flags, then let components react through `Refresh`. Delayed destruction is only queued in the
 * world, while the immediate kind goes straight to `World::Retire`.
 */
#include "engine/scene/game_object.h"

#include <fmt/core.h>

#include <mutex>
#include <set>
#include <stdexcept>

#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace coachline {
namespace {

template <class Match>
void CollectShown(const std::vector<GameObject*>& objects, const Match& match,
                  RefList<GameObject>& found) {
  for (GameObject* object : objects) {
    // Nothing below a hidden object is shown, so its whole branch is skipped.
    if (!object->Active()) continue;
    if (match(*object)) found.push_back(object);
    CollectShown(object->ChildrenView(), match, found);
  }
}

Ref<GameObject> First(const RefList<GameObject>& list) {
  return list.empty() ? nullptr : list.front();
}

}  // namespace

GameObject::~GameObject() {
  // These are bare pointers to components that are about to be deleted.
  movers.clear();
  // Last added first, as with members: a component may lean on the ones before it.
  while (!components.empty()) {
    // Cleared on every pass, because a component's destructor may call `Get` and cache a pointer
    // to one that goes next.
    lookups.clear();
    components.pop_back();
  }
  lookups.clear();
  // The destructor does not unlink from the parent, so deleting a child leaves this list unchanged
  // during the walk.
  for (GameObject* child : children) delete child;
}

GameObject& GameObject::Create(std::string name) {
  return World::Current().NewObject(std::move(name), nullptr, false);
}

GameObject& GameObject::AddChild(std::string childName, Vec3 position, Quat rotation) {
  GameObject& child = World::Current().NewObject(std::move(childName), this, false);
  child.SetLocalPose(position, rotation);
  return child;
}

void GameObject::Attach(Component* component, const Component::Traits& traits) {
  components.emplace_back(component);
  // A cached null for this component's type would otherwise hide it from `Get`.
  lookups.clear();
  component->owner = this;
  component->traits = &traits;
  // Must come last: it reads `owner` and `traits`, and may run `Awake` at once.
  component->Refresh();
}

void GameObject::SetLayer(int newLayer) {
  // Checked before the narrowing below, which would turn 256 into layer 0.
  if (newLayer < 0 || newLayer >= kLayerCount) throw std::out_of_range("no such layer");
  if (std::exchange(layer, static_cast<std::uint8_t>(newLayer)) == newLayer) return;
  for (const auto& component : components) {
    if (component->running) component->OnLayerChanged();
  }
}

void GameObject::SetLayerRecursively(int newLayer) {
  SetLayer(newLayer);
  for (GameObject* child : children) child->SetLayerRecursively(newLayer);
}

std::string GameObject::Path() const { return parent ? parent->Path() + '/' + name : name; }

void GameObject::SetActive(bool on) {
  // Kept even under a hidden parent, where it takes effect once the parent is shown.
  activeSelf = on;
  RefreshActive();
}

// The whole tree changes state before any callback runs, so each callback sees the final picture.
void GameObject::RefreshActive() {
  RefList<Component> affected;
  MarkActive(!parent || parent->active, affected);
  for (const Ref<Component>& component : affected) {
    // An earlier callback may have destroyed this component, so each reference is tested just
    // before use.
    if (component) component->Refresh();
  }
}

void GameObject::MarkActive(bool parentActive, RefList<Component>& affected) {
  const bool shown = parentActive && activeSelf && !dormant;
  // A child's state depends on its parent only through `active`, so when that stays the same the
  // whole branch below does too. Showing a parent thus stops at a child that is switched off
  // itself.
  if (std::exchange(active, shown) == shown) return;
  for (const auto& component : components) affected.push_back(component.get());
  for (GameObject* child : children) child->MarkActive(shown, affected);
}

GameObject& GameObject::Root() { return parent ? parent->Root() : *this; }

std::vector<GameObject*>& GameObject::Siblings() const {
  return parent ? parent->children : World::Current().roots;
}

// Searches from the back, since the newest objects are the likeliest to leave.
void GameObject::Unlink() {
  std::vector<GameObject*>& siblings = Siblings();
  const auto found = std::find(siblings.rbegin(), siblings.rend(), this);
  // A reverse iterator's `base()` points one element further on. To remove B from A, B, C,
  // `found.base()` is at C and `std::next(found).base()` is at B.
  if (found != siblings.rend()) siblings.erase(std::next(found).base());
  // `parent` itself is left set, so the caller must put the object back into a list: `SetParent`
  // under the new parent, `SetSiblingIndex` under the same one.
  if (parent) parent->TreeChanged();
}

void GameObject::SetParent(Ref<GameObject> newParent, Keep keep) {
  if (newParent.Get() == parent || retiring) return;
  // A loop in the tree would make walks such as `Path` and `Root` endless.
  if (newParent && newParent->IsWithin(*this)) {
    throw std::logic_error(fmt::format("{} can't be put inside itself", Path()));
  }
  // Read before the move, while the old parent still defines them.
  const Pose pose = WorldPose();
  const Vec3 scale = WorldScale();
  Unlink();
  parent = newParent.Get();
  Siblings().push_back(this);
  if (parent) parent->TreeChanged();
  if (keep == Keep::WorldPose) {
    const Vec3 parentScale = parent ? parent->WorldScale() : kOne;
    // A world scale of 6 under a parent scaled by 2 becomes a local 3. If the parent is flat along
    // any axis there is no such value, and the local scale stays.
    if (parentScale.x * parentScale.y * parentScale.z != 0) localScale = scale / parentScale;
    SetPose(pose);
  }
  // Needed for `Keep::LocalPose` as well, as the same local values now give another world
  // transform.
  Moved();
  // A tree that is being built as part of a scene sleeps at its root.
  World& world = World::Current();
  // Must precede `RefreshActive`, which reads `dormant`. Only the root of the tree sleeps; objects
  // below it are hidden through their parent.
  if (world.buildingScene && !active) dormant = !parent;
  RefreshActive();
}

GameObject& GameObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
  }
  return *children[index];
}

RefList<GameObject> GameObject::Children() const { return {children.begin(), children.end()}; }

Ref<GameObject> GameObject::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (GameObject* child : children) {
    if (child->name != path.substr(0, slash)) continue;
    // Only the first child of that name is followed: for "a/b" with two children "a", a "b" under
    // the second is not found.
    return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
  }
  return {};
}

Ref<GameObject> GameObject::FindDescendant(std::string_view wanted) const {
  for (GameObject* child : children) {
    if (child->name == wanted) return child;
    // A child's whole branch is searched before its next sibling, so a deep match can win over a
    // shallower one.
    if (const auto below = child->FindDescendant(wanted)) return below;
  }
  return {};
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

int GameObject::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void GameObject::SetSiblingIndex(int index) {
  if (retiring) return;
  Unlink();
  std::vector<GameObject*>& siblings = Siblings();
  // The index counts places after removal: moving A in A, B, C to 2 gives B, C, A. Indices out of
  // range go to the nearest end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Destroy(Ref<GameObject> object, float afterGameSeconds) {
  if (object) World::Current().doomedObjects.emplace_back(object, Time::Now() + afterGameSeconds);
}

void Destroy(Ref<Component> component) { World::Current().doomedComponents.push_back(component); }

void DestroyChildren(const GameObject& object) {
  // The live list can be walked because `Destroy` only queues and leaves the tree alone.
  for (GameObject* child : object.ChildrenView()) Destroy(child);
}

void DestroyImmediate(Ref<GameObject> object) {
  if (object) World::Current().Retire(*object);
}

void DestroyImmediate(Ref<Component> component) {
  if (component) World::Current().Retire(*component);
}

void KeepAcrossScenes(GameObject& object) {
  // Keeps the world pose by default, and does nothing for an object already at the top.
  object.SetParent(nullptr);
  World::Keep(object);
}

Ref<GameObject> FindObject(std::string_view name) {
  RefList<GameObject> found;
  // Collects every match in the scene before taking the first, so the cost does not fall when a
  // match comes early.
  CollectShown(
      World::Current().roots, [&](const GameObject& o) { return o.name == name; }, found);
  return First(found);
}

Tag& Tag::operator=(std::string_view newText) {
  if (newText.empty()) {
    text = nullptr;
    return *this;
  }
  static std::mutex guard;
  // Tags point straight at the strings in this set. Adding to a `std::set` never moves its
  // elements, and nothing is erased, so those pointers stay valid; the set itself is never deleted
  // either.
  static auto* const texts = new std::set<std::string, std::less<>>;
  const std::lock_guard lock(guard);
  auto found = texts->find(newText);
  if (found == texts->end()) found = texts->emplace(newText).first;
  text = &*found;
  return *this;
}

RefList<GameObject> FindAllWithTag(std::string_view tag) {
  RefList<GameObject> found;
  CollectShown(
      World::Current().roots, [&](const GameObject& o) { return o.tag == tag; }, found);
  return found;
}

RefList<GameObject> SceneRoots() {
  const std::vector<GameObject*>& roots = World::Current().roots;
  // A copy of the list, with no check of `Active`, so hidden roots are included.
  return {roots.begin(), roots.end()};
}

}  // namespace coachline
