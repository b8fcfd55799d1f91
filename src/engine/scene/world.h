#pragma once

// Private to engine/scene: the state behind `Engine` and the free functions.

#include <map>
#include <typeindex>

#include "engine/scene/resources.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/system.h"

namespace coachline {

/// The running components that override one per-tick callback, in the order they were enabled.
class CallbackList {
 public:
  CallbackList(int phase, void (Component::*callback)()) : phase(phase), callback(callback) {}

  void Add(Component& component);
  void Remove(Component& component);
  /// Calls those that have started; the list may change meanwhile.
  void Run();

 private:
  int phase;
  void (Component::*callback)();
  std::vector<Component*> entries;  // null where one was removed
  bool hasGaps = false;
};

/// The clocks behind `Time`.
struct Clocks {
  long ticks = 0;
  double game = 0;
  double sceneLoadedAt = 0;
  double physicsBacklog = 0;
  float delta = 0;
  float scale = 1;
  bool inPhysicsStep = false;
};

/// Owns every object, system and resource, and runs the tick.
class World {
 public:
  struct Resource {
    Resources::detail::Builder build;
    std::shared_ptr<void> built;
  };

  World();
  ~World();
  static World& Current();

  void Tick();
  void Quit();

  void AddSystem(std::unique_ptr<System> system, System*& slot);
  void Enlist(Component& component);
  void Delist(Component& component);

  GameObject& NewObject(std::string name, GameObject* parent, bool dormant);
  /// Builds asleep, places and wakes; a builder that throws leaves nothing behind.
  GameObject& Build(std::string name, const Template::Builder& build, const Placement& placement);
  GameObject& BuildPrototype(std::string name, const Template::Builder& build);
  void CopyTree(const GameObject& original, GameObject& copy);

  void Retire(GameObject& object);
  void Retire(Component& component);
  static void Keep(GameObject& object) { object.survivesLoads = true; }

  Clocks clocks;
  Scheduler scheduler;
  std::vector<GameObject*> roots;  // owned
  int objectCount = 0;

  std::vector<std::pair<Ref<GameObject>, double>> doomedObjects;  // with their game time
  RefList<Component> doomedComponents;

  std::map<std::string, std::function<void()>, std::less<>> scenes;
  std::string currentScene;
  std::string pendingScene;
  bool buildingScene = false;

  std::map<std::type_index, std::map<std::string, Resource, std::less<>>> resources;

 private:
  void RunHook(void (System::*hook)());
  void RunStarts();
  void RunPhysicsSteps();
  void DestroyDoomed();
  void LoadPendingScene();
  void CopyNodes(const GameObject& original, GameObject& copy, CloneMap& map);
  void Silence(GameObject& object);
  void Expire(GameObject& object);

  std::vector<std::pair<std::unique_ptr<System>, System**>> systems;  // in the order made
  std::vector<System*> runOrder;
  std::array<CallbackList, Component::kPhaseCount> callbacks;
  RefList<Component> toStart;
  GameObject* prototypes = nullptr;
  std::vector<std::unique_ptr<GameObject>> deadObjects;
  std::vector<std::unique_ptr<Component>> deadComponents;
};

}  // namespace coachline
