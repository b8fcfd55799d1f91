#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/scene/ref.h"
#include "engine/scene/sequence.h"

namespace coachline {

class CloneMap;

/// One behaviour of a `GameObject`. Override only the callbacks you need: the others cost nothing.
///
/// A component that `Clone` may copy declares `static constexpr bool kCloneable = true`.
class Component : public Tracked {
 public:
  Component() = default;
  /// A copy has the same settings, but no owner and no history.
  Component(const Component& other) : Tracked(other), enabled(other.enabled) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  /// Once, when its object is first shown, enabled or not. Not available in the constructor:
  /// `Owner()`.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before its first `FixedUpdate` or `Update`.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  /// Only if it has woken.
  virtual void OnDestroy() {}
  /// While running: its object or an ancestor moved, turned, was scaled or got a new parent.
  /// Make a note and no more; changing the scene from here is not allowed.
  virtual void OnMoved() {}
  /// While running: its object's layer changed.
  virtual void OnLayerChanged() {}
  /// While running: the game is about to close.
  virtual void OnQuit() {}
  /// On a fresh copy, before it wakes: the place to point its references into the copied tree.
  virtual void OnCloned(const CloneMap&) {}

  GameObject& Owner() const { return *owner; }
  bool Enabled() const { return enabled; }
  void SetEnabled(bool on);
  /// Enabled, on a shown object: between `OnEnable` and `OnDisable`.
  bool Running() const { return running; }

  /// Runs a sequence at once up to its first wait. It dies when this object is hidden or this
  /// component destroyed; on a hidden object it does not start.
  SequenceHandle StartSequence(Sequence sequence);
  void StopAllSequences();

  /// Calls after game seconds, never inline. Calls survive hiding and die with the component.
  CallHandle Invoke(float seconds, std::function<void()> call);
  CallHandle InvokeRepeating(float firstSeconds, float everySeconds, std::function<void()> call);
  template <class Self>
  CallHandle Invoke(float seconds, void (Self::*method)()) {
    return Invoke(seconds, [this, method] { (static_cast<Self*>(this)->*method)(); });
  }
  template <class Self>
  CallHandle InvokeRepeating(float firstSeconds, float everySeconds, void (Self::*method)()) {
    return InvokeRepeating(firstSeconds, everySeconds,
                           [this, method] { (static_cast<Self*>(this)->*method)(); });
  }
  void CancelAllCalls();

  /// Runs a callback on this component's behalf: an exception is logged once, and goes no further.
  template <class Callback>
  void Guarded(Callback&& callback) {
    try {
      callback();
    } catch (const std::exception& error) {
      ReportFailure(error);
    }
  }

 private:
  friend class GameObject;
  friend class World;
  friend class Scheduler;
  friend class CallbackList;

  enum Phase { kFixedUpdate, kUpdate, kLateUpdate, kPhaseCount };

  /// What a component's class overrides, worked out when it is added.
  struct Traits {
    std::array<bool, kPhaseCount> ticks{};
    bool starts = false;
    bool watchesMoves = false;
    Component* (*copy)(const Component&) = nullptr;
  };

  /// Wakes, enables or disables it to match its own switch and its object.
  void Refresh();
  void Retire();
  void ReportFailure(const std::exception& error);

  // The first flags take the room that `Tracked` leaves.
  bool enabled = true;
  bool awake = false;
  bool running = false;
  bool started = false;
  GameObject* owner = nullptr;
  const Traits* traits = nullptr;  // one for each type, shared
  std::array<int, kPhaseCount> listIndex{-1, -1, -1};
  bool retiring = false;
  bool hasSequences = false;
  // Has reported a failure: the last one's text is kept apart, as few components ever fail.
  bool failed = false;
  // Set while one of a class that watches moves asks not to be told of them.
  bool movesUnwatched = false;

  bool WatchesMoves() const { return traits->watchesMoves && !movesUnwatched; }

 protected:
  /// For a class that overrides `OnMoved`: whether it is told of moves from now on. One that is
  /// not told must notice a move by other means, or have nothing to notice until it asks again.
  void WatchMoves(bool on);
};

}  // namespace coachline
