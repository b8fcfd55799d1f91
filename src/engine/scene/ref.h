#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace coachline {

/// Thrown when an empty `Ref` is used; the loop catches it at the callback and goes on.
class EmptyReference : public std::logic_error {
 public:
  EmptyReference() : std::logic_error("an empty reference was used") {}
};

/// Says whether something is still alive, and stays safe to ask after it has gone.
class Lifeline {
 public:
  bool Alive() const { return cell != nullptr && *cell == generation; }
  bool operator==(const Lifeline&) const = default;

 private:
  friend class Tracked;
  uint32_t* cell = nullptr;
  uint32_t generation = 0;
};

/// The base of everything that a `Ref` can point at.
class Tracked {
 public:
  Lifeline Life() const {
    Lifeline line;
    line.cell = cell;
    line.generation = generation;
    return line;
  }

 protected:
  Tracked();
  /// A copy is a new thing with a life of its own.
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }  // NOLINT: it copies nothing
  ~Tracked() { Expire(); }
  /// Empties every `Ref` to this now, ahead of the destructor.
  void Expire();

 private:
  // Kept apart rather than as a `Lifeline`, so that a derived class's small fields can take the
  // room after them.
  uint32_t* cell = nullptr;
  uint32_t generation = 0;
};

[[noreturn]] void ThrowEmptyReference();

/// A weak handle that reads as empty once its target is destroyed. `T` may be incomplete.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* object)
      : target(object), life(object ? object->Life() : Lifeline()) {}
  template <std::derived_from<Tracked> U>
  requires std::convertible_to<U*, T*> Ref(U& object) : Ref(&object) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
      : target(other.Get()), life(other.Life()) {}

  /// The target, or null.
  T* Get() const { return life.Alive() ? target : nullptr; }
  explicit operator bool() const { return life.Alive(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!life.Alive()) ThrowEmptyReference();
    return target;
  }
  Lifeline Life() const { return life; }

  /// All empty references are equal.
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* target = nullptr;
  Lifeline life;
};

template <class T>
using RefList = std::vector<Ref<T>>;

class Component;
class GameObject;

}  // namespace coachline
