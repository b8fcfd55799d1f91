// Paying at toll gates and fuel stations. These panels leave the pedals free.

#include "content/screens/drive/event_screens.h"
#include "content/screens/kit/ui.h"
#include "core/the_manager.h"
#include "drive/road_services.h"
#include "engine/base/format.h"
#include "engine/ui/widget_tween.h"
#include "traffic/guidance/nav_controller.h"

namespace coachline {
namespace {

// What the builder hands back: the sheet, for a topic to show and hide, and the price label, whose
// text is filled in separately.
struct PayPanel {
  Built<Stack> sheet;
  Built<Label> price;
};

// `name` is also the prefix of the parts inside: "TrollPassPanel" gives "TrollPassPanelPrice" and
// "TrollPassPanelClose". `payName` is used as it is, so both toll panels have a button named
// "TollPass".
PayPanel BuildPayPanel(const Ui& hud, const std::string& name, const char* title, const char* icon,
                       Currency currency, const char* payName, Ui::Action pay) {
  const auto sheet = hud.Sheet(name).At(0, 90).Fades().Hidden();
  sheet.Text(title, 360, theme::kTitle).WithIcon(icon, theme::kAmber);
  const auto price = sheet.Price(currency, name + "Price");
  const auto buttons = sheet.Row(theme::kGap, "buttons");
  // The close action keeps its own handle to the panel, since it runs long after the locals of
  // this function are gone.
  const Ref<GameObject> panel = sheet;
  buttons.Secondary(name + "Close", "NOT NOW", [panel] { panel->SetActive(false); }).Width(172);
  buttons.Primary(payName, "PAY", std::move(pay), "check").Width(172).Keys({Key::Enter});
  return {sheet, price};
}

}  // namespace

void BuildRoadServiceScreens(const Ui& hud, MenuController& menu) {
  auto& services = menu.Topic<RoadServices>();
  const auto payToll = [&services] { services.TollPass(); };
  const PayPanel cash =
      BuildPayPanel(hud, "TrollPassPanel", "TOLL", "toll", Currency::Cash, "TollPass", payToll);
  // The gold panel differs from the cash one in name and currency only. Both run the same
  // `payToll`, which passes nothing about the panel it was pressed on.
  const PayPanel gold = BuildPayPanel(hud, "TrollPassGoldPanel", "TOLL", "toll", Currency::Diamond,
                                      "TollPass", payToll);
  services.TrollPassPanel = cash.sheet;
  services.TrollPassGoldPanel = gold.sheet;
  services.TollPassCostText = {cash.price, gold.price};

  const PayPanel fuel =
      BuildPayPanel(hud, "refuelGasPanel", "REFUEL", "local_gas_station", Currency::Cash,
                    "RefuelButton", [&services] { services.RefuelButton(); });
  services.refuelGasPanel = fuel.sheet;
  // Written once, while building. A later change of `RefuelCost` needs its own update of this
  // label, whereas the toll prices are left blank here.
  fuel.price->text = FormatNumber(services.RefuelCost, "n0");

  // The mode is read while building. In online mode `navigateToOilStationButton` is not assigned
  // here, so code that uses it must allow for that.
  if (!TheManager::onlineMode) {
    const auto lead = [] { NavController::Instance->setTargetToOilStation(); };
    services.navigateToOilStationButton =
        hud.IconButton("setTargetToOilStation", "local_gas_station", lead, 52)
            .Pin(edge::kLeft, 42, 58);
  }

  const auto hint = hud.Sheet("PickupPassengerUi").At(0, 165).Fades().Hidden();
  hint.Text("Pick up your passengers first", 400, theme::kHeading)
      .WithIcon("people", theme::kAmber);
  services.PickupPassengerUi = hint;

  const auto full = hud.Sheet("alertFullFuel").At(0, 165).Hidden();
  full.Text("The tank is full", 280, theme::kHeading).WithIcon("local_gas_station", theme::kCash);
  services.alertFullFuel = full;
  // The notice stays opaque for the delay of 2, then fades from 1 to 0. Switching the sheet off at
  // the end matters: the tween plays when the sheet is shown, so the next alert starts again from
  // full opacity.
  auto& fade = full.Object().Add<AlphaTween>();
  fade.from = 1;
  fade.to = 0;
  fade.delay = 2;
  fade.playsWhenShown = true;
  fade.onFinished = [&services] { services.alertFullFuel->SetActive(false); };
}

}  // namespace coachline
