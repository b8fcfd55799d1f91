/*
 * Feeds fingers, keys, typed text and the mouse wheel into the input system, runs the engine for a
 * moment, and compares what the widgets did with what was expected. Button callbacks append to one
 * log shared by the fixture, and Settle hands that log over and empties it, so a check sees what
 * happened since the last one. Several events are often fed before a single Settle, because much
 * of what is tested is how events landing in the same frame affect one another. Two tests at the
 * end call the text layout directly and need no engine fixture.
 */
#include <map>

#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget_tween.h"
#include "support/engine_test.h"

namespace coachline {
namespace {

class TouchTest : public EngineTest {
 protected:
  // Members are initialised before this body runs, so root already exists although it is declared
  // further down.
  TouchTest() { root.Add<UiRoot>(); }

  // Puts the widget on a new child object of the parent; tests reach that object through Owner()
  // to nest more widgets in it or to switch it off.
  template <class T>
  T& Make(GameObject& parent, Vec2 at, Vec2 size) {
    T& widget = parent.AddChild("widget", Vec3(at, 0)).Add<T>();
    widget.size = size;
    return widget;
  }
  /// Writes "+name" for a press, "-name" for a release and "name!" for a click.
  Button& Logged(GameObject& parent, std::string name, Vec2 at, Vec2 size = Vec2(100)) {
    auto& button = Make<Button>(parent, at, size);
    button.color = kWhite;
    // The callbacks hold their own copy of the name, since the parameter is gone by the time they
    // run.
    button.onPress = [this, name](bool pressed) { log += (pressed ? "+" : "-") + name; };
    button.onClick = [this, name] { log += name + "!"; };
    return button;
  }
  /// What a tap sets off. It is fed all at once, as a slow frame would.
  std::string Tap(Vec2 at) {
    input.FingerDown(0, ui.ToPixels(at));
    input.FingerUp(0);
    return Settle();
  }
  // Exchanging the log for an empty string keeps one step's events out of the next step's
  // expectation.
  std::string Settle() {
    engine.RunFor(0.1);
    return std::exchange(log, {});
  }

  Input& input = GetSystem<Input>();
  UiSystem& ui = GetSystem<UiSystem>();
  GameObject& root = GameObject::Create("root");
  std::string log;
};

// Widgets are centred on their positions: a spans -50 to 50 and b spans 10 to 110, so x = 30 lies
// on both and goes to b, which was added later. The window spans 275 to 325 while its child c
// spans 250 to 350, so 320 reaches c and 340 hits the part that is clipped away.
TEST_F(TouchTest, TheFrontmostUnclippedWidgetTakesTheTouch) {
  input.SetScreenSize({1920, 1080});
  Button& a = Logged(root, "a", {0, 0});
  Button& b = Logged(root, "b", {60, 0});
  auto& window = Make<Panel>(root, {300, 200}, Vec2(50));
  window.clips = true;
  Logged(window.Owner(), "c", {0, 0});

  EXPECT_EQ(Tap({-30, 0}), "+a-aa!");
  EXPECT_EQ(Tap({30, 0}), "+b-bb!");
  EXPECT_EQ(Tap({320, 200}), "+c-cc!");
  EXPECT_EQ(Tap({340, 200}), "");
  b.interactable = false;
  EXPECT_EQ(Tap({30, 0}), "") << "a disabled widget still covers";
  // The layer outranks the order of creation, so a now lies in front of b, which is still
  // disabled.
  a.layer = 1;
  EXPECT_EQ(Tap({30, 0}), "+a-aa!");
}

TEST_F(TouchTest, AFadingPanelTakesNoTouchesUntilItCanBeSeen) {
  // Lies at the same spot as the dialog, so a touch that passed through the faint panel would show
  // up in the log.
  Logged(root, "behind", {0, 0});
  auto& dialog = Make<Panel>(root, {0, 0}, Vec2(400));
  Button& ok = Logged(dialog.Owner(), "ok", {0, 0});
  ok.keys = {Key::Enter};
  for (const float alpha : {0.02f, 0.3f}) {
    dialog.alpha = alpha;
    EXPECT_EQ(Tap({0, 0}), "") << "at alpha " << alpha << ", nor does it fall through";
    input.KeyDown(Key::Enter);
    input.KeyUp(Key::Enter);
    EXPECT_EQ(Settle(), "") << "a key is a finger too";
  }
  dialog.alpha = 0.8f;
  EXPECT_EQ(Tap({0, 0}), "+ok-okok!");
  ok.alpha = 0.4f;  // the button's own fade counts with its panel's
  EXPECT_EQ(Tap({0, 0}), "");
}

// A control is pressed while at least one finger or key holds it: the finger and W together log a
// single "+gas", and lifting the finger logs nothing because W remains.
TEST_F(TouchTest, FingersAndKeysHoldControlsIndependently) {
  Button& gas = Logged(root, "gas", {300, 0});
  // Without a click callback the log holds just the pedal's presses and releases.
  gas.onClick = {};
  gas.keys = {Key::W};
  Logged(root, "left", {-300, 0});
  input.FingerDown(1, ui.ToPixels({300, 0}));
  input.FingerDown(2, ui.ToPixels({-300, 0}));
  input.KeyDown(Key::W);
  EXPECT_EQ(Settle(), "+gas+left");
  input.FingerUp(1);
  input.FingerMove(2, ui.ToPixels({0, 0}));
  input.FingerUp(2);
  EXPECT_EQ(Settle(), "-left") << "the key still holds the pedal, and sliding off is no click";
  gas.Owner().SetActive(false);
  EXPECT_EQ(Settle(), "-gas");

  // W is still down through all of this. The cover keeps it from the pedal when the pedal comes
  // back, and once the cover goes the held key presses the pedal again.
  auto& dialog = Make<Touchable>(root, {0, 0}, Vec2(2000));
  gas.Owner().SetActive(true);
  EXPECT_EQ(Settle(), "");
  dialog.Owner().SetActive(false);
  EXPECT_EQ(Settle(), "+gas");
}

// A key tapped just before the window loses the focus, in the same frame, is still a tap; a key
// held then is let go.
TEST_F(TouchTest, LosingTheFocusKeepsATapFromJustBeforeAndLiftsWhatIsHeld) {
  Logged(root, "pause", {-300, 0}).keys = {Key::Escape};
  Button& gas = Logged(root, "gas", {300, 0});
  gas.onClick = {};
  gas.keys = {Key::W};
  input.KeyDown(Key::W);
  EXPECT_EQ(Settle(), "+gas");
  input.KeyDown(Key::Escape);
  input.KeyUp(Key::Escape);
  // No frame has run since Escape went down, so the tap has to survive the release of everything.
  input.ReleaseAll();
  const std::string seen = Settle();
  // Searching instead of comparing the whole string leaves the order of the two events open.
  EXPECT_NE(seen.find("pause!"), std::string::npos) << seen;
  EXPECT_NE(seen.find("-gas"), std::string::npos) << seen;
  EXPECT_FALSE(input.Held(Key::W));
}

// A key's release clicks what the key still reaches, whether the click was there from the start,
// came with the release, or is a field's own.
TEST_F(TouchTest, ALetGoKeyClicksOnlyWhatItStillReaches) {
  Button& ok = Logged(root, "ok", {0, 0});
  ok.keys = {Key::Enter};
  const auto release = [this] {
    input.KeyDown(Key::Enter);
    EXPECT_EQ(Settle(), "+ok");
    input.KeyUp(Key::Enter);
    return Settle();
  };
  EXPECT_EQ(release(), "-okok!");
  auto& cover = Make<Touchable>(root, {0, 0}, Vec2(300));
  // The cover goes before the frame runs, so the press is judged by what lies there at the frame
  // and reaches the button.
  input.KeyDown(Key::Enter);
  cover.Owner().SetActive(false);
  EXPECT_EQ(Settle(), "+ok");
  cover.Owner().SetActive(true);
  input.KeyUp(Key::Enter);
  EXPECT_EQ(Settle(), "-ok") << "covered since it was pressed";
  cover.Owner().SetActive(false);

  // The click callback is installed by the release itself, so the click has to look for it after
  // onPress has run.
  ok.onClick = {};
  ok.onPress = [this, &ok](bool pressed) {
    log += pressed ? "+ok" : "-ok";
    if (!pressed) ok.onClick = [this] { log += "late!"; };
  };
  EXPECT_EQ(release(), "-oklate!");

  auto& field = Make<InputField>(root, {0, 200}, {200, 50});
  field.label = Make<Label>(field.Owner(), {0, 0}, {200, 50});
  field.keys = {Key::Tab};
  // Tab taps the field as a finger would and gives it the typing; the Settle after it throws away
  // the log.
  input.KeyDown(Key::Tab);
  input.KeyUp(Key::Tab);
  Settle();
  input.TypeText("bus");
  input.KeyDown(Key::Enter);
  EXPECT_EQ(Settle(), "") << "typing keeps the key from the button";
  EXPECT_EQ(field.Text(), "bus");
}

// Both fingers lift in one frame. The click on a opens a cover over the whole screen, and b, now
// beneath it, gets its release but no click.
TEST_F(TouchTest, TwoButtonsPressedTogetherDoNotBothOpenTheirScreens) {
  Logged(root, "a", {-300, 0}).onClick = [this] { Make<Touchable>(root, {0, 0}, Vec2(2000)); };
  Logged(root, "b", {300, 0});
  input.FingerDown(1, ui.ToPixels({-300, 0}));
  input.FingerDown(2, ui.ToPixels({300, 0}));
  input.FingerUp(1);
  input.FingerUp(2);
  EXPECT_EQ(Settle(), "+a+b-a-b");
}

// The view shows two items at a time: a at y = 50 and b at -50. Dragging b by 750 units goes far
// beyond the end and counts as no click; after springing back the last two items fill the view,
// which puts d where b was.
TEST_F(TouchTest, DraggingAnItemScrollsItsListAndSpringsBackFromTheEnd) {
  auto& view = Make<ScrollView>(root, {0, 0}, {100, 200});
  auto& grid = Make<Grid>(view.Content(), {0, 0}, {0, 0});
  for (const char* name : {"a", "b", "c", "d"}) Logged(grid.Owner(), name, {0, 0});
  EXPECT_EQ(Tap({0, 50}), "+a-aa!");

  input.FingerDown(0, ui.ToPixels({0, -50}));
  input.FingerMove(0, ui.ToPixels({0, 700}));
  input.FingerUp(0);
  engine.RunFor(1);
  EXPECT_EQ(Settle(), "+b-b");
  EXPECT_EQ(Tap({0, -50}), "+d-dd!");
  view.CenterOn(grid.Owner().Child(1));
  engine.RunFor(1);
  EXPECT_TRUE(Near(grid.Owner().Child(1).Position(), kZero));
}

// The tap at 50 gives 0.75, which means 200 of the slider's 226 units are travel: 50 / 200 + 0.5.
TEST_F(TouchTest, ASliderReportsOnlyRealChanges) {
  auto& slider = Make<Slider>(root, {0, 0}, {226, 44});
  slider.onChange = [this](float value) { log += fmt::format("{} ", value); };
  EXPECT_EQ(Tap({50, 0}), "0.75 ");
  // The 3 is clamped to 1 and reported, the 1 that follows changes nothing, and ShowValue moves
  // the slider without a report.
  slider.SetValue(3);
  slider.SetValue(1);
  slider.ShowValue(0);
  EXPECT_EQ(log, "1 ");
}

// The limit counts characters, not bytes: typing replaces "old" with "hバスで", four characters in
// ten bytes of UTF-8, and drops the last one typed. Backspace then takes away all three bytes of
// "で".
TEST_F(TouchTest, AFieldEditsWholeCharactersAndKeepsKeysFromControls) {
  auto& field = Make<InputField>(root, {0, 0}, {200, 50});
  field.label = Make<Label>(field.Owner(), {0, 0}, {200, 50});
  field.maxCharacters = 4;
  field.onSubmit = [this] { log += "done"; };
  field.SetText("old");
  Logged(root, "horn", {300, 0}).keys = {Key::H};
  Tap({0, 0});
  input.KeyDown(Key::H);
  input.TypeText("hバスです");
  EXPECT_EQ(Settle(), "");
  input.KeyDown(Key::Backspace);
  input.KeyDown(Key::Enter);
  EXPECT_EQ(Settle(), "done");
  EXPECT_EQ(field.Text(), "hバス");
}

TEST_F(TouchTest, ATweenRestartedWhileHiddenRunsInRealTimeOnceShown) {
  auto& panel = Make<Panel>(root, {0, 0}, {0, 0});
  auto& fade = panel.Owner().Add<AlphaTween>();
  fade.onFinished = [this] { log += "done"; };
  // With time stopped, the fade can finish below only if it runs on unscaled time.
  Time::SetScale(0);
  panel.Owner().SetActive(false);
  fade.Restart();
  engine.RunFor(1);
  EXPECT_EQ(panel.alpha, 0);
  panel.Owner().SetActive(true);
  engine.RunFor(1);
  EXPECT_EQ(panel.alpha, 1);
  EXPECT_EQ(log, "done");
}

// One notch stands for two fingers moving apart. Position less delta is where a finger was before
// this frame, so the distance must have grown; the fingers then lift by themselves.
TEST_F(TouchTest, TheWheelActsOutAPinch) {
  input.MouseWheel(1);
  engine.Tick();
  ASSERT_EQ(input.Touches().size(), 2u);
  const Touch& a = input.Touches()[0];
  const Touch& b = input.Touches()[1];
  EXPECT_GT(Distance(a.position, b.position), Distance(a.position - a.delta, b.position - b.delta));
  engine.RunFor(1);
  EXPECT_TRUE(input.Touches().empty());
}

TEST(TextLayout, EveryScriptIsShapedAndStaysInItsBox) {
  for (const char* text :
       {"Take the coast road", "Междугородний автобус", "バスに乗りましょう", "बस चलाइए",
        "قُد الحافلة", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"}) {
    const TextLayout layout = LayOutText({.text = text, .fontSize = 24, .box = {150, 32}});
    EXPECT_FALSE(layout.glyphs.empty()) << text;
    EXPECT_LE(layout.size.x, 151) << text;
    EXPECT_LE(layout.size.y, 34) << text;
    constexpr uint32_t kMissingGlyphFlag = 0x10000000;
    for (const auto& placed : layout.glyphs)
      EXPECT_FALSE(placed.glyph.index & kMissingGlyphFlag) << text;
  }
}

// Thirteen characters of 16 units need 208, so a box of 192 would split them 12 and 1. The last
// line must hold at least half as many glyphs as the first: 7 and 6 passes, since 12 is no less
// than 7.
TEST(TextLayout, WrappedCentredLinesLeaveNothingAloneOnTheLast) {
  // At the full width this puts its last character on a line of its own.
  const char* text = "自分のペースで海岸を巡ろう";
  const TextLayout layout = LayOutText({.text = text, .fontSize = 16, .box = {192, 62}});
  // Ordered by pen height, so begin() is the first line and rbegin() the last.
  std::map<float, int> glyphsOnLine;
  for (const auto& placed : layout.glyphs) ++glyphsOnLine[placed.pen.y];
  ASSERT_EQ(glyphsOnLine.size(), 2u);
  EXPECT_GE(glyphsOnLine.rbegin()->second * 2, glyphsOnLine.begin()->second);
  EXPECT_LE(layout.size.x, 193);
  const TextLayout left =
      LayOutText({.text = text, .fontSize = 16, .align = Align::Left, .box = {192, 62}});
  EXPECT_GT(left.size.x, 180) << "left-aligned lines keep the full width";
}

}  // namespace
}  // namespace coachline
