// The bottom corners of the HUD: steering and nitro on the left, pedals and gears on the right.

#include "content/screens/drive/hud.h"
#include "content/screens/drive/hud_parts.h"
#include "drive/dashboard.h"
#include "drive/driving_controls.h"
#include "drive/gear_controls.h"
#include "drive/steering_controls.h"

namespace coachline {
namespace {
using namespace hud;

constexpr float kArrow = 118;
constexpr float kWheel = 216;
constexpr float kNitro = 76;
constexpr Vec2 kNitroPlace{46, 226};  // with the arrows; the other layouts shift it
constexpr Vec2 kGas{92, 176};
constexpr Vec2 kBrake{124, 108};
constexpr float kPedalGap = 16;

const std::vector<Key> kLeftKeys{Key::A, Key::Left};
const std::vector<Key> kRightKeys{Key::D, Key::Right};

// Positions are centres, hence the half sizes: the left arrow is at x = 59 and the right one at
// 118 + 16 + 59 = 193. The button has no click action; ArrowsControlButton on the same object does
// the steering.
ArrowsControlButton& AddArrow(GameObject& parent, bool right, MenuController& menu) {
  const Vec2 at(kArrow / 2 + (right ? kArrow + kPedalGap : 0), kArrow / 2);
  Button& button = IconButton(parent, right ? "right" : "left", "", at, Vec2(kArrow), nullptr,
                              right ? kRightKeys : kLeftKeys);
  menu.allGamePlayButtons.push_back(button);
  auto& arrow = button.Owner().Add<ArrowsControlButton>();
  arrow.right = right;
  arrow.Pivot = Icon(button.Owner(), right ? "chevron_right" : "chevron_left", 92).Owner();
  return arrow;
}

// The touch area and the picture are separate objects, so the art can turn while the area stays
// put. A centre at half the size, 108, sets the wheel flush in the corner.
SteeringWheel& AddWheel(GameObject& parent) {
  GameObject& rim = Add<Touchable>(parent, "wheel", Vec2(kWheel / 2), Vec2(kWheel)).Owner();
  auto& wheel = rim.Add<SteeringWheel>();
  wheel.wheelRect = Art(rim, "steering_wheel", Vec2(0), Vec2(kWheel)).Owner();
  return wheel;
}

void AddTilt(GameObject& parent) {
  Sprite& plate = Add<Sprite>(parent, "tiltIndicator", {46, 38}, {92, 76});
  MakePlate(plate, 19);
  GameObject& phone = plate.Owner().AddChild("phone");
  Icon(phone, "stay_current_landscape", 48);
  // The component goes on the layout's parent and not on the plate, so it is inactive whenever the
  // tilt layout is. It gets only the phone icon to move, and the plate stays still.
  parent.Add<AccelerometerInputSetter>().indicator = phone;
}

// Uses two nested objects because two owners handle them: the controller holds the outer group and
// DrivingControls the inner pivot. At y = 226 the button's lower edge is 188, clear of the arrows'
// top at 118 but not of the wheel's at 216, which is why the place depends on the layout.
void AddNitro(GameObject& corner, MenuController& menu) {
  GameObject& group = corner.AddChild("nosParent", Vec3(kNitroPlace, 0));
  GameObject& pivot = group.AddChild("nosPivot");
  menu.nosParent = group;
  menu.Topic<DrivingControls>().nosPivot = pivot;
  Button& button = IconButton(pivot, "nitro", "", Vec2(0), Vec2(kNitro), nullptr, {Key::Shift});
  button.radius = kNitro / 2;
  Icon(button.Owner(), "bolt", 46, theme::kDiamond);
  button.Owner().Add<NOSButton>();

  auto& dashboard = menu.Topic<Dashboard>();
  // The three gauges stand at x = 52, 70 and 88. Each is 14 wide, so a step of 18 leaves 4 between
  // them.
  float x = kNitro / 2 + 14;
  // Loops over pointers to the Dashboard's fields, so that each new sprite is stored straight into
  // its own field.
  for (Ref<Sprite>* bar :
       {&dashboard.nosTankRate, &dashboard.nosTankRateTwo, &dashboard.nosTankRateThree}) {
    Sprite& track = Add<Sprite>(pivot, "nosTank", {x, 0}, {14, kNitro - 8});
    MakePlate(track, 7);
    *bar = Add<Sprite>(track.Owner(), "nosTankRate", Vec2(0), track.size - 6.f);
    (*bar)->color = theme::kDiamond;
    (*bar)->radius = 4;
    (*bar)->fillFrom = Sprite::FillFrom::Bottom;
    x += 18;
  }
}

/// A pedal's touch area, with its picture hinged at the bottom. Returns the hinge.
GameObject& AddPedal(GameObject& corner, const std::string& name, Vec2 at, Vec2 size,
                     std::vector<Key> keys, MenuController& menu) {
  Button& button = Add<Button>(corner, name, at, size);
  button.keys = std::move(keys);
  menu.allGamePlayButtons.push_back(button);
  // The hinge lies half a height below the button's centre and the picture half a height above the
  // hinge, so the art covers the button exactly: for the gas pedal, -88 and +88. Turning the hinge
  // then tips the pedal about its foot. Callers reach the button again through the hinge's parent.
  GameObject& hinge = button.Owner().AddChild("pivot", {0, -size.y / 2, 0});
  Art(hinge, name + "_pedal", {0, size.y / 2}, size);
  return hinge;
}

// Draws a dim letter with a bright knob over it, and returns the knob. Hiding the knob uncovers
// the letter, so the lever still shows both positions.
GameObject& AddLeverFace(GameObject& lever, const std::string& letter, float y, Color color) {
  Text(lever, "gearLetter", letter, {0, y}, {40, 36}, 24, kWhite.WithAlpha(0.55f));
  Sprite& knob = Add<Sprite>(lever, "gear" + letter + "button", {0, y}, {62, 46});
  knob.color = color;
  knob.radius = 13;
  Text(knob.Owner(), "gearLetter", letter, Vec2(0), {40, 38}, 28, theme::kNight);
  return knob.Owner();
}

// The automatic lever and the manual buttons share one place, and only the lever starts visible.
// Its centre is at y = 176 + 16 + 53 = 245, where 53 is half its height, so it clears the gas
// pedal by kPedalGap.
void AddGears(GameObject& corner, MenuController& menu) {
  auto& gears = menu.Topic<GearControls>();
  const Vec2 at(-kGas.x / 2, kGas.y + kPedalGap + 53);
  Button& lever = IconButton(corner, "GearButton", "", at, {72, 106},
                             [&gears] { gears.GearButton(); }, {Key::R});
  lever.onDrag = [](Vec2) {};
  // Pulling the lever changes gear just as a tap does. This copies the handler, so it has to come
  // after IconButton has set onClick, and a later change to onClick would not carry over.
  lever.onDragEnd = lever.onClick;
  gears.changeGearPanel = lever.Owner();
  gears.gearDbutton = AddLeverFace(lever.Owner(), "D", 25, theme::kCash);
  gears.gearRbutton = AddLeverFace(lever.Owner(), "R", -25, theme::kAmber);

  GameObject& manual = corner.AddChild("manualGearShiftingParent", Vec3(at, 0));
  gears.manualGearShiftingParent = manual;
  // The centres are 60 apart and the buttons 54 high, which leaves 6 between them.
  gears.gearUpButton = IconButton(manual, "GearUp", "add", {0, 32}, {72, 54},
                                  [&gears] { gears.GearUp(); }, {Key::PageUp})
                           .Owner();
  IconButton(manual, "GearDown", "remove", {0, -28}, {72, 54}, [&gears] { gears.GearDown(); },
             {Key::PageDown});
  manual.SetActive(false);
}

}  // namespace

// Builds three steering layouts over the same corner and leaves only the arrows active, so one
// layout takes input at a time. Nitro hangs from the corner itself and therefore stays when the
// layout changes.
void BuildSteering(GameObject& hudRoot, MenuController& menu) {
  auto& controls = menu.Topic<DrivingControls>();
  GameObject& corner = Corner(hudRoot, "steering", {-1, -1});
  controls.arrowsControllerParent = corner.AddChild("arrowsControllerParent");
  controls.leftButton = AddArrow(*controls.arrowsControllerParent, false, menu);
  controls.rightButton = AddArrow(*controls.arrowsControllerParent, true, menu);
  controls.steeringControllerParent = corner.AddChild("steeringControllerParent");
  controls.steeringWheelController = AddWheel(*controls.steeringControllerParent);
  controls.steeringControllerParent->SetActive(false);
  controls.tiltControllerParent = corner.AddChild("tiltControllerParent");
  AddTilt(*controls.tiltControllerParent);
  controls.tiltControllerParent->SetActive(false);
  AddNitro(corner, menu);
}

void BuildPedals(GameObject& hudRoot, MenuController& menu) {
  auto& controls = menu.Topic<DrivingControls>();
  GameObject& corner = Corner(hudRoot, "pedals", {1, -1});

  GameObject& gas =
      AddPedal(corner, "gas", {-kGas.x / 2, kGas.y / 2}, kGas, {Key::W, Key::Up}, menu);
  // AddPedal returns the hinge, so its parent is the button that takes the touches. The component
  // goes there and gets the hinge to move.
  controls.gasButton = gas.Parent()->Add<GasButton>();
  controls.gasButton->gasSpritePivot = gas;
  // The drag race's own pedal, which its shift bar holds down.
  GameObject& drag =
      AddPedal(corner, "gas", {-kGas.x / 2, kGas.y / 2}, kGas, {Key::W, Key::Up}, menu);
  controls._GasButton = drag.Parent()->Add<GasButton>();
  controls._GasButton->gasSpritePivot = drag;
  // Both gas pedals have the same place and keys. The whole button is switched off, not just its
  // picture, or one press would reach both.
  drag.Parent()->SetActive(false);

  // Comes to -92 - 16 - 62 = -170. The brake then spans -232 to -108, which is kPedalGap away from
  // the gas pedal's left edge at -92.
  const float brakeX = -kGas.x - kPedalGap - kBrake.x / 2;
  GameObject& brake =
      AddPedal(corner, "brake", {brakeX, kBrake.y / 2}, kBrake, {Key::S, Key::Down}, menu);
  controls.brakeButton = brake.Parent()->Add<BrakeButton>();
  controls.brakeButton->brakeSpritePivot = brake;

  // The centre is at -144, 160. That lines its right edge up with the brake's at -108 and leaves
  // kPedalGap above the brake, since 36 is half the lever's size.
  Button& lever = IconButton(corner, "handbrake", "", {brakeX + 26, kBrake.y + kPedalGap + 36},
                             Vec2(72), nullptr, {Key::Space});
  lever.radius = 36;
  menu.allGamePlayButtons.push_back(lever);
  controls.handBrakeButton = lever.Owner().Add<HandBrakeButton>();
  controls.handBrakeButton->handBrakeSpritePivot = Icon(lever.Owner(), "art:handbrake", 48).Owner();
  AddGears(corner, menu);
}

}  // namespace coachline
