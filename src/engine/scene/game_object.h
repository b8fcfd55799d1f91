#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace coachline {

/// A set of layers 0 to 31, one bit each.
using LayerMask = uint32_t;
inline constexpr int kLayerCount = 32;  ///< Layers are numbered from 0 to 31.
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
  return (LayerMask{0} | ... | (LayerMask{1} << layers));
}

/// What stays the same when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// An object's tag. Few tags differ and most objects have none, so each text is kept once, for
/// good, and an object holds where.
class Tag {
 public:
  Tag() = default;
  explicit Tag(std::string_view text) { *this = text; }
  Tag& operator=(std::string_view text);
  operator std::string_view() const { return text ? std::string_view(*text) : std::string_view(); }
  bool empty() const { return !text; }
  friend bool operator==(const Tag& tag, std::string_view text) {
    return std::string_view(tag) == text;
  }

 private:
  const std::string* text = nullptr;  // null for no tag
};

/// A node of the scene tree: a name, a transform, children and components.
class GameObject final : public Tracked {
  // First, in the room that `Tracked` leaves.
  bool retiring = false;
  bool survivesLoads = false;

 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  /// A new empty object at the top of the scene. Inside a template, use `AddChild`.
  static GameObject& Create(std::string name);
  /// A new empty last child, on this object's layer.
  GameObject& AddChild(std::string name, Vec3 localPosition = kZero,
                       Quat localRotation = kNoRotation);

  std::string name;
  Tag tag;

  int Layer() const { return layer; }
  void SetLayer(int newLayer);
  void SetLayerRecursively(int newLayer);
  /// The names from the top of the scene down, joined by "/".
  std::string Path() const;

  // Showing and hiding

  /// Its own switch, whatever its ancestors' are.
  bool ActiveSelf() const { return activeSelf; }
  /// Shown: it and all its ancestors are on, and it is no longer being built.
  bool Active() const { return active; }
  void SetActive(bool on);

  // The tree

  Ref<GameObject> Parent() const { return parent; }
  GameObject& Root();
  /// An empty parent is the top of the scene.
  void SetParent(Ref<GameObject> newParent, Keep keep = Keep::WorldPose);
  int ChildCount() const { return static_cast<int>(children.size()); }
  /// Throws when out of range.
  GameObject& Child(int index) const;
  /// A copy of the list, so it is safe to change the tree while walking it.
  RefList<GameObject> Children() const;
  /// The list itself, for hot loops that leave the tree alone.
  const std::vector<GameObject*>& ChildrenView() const { return children; }
  /// A child by name or by a path of names joined by "/".
  Ref<GameObject> Find(std::string_view path) const;
  /// The first object of that name at any depth below.
  Ref<GameObject> FindDescendant(std::string_view wanted) const;
  /// Whether it is `ancestor` or lies below it.
  bool IsWithin(const GameObject& ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  // The transform

  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocalScale(Vec3 scale);
  void SetLocalPose(Vec3 position, Quat rotation);

  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Quat Rotation() const;
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  Pose WorldPose() const { return {Position(), Rotation()}; }
  /// The size along its own axes; exact unless a turned child sits in an unevenly scaled parent.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
  void SetPose(Vec3 position, Quat rotation);
  void SetPose(const Pose& pose) { SetPose(pose.position, pose.rotation); }

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  /// Turns about its own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * Euler(degrees)); }
  void LookAt(Vec3 point, Vec3 up = kUp);

  const Mat4& WorldMatrix() const {
    if (stale) UpdateWorldTransform();
    return worldMatrix;
  }
  Vec3 TransformPoint(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return Inverse(Rotation()) * world; }

  // Components. The searches also look at hidden objects, and `T` may be any base class.

  /// Adds a component. On a shown object it wakes at once, so pass what `Awake` needs as arguments.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    static const Component::Traits traits = TraitsOf<T>();
    Attach(component, traits);
    return *component;
  }

  /// The first component that implements `T`. The answer is kept for each `T` until a component
  /// comes or goes, as most callers ask for the same few types every tick.
  template <class T>
  Ref<T> Get() const {
    const void* const type = &kLookupType<T>;
    for (const Lookup& lookup : lookups) {
      if (lookup.type == type) return static_cast<T*>(lookup.found);
    }
    T* found = nullptr;
    for (const auto& component : components) {
      if ((found = dynamic_cast<T*>(component.get()))) break;
    }
    lookups.push_back({type, found});
    return found;
  }
  /// On this object or its nearest ancestor that has one.
  template <class T>
  Ref<T> GetInParent() const {
    const Ref<T> own = Get<T>();
    return own || !parent ? own : parent->GetInParent<T>();
  }
  /// On this object or, depth first, below it.
  template <class T>
  Ref<T> GetInChildren() const {
    Ref<T> found = Get<T>();
    for (std::size_t i = 0; !found && i < children.size(); ++i) {
      found = children[i]->GetInChildren<T>();
    }
    return found;
  }
  template <class T>
  RefList<T> GetAll() const {
    RefList<T> found;
    Collect(found, false);
    return found;
  }
  template <class T>
  RefList<T> GetAllInChildren() const {
    RefList<T> found;
    Collect(found, true);
    return found;
  }
  /// Calls `visit(T&)`, guarded, for each component that has woken and implements `T`, which need
  /// not be a component class. This is how events reach their listeners.
  template <class T, class Visit>
  void Notify(Visit&& visit) {
    for (std::size_t i = 0; i < components.size(); ++i) {
      Component& component = *components[i];
      if (auto* listener = component.awake ? dynamic_cast<T*>(&component) : nullptr) {
        component.Guarded([&] { visit(*listener); });
      }
    }
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

 private:
  friend class World;
  friend class Component;

  explicit GameObject(std::string name) : name(std::move(name)) {}

  // Only its address is used: one for each type that `Get` is asked for.
  template <class T>
  static inline char kLookupType = 0;
  struct Lookup {
    const void* type;
    void* found;  // a `T*`, or null
  };

  // A member that `T` leaves alone is still `Component`'s own, and has that type.
  template <class T>
  static Component::Traits TraitsOf() {
    using Inherited = void (Component::*)();
    Component::Traits traits;
    traits.ticks = {!requires(Inherited inherited){inherited = &T::FixedUpdate;
  }
  , !requires(Inherited inherited) { inherited = &T::Update; }
  , !requires(Inherited inherited) { inherited = &T::LateUpdate; }
};
traits.starts = !requires(Inherited inherited) { inherited = &T::Start; };
traits.watchesMoves = !requires(Inherited inherited) { inherited = &T::OnMoved; };
if constexpr (requires { requires T::kCloneable; }) {
  traits.copy = [](const Component& original) -> Component* {
    return new T(static_cast<const T&>(original));
  };
}
return traits;
}  // namespace coachline

template <class T>
void Collect(RefList<T>& found, bool below) const {
  for (const auto& component : components) {
    if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
  }
  if (!below) return;
  for (const GameObject* child : children) child->Collect(found, true);
}

void Attach(Component* component, const Component::Traits& traits);
std::vector<GameObject*>& Siblings() const;
void Unlink();
void RefreshActive();
void MarkActive(bool parentActive, RefList<Component>& affected);
/// Tells this object and everything below it that it has moved.
void Moved();
/// What `Moved` does, through `told` where it is listed and the tree where not.
void TellMoved();
void ListTold();
/// Forgets the `told` lists of this object and its ancestors, whose trees have changed.
void TreeChanged();
/// Lists `movers` afresh; called when one of its components starts or stops running.
void ListMovers();
void UpdateWorldTransform() const;

// One step of a move: an object whose world transform goes stale, or a watcher to tell.
struct Told {
  GameObject* object;  // null for a watcher
  Component* mover;
};

// What a move touches comes first, so that telling a tree of parts takes few cache lines each.
GameObject* parent = nullptr;
std::vector<GameObject*> children;  // owned
// The running components that watch moves, in the order of `components`.
std::vector<Component*> movers;
mutable bool stale = true;
// The steps of a move of this object, in the order that walking its tree takes them, listed at
// its second move since its tree last changed: parts that move together are told by one walk
// down a list, not through every object's children and watchers.
bool toldListed = false;
bool movedSinceChange = false;
bool walkingTold = false;
// These fill the room that the flags above leave, as the map has tens of thousands of objects.
std::uint8_t layer = 0;  // 0 to 31
bool activeSelf = true;
bool active = false;
bool dormant = false;  // still being built, or a prototype
std::vector<std::unique_ptr<Component>> components;
// What `Get` found, emptied whenever `components` changes.
mutable std::vector<Lookup> lookups;

Vec3 localPosition = kZero;
Quat localRotation = kNoRotation;
Vec3 localScale = kOne;
mutable Mat4 worldMatrix;
mutable Quat worldRotation;
// What only an object that moves again and again, or that others are placed in, needs: made
// when first needed, as most of a map's objects never move.
struct MoveMemo {
  std::vector<Told> told;  // see `toldListed`
  // The inverse of the world matrix's axes, worked out on the first `InverseTransformPoint`
  // after each update: children placed in world terms ask their parent for it every time they
  // move.
  Mat3 inverseAxes{};
  bool inverseStale = true;
  bool flattened = false;  // the axes have no inverse
};
mutable std::unique_ptr<MoveMemo> memo;
MoveMemo& Memo() const;
}
;

/// Destroys at the end of this tick, or of the one in which the delay ends. Empty is harmless.
void Destroy(Ref<GameObject> object, float afterGameSeconds = 0);
void Destroy(Ref<Component> component);
void DestroyChildren(const GameObject& object);
/// Destroys now. The memory stays until the end of the tick, so a callback may destroy its own.
void DestroyImmediate(Ref<GameObject> object);
void DestroyImmediate(Ref<Component> component);

/// Moves an object to the top of the scene and lets it live through scene loads.
void KeepAcrossScenes(GameObject& object);

/// Searches of the whole scene, in tree order. They see shown objects only.
Ref<GameObject> FindObject(std::string_view name);
RefList<GameObject> FindAllWithTag(std::string_view tag);
RefList<GameObject> SceneRoots();

}  // namespace coachline
