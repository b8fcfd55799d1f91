// The tick, and the lists that it runs.

#include "engine/scene/world.h"

#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"

namespace coachline {
namespace {

constexpr double kTickSeconds = 1.0 / 60;
constexpr double kStepSeconds = 1.0 / 50;
// Six ticks make exactly five steps, and on the sixth the backlog should be just one step long.
// Rounding may leave it slightly less, which without the slack would put the step off by a tick.
constexpr double kSlackSeconds = 1e-7;

World* current = nullptr;

// Keeps a standard exception from leaving `work`, so that the rest of the tick goes on. Each type
// of `work` gets its own `last`, so separate lambdas don't share it.
template <class Work>
void LogFailure(std::string_view what, const Work& work) {
  try {
    work();
  } catch (const std::exception& error) {
    // A fault that comes back every tick is worth one line.
    static std::string last;
    if (std::exchange(last, error.what()) != error.what()) LogError("{}: {}", what, error.what());
  }
}

}  // namespace

void CallbackList::Add(Component& component) {
  if (!component.traits->ticks[phase]) return;
  // The component remembers its place, so `Remove` needs no search.
  component.listIndex[phase] = static_cast<int>(entries.size());
  entries.push_back(&component);
}

void CallbackList::Remove(Component& component) {
  // The -1 makes a second removal, or that of a component never added, do nothing.
  const int index = std::exchange(component.listIndex[phase], -1);
  if (index < 0) return;
  // Nulled rather than erased, because `Run` may be walking the list and the other indices must
  // hold.
  entries[index] = nullptr;
  hasGaps = true;
}

void CallbackList::Run() {
  // Gaps are closed only before a walk: [A, null, C] becomes [A, C], and C's index goes from 2 to
  // 1.
  if (std::exchange(hasGaps, false)) {
    std::erase(entries, nullptr);
    for (int i = 0; i < std::ssize(entries); ++i) entries[i]->listIndex[phase] = i;
  }
  // A component added during the walk lies past `count`, so it is first called in the next run.
  for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
    Component* component = entries[i];
    if (component && component->started) component->Guarded([&] { (component->*callback)(); });
  }
}

World::World()
    : callbacks{CallbackList(Component::kFixedUpdate, &Component::FixedUpdate),
                CallbackList(Component::kUpdate, &Component::Update),
                CallbackList(Component::kLateUpdate, &Component::LateUpdate)} {
  if (current) throw std::logic_error("only one engine can run at a time");
  current = this;
  prototypes = &NewObject("Prototypes", nullptr, true);
  prototypes->Unlink();
}

World::~World() {
  while (!roots.empty()) Retire(*roots.back());
  // The prototypes were unlinked from the roots, so the loop above doesn't reach them.
  Retire(*prototypes);
  scheduler.Sweep();
  deadComponents.clear();
  deadObjects.clear();
  scenes.clear();
  resources.clear();
  // The last system made goes first, and objects are already gone by now, so their `OnDestroy`
  // could still use any system.
  while (!systems.empty()) {
    auto [system, slot] = std::move(systems.back());
    systems.pop_back();
    system.reset();
    *slot = nullptr;
  }
  current = nullptr;
}

World& World::Current() {
  if (!current) throw std::logic_error("the engine is not running");
  return *current;
}

void World::Tick() {
  ++clocks.ticks;
  // A scale of 0 stops game time and physics, while the ticks and the wall clock go on.
  clocks.delta = Time::kTickSeconds * clocks.scale;
  clocks.game += kTickSeconds * clocks.scale;
  clocks.physicsBacklog += kTickSeconds * clocks.scale;
  WallClock::Advance(kTickSeconds);

  RunHook(&System::BeginTick);
  RunPhysicsSteps();
  RunHook(&System::AfterPhysics);
  RunStarts();
  callbacks[Component::kUpdate].Run();
  scheduler.RunCalls();
  scheduler.RunSequences(Scheduler::Moment::Update);
  RunHook(&System::AfterUpdate);
  // Catches what the updates, calls and hooks above have enabled, so that its `Start` comes before
  // its first `LateUpdate`.
  RunStarts();
  callbacks[Component::kLateUpdate].Run();
  scheduler.RunSequences(Scheduler::Moment::EndOfFrame);
  DestroyDoomed();
  if (!pendingScene.empty()) LogFailure(pendingScene + " scene", [this] { LoadPendingScene(); });
  RunHook(&System::EndTick);

  // Retired objects and components keep their memory until here or a scene load, so one may be
  // destroyed during its own callback.
  scheduler.Sweep();
  deadComponents.clear();
  deadObjects.clear();
}

void World::RunPhysicsSteps() {
  RunStarts();
  // What is left over carries to the next tick: the first tick adds 0.0167 and makes no step, the
  // second reaches 0.0333, makes one and leaves 0.0133.
  while (clocks.physicsBacklog + kSlackSeconds >= kStepSeconds) {
    clocks.physicsBacklog -= kStepSeconds;
    clocks.inPhysicsStep = true;
    callbacks[Component::kFixedUpdate].Run();
    RunHook(&System::PhysicsStep);
    scheduler.RunSequences(Scheduler::Moment::PhysicsStep);
    clocks.inPhysicsStep = false;
    RunStarts();
  }
}

void World::RunStarts() {
  // A `Start` may enable more components; they start in the same pass.
  for (std::size_t i = 0; i < toStart.size(); ++i) {
    Component* component = toStart[i].Get();
    // A component that isn't running is dropped with `started` still false, so enlisting it again
    // queues it again. `started` is set before the call, so a component queued twice starts once.
    if (!component || !component->running || std::exchange(component->started, true)) continue;
    component->Guarded([&] { component->Start(); });
  }
  toStart.clear();
}

void World::RunHook(void (System::*hook)()) {
  // Rebuilt when a system has been added. Systems of equal order keep the order they were made in.
  if (runOrder.size() != systems.size()) {
    runOrder.clear();
    for (const auto& entry : systems) runOrder.push_back(entry.first.get());
    std::ranges::stable_sort(runOrder, {}, &System::Order);
  }
  for (System* system : runOrder) LogFailure("engine", [&] { (system->*hook)(); });
}

void World::Quit() {
  // Collected as references first, since an `OnQuit` may destroy or disable components still to
  // come.
  RefList<Component> components;
  for (const GameObject* root : roots) root->Collect(components, true);
  for (const Ref<Component>& component : components) {
    if (component && component->running) component->Guarded([&] { component->OnQuit(); });
  }
}

void World::AddSystem(std::unique_ptr<System> system, System*& slot) {
  // The slot's address is kept and written to when the world ends, so the slot must outlive the
  // world.
  slot = system.get();
  systems.emplace_back(std::move(system), &slot);
}

void World::Enlist(Component& component) {
  // `CallbackList::Run` skips what hasn't started, so a component without a `Start` has to be
  // marked here or it would get no callbacks.
  if (!component.traits->starts) component.started = true;
  if (!component.started) toStart.push_back(component);
  for (CallbackList& list : callbacks) list.Add(component);
}

void World::Delist(Component& component) {
  for (CallbackList& list : callbacks) list.Remove(component);
}

void World::DestroyDoomed() {
  // By index, since `OnDestroy` may doom more.
  for (std::size_t i = 0; i < doomedObjects.size(); ++i) {
    if (doomedObjects[i].second <= clocks.game + kSlackSeconds) {
      DestroyImmediate(doomedObjects[i].first);
    }
  }
  // Destroyed objects now read as empty references; those whose time is still to come stay.
  std::erase_if(doomedObjects, [](const auto& entry) { return !entry.first; });
  for (std::size_t i = 0; i < doomedComponents.size(); ++i) DestroyImmediate(doomedComponents[i]);
  doomedComponents.clear();
}

void World::LoadPendingScene() {
  // Emptied before the build, so that a failing scene isn't tried again each tick and a builder
  // can ask for another scene.
  const std::string name = std::exchange(pendingScene, {});
  for (const Ref<GameObject>& root : SceneRoots()) {
    if (root && !root->survivesLoads) Retire(*root);
  }
  // The old scene's memory goes before the new one's comes.
  scheduler.Sweep();
  deadComponents.clear();
  deadObjects.clear();

  currentScene = name;
  clocks.sceneLoadedAt = clocks.game;
  // While this is set, new roots stay dormant, so nothing wakes in a half-built scene.
  buildingScene = true;
  LogFailure(name + " scene", scenes.at(name));
  buildingScene = false;

  // The whole scene is marked active before any component is refreshed, so that none reacts while
  // its neighbours are still marked asleep.
  RefList<Component> affected;
  for (GameObject* root : roots) {
    root->dormant = false;
    root->MarkActive(true, affected);
  }
  for (const Ref<Component>& component : affected) {
    if (component) component->Refresh();
  }
  // Starting now means that no picture is ever drawn of a scene that has not started.
  RunStarts();
}

}  // namespace coachline
