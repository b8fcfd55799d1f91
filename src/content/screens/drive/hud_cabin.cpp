// The top left of the HUD: the cabin's switches.

#include "content/screens/drive/hud.h"
#include "content/screens/drive/hud_parts.h"
#include "drive/drive_radio.h"

namespace coachline {
namespace {
using namespace hud;

// The twelve switches below fill two full rows. A thirteenth would open a third row.
constexpr int kColumns = 6;
constexpr Color kHighBeam = Rgb(0x6db4ff);
}  // namespace

// Places the switches in the order of the `add` calls, so inserting or moving a call shifts the
// ones after it. Each button calls a method of CabinControls, which also receives the faces it has
// to switch between.
void BuildCabinSwitches(GameObject& hudRoot, MenuController& menu) {
  auto& cabin = menu.Topic<CabinControls>();
  auto& radio = menu.Topic<DriveRadio>();
  GameObject& corner = Corner(hudRoot, "cabinSwitches", {-1, 1});
  const auto add = [&](const char* name, const char* icon, void (CabinControls::*press)(),
                       std::vector<Key> keys = {}) -> Button& {
    // The count is read before the button exists, so it is the next free cell. This holds only
    // while the corner has no children but switches.
    const int index = corner.ChildCount();
    // Index 7 gives column 1, row 1. The last factor turns y negative, because rows run down from
    // the top corner.
    const Vec2 at =
        (Vec2(index % kColumns, index / kColumns) * (kSwitch + kGap) + kSwitch / 2) * Vec2(1, -1);
    // `press` is copied into the callback because it is a parameter of `add` and is gone after the
    // call.
    Button& button = IconButton(
        corner, name, icon, at, Vec2(kSwitch), [&cabin, press] { (cabin.*press)(); },
        std::move(keys));
    button.clickSound = [&menu] { menu.PlayClick(); };
    return button;
  };
  using C = CabinControls;

  cabin.startStopButton = add("StartStopButton", "power_settings_new", &C::StartStopButton);
  cabin.engineOffColor = theme::kDanger;
  cabin.engineOnColor = theme::kCash.Shaded(0.8f);
  cabin.door =
      TwoFaces(add("DoorButton", "", &C::DoorButton, {Key::O}), "art:doors", theme::kAmber);
  cabin.luggage = TwoFaces(add("DoorLuggageButton", "", &C::DoorLuggageButton, {Key::U}), "work",
                           theme::kAmber);
  // Has three faces where the other switches have two: off, low beam and high beam. The button's
  // own icon is left empty so that it doesn't show through them.
  Button& lights = add("HeadLightsButton", "", &C::HeadLightsButton, {Key::L});
  const StateIcons lowBeam = TwoFaces(lights, "art:low_beam", theme::kCash);
  cabin.headLightPassive = lowBeam.passive;
  cabin.headLightActiveShort = lowBeam.active;
  cabin.headLightActiveLong = LitFace(lights, "art:high_beam", kHighBeam);
  cabin.stopLight =
      TwoFaces(add("ParkingLightButton", "", &C::ParkingLightButton), "art:hazard", theme::kDanger);
  // Drops the click that `add` gives each switch, so that pressing the horn plays no interface
  // sound.
  add("HornButton", "art:horn", &C::HornButton, {Key::H}).clickSound = nullptr;

  cabin.wiper = TwoFaces(add("WiperButton", "", &C::WiperButton), "art:wipers", theme::kAmber);
  cabin.cruise = TwoFaces(add("CruiseButton", "", &C::CruiseButton), "art:cruise", theme::kCash);
  cabin.airCondition =
      TwoFaces(add("AirConditionButton", "", &C::AirConditionButton), "ac_unit", theme::kDiamond);
  cabin.multimedia =
      TwoFaces(add("MultimediaButton", "", &C::MultimediaButton), "ondemand_video", theme::kAmber);
  add("RepairCar", "build", &C::RepairCar);

  // Music belongs to DriveRadio, so there is no CabinControls method to pass. The callback made by
  // `add` would call through a null member pointer, so onClick must be replaced before the button
  // can be pressed.
  Button& music = add("MusicButton", "", nullptr);
  music.onClick = [&radio] { radio.MusicButton(); };
  radio.musicActive = Icon(music.Owner(), "music_note", 30).Owner();
  radio.musicPassive = Icon(music.Owner(), "music_off", 30, kWhite.WithAlpha(0.5f)).Owner();
}

}  // namespace coachline
