/*
 * Lets the player browse two lists of buses, the stand's models in the gallery and the units of
 * the fleet, and keeps the figures, prices and buttons in step with the shown bus. Opening a list
 * records it as the current alt menu, and that value decides whether currentCarNumber counts stand
 * models or fleet units. A change of entry goes through UpdateShowingCar, which has the stand show
 * the bus first, because that replaces the live record from which the rest is read. Browsing
 * leaves the stored current bus alone; a tap in the fleet list or SelectCarButton stores it.
 */
#include "garage/bus_lists.h"

#include "core/save_keys.h"
#include "core/the_manager.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "garage/bus_stand.h"
#include "garage/driver_panels.h"
#include "garage/fleet.h"
#include "garage/garage_menus.h"
#include "garage/garage_tutorial.h"
#include "garage/garage_view.h"
#include "services/game_analytics.h"
#include "vehicle/bus_performance.h"
#include "vehicle/stock_car_properties.h"

namespace coachline {

int BusLists::EntryCount() const {
  return static_cast<int>(InFleet() ? Topic<Fleet>().mycarsCheck.size()
                                    : Topic<BusStand>().cars.size());
}

// The stored id is looked up among the stand's ids in the gallery and among the units' tempCarID
// in the fleet. A miss gives 0, so a caller cannot tell it from a match on the first entry.
int BusLists::IndexOfCurrentBus() const {
  const std::string id = keys::CurrentCarID.Get();
  if (!InFleet()) return Topic<BusStand>().carNameToID(id);
  const auto& units = Topic<Fleet>().mycarsCheck;
  const auto found = std::ranges::find(units, id, &FleetUnit::tempCarID);
  return found == units.end() ? 0 : static_cast<int>(found - units.begin());
}

void BusLists::UpdateShowingCar(int carNumber) {
  // With 12 entries, asking for 12 shows entry 11 and asking for -1 shows entry 0.
  currentCarNumber = std::clamp(carNumber, 0, EntryCount() - 1);
  // A fleet entry is turned into its stand index, because units of one model share that model's
  // instance.
  Topic<BusStand>().ShowBus(InFleet() ? Topic<Fleet>().mycarsCheck[currentCarNumber].standIndex
                                      : currentCarNumber);
  InFleet() ? UpdateCarSliderMyCars() : UpdateCarSlider();
  const StockCarProperties& bus = *Manager().scp;
  currentPrice = bus.price;
  SetActiveArrows();
  UpdateStatistics();
  ShowWorkState();

  const bool owned = Fleet::Owns(bus.carID);
  // The gallery keeps the buy button for an owned bus too; the fleet list shows it only for a unit
  // that is not owned.
  buyBtn->SetActive(!InFleet() || !owned);
  // Every player has the free buses already, and a press would do nothing.
  buyBtn->Get<Button>()->interactable = !Fleet::IsFree(bus.carID);
  driveBtn->SetActive(InFleet() && owned);
  carDashboardParent->SetActive(owned);
  // The notice fades in only if it was hidden, so stepping from one locked bus to another does not
  // start the fade again.
  if (owned) {
    Hide(carLockedParent);
  } else if (!carLockedParent->ActiveSelf()) {
    FadeIn(carLockedParent);
  }
  openMapsButton->interactable = owned;
  // The workshop has nothing to offer for a bus that is not the player's.
  for (const auto& button : customizationButtonsParent->GetAllInChildren<Button>())
    button->interactable = owned;
}

void BusLists::ShowWorkState() {
  // Hidden first, so that the time of the previous entry does not stay up when this one returns
  // early below.
  Hide(onWorkParent);
  if (!InFleet()) return;
  const FleetUnit& unit = Topic<Fleet>().mycarsCheck[currentCarNumber];
  if (!Fleet::WorkedCars(unit)) return;
  Topic<DriverPanels>().CountDownReturn(unit.tempCarID, *onWorkTime);
  FadeIn(onWorkParent);
}

void BusLists::Step(int direction) {
  GameAnalytics::Clicked(direction > 0 ? "CarsSelectDown" : "CarsSelectUp");
  UpdateShowingCar(currentCarNumber + direction);
}

void BusLists::SetActiveArrows() {
  leftArrowCars->interactable = currentCarNumber > 0;
  rightArrowCars->interactable = currentCarNumber < EntryCount() - 1;
}

// Sets the arrows as for the first entry without reading currentCarNumber: left off, and right on
// unless the list has exactly one entry.
void BusLists::DisableArrows() {
  leftArrowCars->interactable = false;
  rightArrowCars->interactable = EntryCount() != 1;
}

void BusLists::UpdatePerformanceBars() {
  const StockCarProperties& bus = *Manager().scp;
  TheManager::GetNormalizedPerformanceValues(true);
  torkSlider->SetValue(TheManager::normalizedTorque);
  handlingSlider->SetValue(TheManager::normalizedHandling);
  carWeight->text = fmt::format("{}", bus.weight);
  passengerCount->text = fmt::format("{}", bus.passengerCount);
  carTorque->text = fmt::format("{}", bus.torque);
  carAxels->text = fmt::format("{}", bus.axle);
  carLenght->text = fmt::format("{}", bus.lenght);
  fakeNameLbl->text = bus.carName;
  fakeLogoTex->texture = bus.logo;
}

void BusLists::UpdateStatistics() {
  const std::string& id = Manager().currentCarID;
  // The stored distance is scaled for display only; the saved value keeps its own unit.
  totalDriveLabel->text = FormatNumber(keys::TotalDrive(id).Get() * Manager().mileMultiplier, "n0");
  bestDriftLabel->text = FormatNumber(keys::BestDrift(id).Get(), "n0");
  bestJumpLabel->text = FormatNumber(keys::BestJump(id).Get(), "n0");
}

void BusLists::OpenList(AltMenu list, const std::string& title) {
  auto& menus = Topic<GarageMenus>();
  GameAnalytics::Clicked("ShowMyCars");
  Manager().currentMenu = Menu::Garage;
  // Must be set before the lines below, since InFleet reads it to choose the parent to show and
  // the list to search.
  Manager().currentAltMenu = list;
  menus.SetUpBarTarget(GarageMenus::kBarBesideList);
  menus.ShowBackButton(true);
  menus.ChangeTitle(title);
  Hide(carsChooseParent, menus.homeScreenParent);
  Show(carsMenuParent);
  galleryParent->SetActive(!InFleet());
  myCarsParent->SetActive(InFleet());
  Topic<GarageView>().VisualCamera();
  // UpdateCarSliderMyCars rebuilds its cards only when their number differs from the fleet's.
  // Clearing them here also replaces the cards of a fleet that changed its units but not its size.
  GalleryDelete();
  UpdateShowingCar(IndexOfCurrentBus());
}

void BusLists::ShowGallery() {
  Topic<GarageMenus>().TranslateDelay([this] { ShowGalleryDelay(); });
}

void BusLists::ShowGalleryDelay() {
  OpenList(AltMenu::Gallery, "GALLERY");
  Topic<GarageTutorial>().TutorialPanelController(TutCounter::selectcar);
}

void BusLists::ShowMyCars() {
  Topic<GarageMenus>().TranslateDelay([this] { ShowMyCarsDelay(); });
}

void BusLists::ShowMyCarsDelay() {
  Topic<Fleet>().CheckMyBusCount();
  OpenList(AltMenu::MyCars, "MY BUSES");
}

void BusLists::UpdateCarSlider() {
  // A card's position is used as a stand index, so the cards must be in stand order and must not
  // outnumber the stand's buses.
  for (int k = 0; k < std::ssize(allCarsUI); ++k) {
    const BusCard& card = allCarsUI[k];
    const StockCarProperties& bus = Topic<BusStand>().Record(k);
    // Each card has a label for either currency. Only the one that matches the record is written,
    // and it is hidden when the price is 0.
    const Ref<Label> price = bus.diamondPrice ? card.diamondPrice : card.cashPrice;
    price->text = FormatNumber(bus.price, "###,###,###");
    price->Owner().SetActive(bus.price > 0);
    card.selectionMark->SetActive(k == currentCarNumber);
  }
  garageCarScrollview->CenterOn(*allCarsUI.at(currentCarNumber).object);
  UpdatePerformanceBars();
}

void BusLists::UpdateCarSliderMyCars() {
  const auto& units = Topic<Fleet>().mycarsCheck;
  // While the counts match, the existing cards are kept and only the mark and the scroll position
  // change.
  if (mycarsUI.size() != units.size()) {
    GalleryDelete();
    for (const FleetUnit& unit : units) {
      mycarsUI.push_back(makeFleetCard(unit.standIndex));
      mycarsUI.back().name->text = unit.record->carName;
      Show(&mycarsUI.back().name->Owner());
    }
  }
  for (int k = 0; k < std::ssize(mycarsUI); ++k)
    mycarsUI[k].selectionMark->SetActive(k == currentCarNumber);
  scrollViewMyCars->CenterOn(*mycarsUI.at(currentCarNumber).object);
  UpdatePerformanceBars();
}

void BusLists::GalleryDelete() {
  // The old cards have to be gone before new ones are added, because GarageSelectCar takes a
  // card's place among its siblings as its entry number.
  for (const BusCard& card : mycarsUI) DestroyImmediate(card.object);
  mycarsUI.clear();
}

void BusLists::GarageSelectCar(const GameObject& card) {
  const int index = card.SiblingIndex();
  // Outside the garage menu a tap only moves the camera, and the shown bus stays.
  if (Manager().currentMenu != Menu::Garage) return Topic<GarageView>().VisualCamera();
  if (InFleet()) {
    GameAnalytics::Clicked("CarsSelectCar" + card.name);
    UpdateShowingCar(index);
    // UpdateShowingCar has already made the tapped bus the live one, so this stores the new id.
    keys::CurrentCarID.Set(Manager().currentCarID);
  } else if (GarageTutorial::Completed()) {
    if (index == currentCarNumber) return;
    UpdateShowingCar(index);
  } else {
    // Until the tutorial is completed, a tap on any gallery card shows the first bus and moves on
    // to the buying step.
    UpdateShowingCar(0);
    Topic<GarageTutorial>().TutorialPanelController(TutCounter::buy);
  }
  Topic<GarageView>().VisualCamera();
}

void BusLists::SelectCarButton() {
  Manager().currentCarID = Manager().scp->carID;
  keys::CurrentCarID.Set(Manager().currentCarID);
  Topic<GarageView>().OpenFirstMenu();
}

}  // namespace coachline
