/*
 * Checks how objects and components live: when their callbacks run, how templates, scenes and
 * clones come to life, what references hold after a destruction, and which watchers hear a move.
 * Components append words to one global trace, and a test compares what TakeTrace returns with the
 * order it expects. TakeTrace also empties the trace, so a check covers only what happened since
 * the take before it. Work that waits for a tick, such as Start, a scene load or a plain Destroy,
 * shows only after engine.Tick or RunFor.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace coachline {
namespace {

using testing::ElementsAre;
using LifeCycle = EngineTest;

std::string trace;
std::string TakeTrace() { return std::exchange(trace, {}); }

struct Recorder : Component {
  void Note(const std::string& what) { trace += label + what + " "; }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("Enable"); }
  void Start() override { Note("Start"); }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy"); }
  // Set once Add has returned. On a live object that is too late for Awake and Enable, which are
  // noted without it; in a template or a scene's build function waking is put off, so they carry
  // it.
  std::string label;
};

struct Ticker : Recorder {
  void FixedUpdate() override { Note("Fixed"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("Late"); }
  Sequence Steps() {
    co_await NextTick();
    Note("Sequence");
    co_await EndOfFrame();
    Note("End");
  }
};

TEST_F(LifeCycle, OneTickRunsItsPhasesInOrder) {
  engine.Tick();  // The first tick is shorter than a physics step.
  TakeTrace();
  auto& ticker = GameObject::Create("a").Add<Ticker>();
  ticker.StartSequence(ticker.Steps());
  ticker.Invoke(0, [&] { ticker.Note("Call"); });
  // Destroy only marks the object: the whole next tick still runs on it, and Disable and Destroy
  // come at that tick's end.
  Destroy(ticker.Owner());
  EXPECT_EQ(TakeTrace(), "Awake Enable ");
  engine.Tick();
  // The sequence began before this tick, so its NextTick wait ends here, after Update and the due
  // call but before LateUpdate.
  EXPECT_EQ(TakeTrace(), "Start Fixed Update Call Sequence Late End Disable Destroy ");
}

TEST_F(LifeCycle, ATemplateWakesWholeAndHiddenPartsWaitToBeShown) {
  const Template recipe("t", [](GameObject& root) {
    root.Add<Recorder>().label = "a.";
    GameObject& child = root.AddChild("child");
    child.Add<Recorder>().label = "b.";
    // Hidden before it ever woke, so "b." notes nothing until SetActive(true) below, and its Start
    // waits for the tick after that.
    child.SetActive(false);
  });
  TakeTrace();
  // The prototype has its components and their values but never wakes, hence the empty trace.
  EXPECT_EQ(recipe.Prototype().Get<Recorder>()->label, "a.");
  EXPECT_EQ(TakeTrace(), "");

  GameObject& instance = Instantiate(recipe);
  EXPECT_EQ(instance.name, "t(Clone)");
  EXPECT_EQ(TakeTrace(), "a.Awake a.Enable ");
  engine.Tick();
  instance.Child(0).SetActive(true);
  engine.Tick();
  // Hiding and showing the parent reaches the child too, but repeats neither Awake nor Start, even
  // with a tick after it.
  instance.SetActive(false);
  instance.SetActive(true);
  engine.Tick();
  EXPECT_EQ(TakeTrace(), "a.Start b.Awake b.Enable b.Start a.Disable b.Disable a.Enable b.Enable ");
}

TEST_F(LifeCycle, ASceneLoadWakesEverythingBeforeAnyStartAndSparesWhatIsKept) {
  Scenes::Register("wrong", [] { FAIL() << "only the last request loads"; });
  Scenes::Register("next", [] {
    GameObject::Create("a").Add<Recorder>().label = "a.";
    BuildObject("b", [](GameObject& root) { root.Add<Recorder>().label = "b."; });
  });
  const Ref<GameObject> old = GameObject::Create("old");
  const Ref<GameObject> kept = old->AddChild("kept");
  // Kept although its parent is not: "old" goes with its scene and this child outlives it.
  KeepAcrossScenes(*kept);
  TakeTrace();
  Scenes::Load("wrong");
  // Load only makes a request, and a later one replaces it. The old scene stays alive until the
  // tick.
  Scenes::Load("next");
  EXPECT_TRUE(old);
  engine.Tick();
  EXPECT_EQ(TakeTrace(), "a.Awake a.Enable b.Awake b.Enable a.Start b.Start ");
  EXPECT_FALSE(old);
  EXPECT_TRUE(kept);
}

struct Follower : Component {
  // Without this flag Clone refuses the component by throwing std::logic_error, as it does for a
  // Recorder.
  static constexpr bool kCloneable = true;
  // The copied reference still names the original's object; the map turns it into that object's
  // counterpart in the copy.
  void OnCloned(const CloneMap& map) override { target = map(target); }
  void Update() override { Owner().SetPosition(target->Position()); }
  Ref<GameObject> target;
};

TEST_F(LifeCycle, ADeadReferenceStaysEmptyAndItsUseIsLoggedOnce) {
  const Ref<GameObject> target = GameObject::Create("target");
  GameObject::Create("follower").Add<Follower>().target = target;
  Destroy(target, 0.5f);
  engine.RunFor(0.4);
  EXPECT_TRUE(target);
  // Update goes on using the dead target for many ticks, yet a single error is expected in the
  // log.
  engine.RunFor(1);
  // New objects may take the freed memory, and the old reference must not come to life with them.
  for (int i = 0; i < 10; ++i) GameObject::Create("reuses the memory");
  EXPECT_FALSE(target);
  EXPECT_THAT(TakeLoggedErrors(), ElementsAre(testing::HasSubstr("Follower on follower")));
}

TEST_F(LifeCycle, ACallbackMayDestroyItsOwnTree) {
  struct Bomb : Component {
    void Update() override {
      DestroyImmediate(Owner().Root());
      // Owner() is read after its tree was destroyed, so the object's memory has to last until the
      // callback returns.
      trace = Owner().name;
    }
  };
  GameObject& root = GameObject::Create("root");
  const Ref<Bomb> bomb = root.AddChild("bomb").Add<Bomb>();
  const int before = engine.ObjectCount();
  engine.RunFor(0.1);
  EXPECT_FALSE(bomb);
  EXPECT_EQ(TakeTrace(), "bomb");
  // Two fewer: the root and the bomb.
  EXPECT_EQ(engine.ObjectCount(), before - 2);
}

TEST_F(LifeCycle, AComponentIsFoundAsTheComponentsComeAndGo) {
  GameObject& object = GameObject::Create("object");
  // Asks the object afresh on each call, so a remembered answer that has gone stale would show.
  const auto labelOf = [&]() -> std::string {
    const Ref<Recorder> found = object.Get<Recorder>();
    return found ? found->label : "none";
  };
  EXPECT_EQ(labelOf(), "none");  // an empty answer is kept too, until something is added
  Recorder& first = object.Add<Recorder>();
  first.label = "first";
  EXPECT_EQ(labelOf(), "first");
  EXPECT_FALSE(object.Get<Ticker>());
  Ticker& ticker = object.Add<Ticker>();
  ticker.label = "ticker";
  EXPECT_EQ(object.Get<Ticker>().Get(), &ticker);
  // A Ticker is a Recorder too, so both components match, and the one added first is the answer.
  EXPECT_EQ(labelOf(), "first");
  EXPECT_EQ(object.Get<Component>().Get(), &first);

  DestroyImmediate(Ref<Component>(first));
  EXPECT_EQ(labelOf(), "ticker");
  EXPECT_EQ(object.Get<Component>().Get(), &ticker);
  // Unlike DestroyImmediate above, this takes effect during a tick, so the engine must run before
  // the next look.
  Destroy(Ref<Component>(ticker));
  engine.RunFor(0.1);
  EXPECT_EQ(labelOf(), "none");
  EXPECT_FALSE(object.Get<Ticker>());

  // Another object's answers are its own, and a destroyed object's are gone with it.
  GameObject& other = GameObject::Create("other");
  other.Add<Recorder>().label = "other";
  EXPECT_EQ(labelOf(), "none");
  const Ref<Recorder> kept = other.Get<Recorder>();
  DestroyImmediate(other);
  EXPECT_FALSE(kept);
  object.Add<Recorder>().label = "again";
  EXPECT_EQ(labelOf(), "again");
  TakeTrace();
}

TEST_F(LifeCycle, ACloneCopiesValuesAndPointsIntoItself) {
  GameObject& original = GameObject::Create("original");
  original.Add<Follower>().target = original.AddChild("inner");
  // The copy is placed under the very object being copied. It must hold only "inner", not a copy
  // of itself.
  GameObject& copy = Clone(original, {.parent = original});
  EXPECT_EQ(copy.ChildCount(), 1);
  EXPECT_EQ(copy.Get<Follower>()->target, copy.Find("inner"));

  original.Add<Recorder>();
  EXPECT_THROW(Clone(original), std::logic_error);
}

TEST_F(LifeCycle, ResourcesAreSharedAndListedInNameOrder) {
  // Registered out of order, with one path in a deeper folder and one that merely begins with the
  // same letters; neither of those two belongs to "Rims".
  for (const char* path : {"Rims/b", "Rims/a", "Rims/old/c", "RimsToo/d"}) {
    Resources::Register<int>(path, [] { return std::make_shared<int>(); });
  }
  EXPECT_THAT(Resources::List<int>("Rims"), ElementsAre("a", "b"));
  // The maker returns a new int at each call, so equal pointers mean that it ran once and its
  // result is shared.
  EXPECT_EQ(Resources::Load<int>("Rims/a"), Resources::LoadAll<int>("Rims/")[0]);
  EXPECT_FALSE(Resources::Load<float>("Rims/a"));
  EXPECT_FALSE(Resources::LoadTemplate("Nowhere"));
}

TEST_F(LifeCycle, ANewParentKeepsTheWorldPose) {
  GameObject& parent = GameObject::Create("parent");
  parent.SetPose({10, 0, 0}, Euler(0, 90, 0));
  parent.SetLocalScale(Vec3(2));
  GameObject& child = GameObject::Create("child");
  child.SetPosition({14, 0, 0});
  child.SetParent(parent);
  // The child is 4 along world x. The parent's quarter turn makes that its own z, and its scale of
  // 2 halves it: (0, 0, 2).
  EXPECT_TRUE(Near(child.LocalPosition(), {0, 0, 2}));
  EXPECT_TRUE(Near(child.LocalEulerAngles(), {0, 270, 0}));
  EXPECT_TRUE(Near(child.WorldScale(), kOne));
  parent.SetRotation(kNoRotation);
  // With the turn undone, the local z of 2 is scaled to 4 along world z, from the parent's x of
  // 10.
  EXPECT_TRUE(Near(child.Position(), {10, 0, 4}));
}

struct MoveWatcher : Component {
  void OnMoved() override { trace += label + " "; }
  std::string label;
};

TEST_F(LifeCycle, AMoveIsHeardByTheRunningWatchersBelowInTheirOrder) {
  GameObject& root = GameObject::Create("root");
  GameObject& part = root.AddChild("part");
  auto& first = part.Add<MoveWatcher>();
  first.label = "first";
  part.Add<Recorder>();
  auto& second = part.Add<MoveWatcher>();
  second.label = "second";
  GameObject& other = root.AddChild("other");
  other.Add<MoveWatcher>().label = "other";
  // x grows at each call so that every move is a real one. The first TakeTrace drops what hiding,
  // showing or adding a Recorder has noted.
  auto move = [&, x = 0.0f]() mutable {
    TakeTrace();
    root.SetPosition({x += 1, 0, 0});
    return TakeTrace();
  };
  EXPECT_EQ(move(), "first second other ");

  first.SetEnabled(false);
  EXPECT_EQ(move(), "second other ");
  first.SetEnabled(true);
  // Enabled again, it returns to its old place ahead of "second", not to the end.
  EXPECT_EQ(move(), "first second other ");

  part.SetActive(false);
  EXPECT_EQ(move(), "other ");
  part.SetActive(true);
  EXPECT_EQ(move(), "first second other ");

  DestroyImmediate(Ref<Component>(&first));
  auto& third = part.Add<MoveWatcher>();
  third.label = "third";
  EXPECT_EQ(move(), "second third other ");
  // A watcher added to a hidden object hears nothing until it is shown.
  GameObject& hidden = other.AddChild("hidden");
  hidden.SetActive(false);
  hidden.Add<MoveWatcher>().label = "asleep";
  EXPECT_EQ(move(), "second third other ");
  hidden.SetActive(true);
  // A child's watchers are heard before its parent's, so "asleep" comes ahead of "other".
  EXPECT_EQ(move(), "second third asleep other ");
}

TEST_F(LifeCycle, MovesInARowAreHeardByTheTreeAsItIsNow) {
  GameObject& root = GameObject::Create("root");
  GameObject& part = root.AddChild("part", {0, 0, 1});
  part.Add<MoveWatcher>().label = "part";
  GameObject& wheel = part.AddChild("wheel", {1, 0, 0});
  wheel.Add<MoveWatcher>().label = "wheel";
  root.Add<MoveWatcher>().label = "root";
  GameObject& mark = root.AddChild("mark", {0, 1, 0});
  GameObject& spare = GameObject::Create("spare");
  auto& spareWatcher = spare.Add<MoveWatcher>();
  spareWatcher.label = "spare";
  float x = 0;
  // The first move after a change walks the tree; those after it go by what the first listed.
  const auto heardInARow = [&] {
    std::vector<std::string> heard;
    for (int move = 0; move < 3; ++move) {
      TakeTrace();
      root.SetPosition({x += 1, 0, 0});
      heard.push_back(TakeTrace());
      // The mark has no watcher, but its position must follow each move all the same.
      EXPECT_TRUE(Near(mark.Position(), {x, 1, 0}));
    }
    return heard;
  };
  const auto three = [](const std::string& heard) { return ElementsAre(heard, heard, heard); };
  EXPECT_THAT(heardInARow(), three("wheel part root "));
  EXPECT_TRUE(Near(wheel.Position(), {x + 1, 0, 1}));

  // Each change builds on those before it, so their order matters. The last one destroys "part"
  // and with it "spare" and "late", which leaves only the root's watcher.
  const std::vector<std::pair<std::function<void()>, std::string>> changes = {
      {[&] { spare.SetParent(part); }, "wheel spare part root "},
      {[&] { spare.SetSiblingIndex(0); }, "spare wheel part root "},
      {[&] { wheel.SetParent(nullptr); }, "spare part root "},
      {[&] { spareWatcher.SetEnabled(false); }, "part root "},
      {[&] { part.AddChild("late").Add<MoveWatcher>().label = "late"; }, "late part root "},
      {[&] { DestroyImmediate(Ref<GameObject>(&part)); }, "root "},
  };
  for (const auto& [change, heard] : changes) {
    change();
    EXPECT_THAT(heardInARow(), three(heard)) << heard;
  }
}

}  // namespace
}  // namespace coachline
