#pragma once

#include <functional>

#include "garage/drivers_manager.h"

namespace coachline {

/// A driver's card. Each kind of card has only some of these, and only those are written.
class DriverProperties : public Component {
 public:
  Ref<Label> nameLbl, ageLbl, speedLbl, salaryLbl, commisionLbl;
  Ref<Label> returningTimeLbl, lossMoneyLbl, wheresGoLbl, busNameLbl;
  Ref<Sprite> avatarLbl;

  Driver driver;
  std::string selectedBus;  ///< The fleet unit chosen for a trip.
};

/// The pages on which drivers are hired, sent out, watched on the map and paid.
class DriverPanels : public GarageTopic {
 public:
  /// Where one kind of card is listed, and how one is made there.
  struct CardList {
    Ref<GameObject> parent;
    std::function<DriverProperties&(GameObject& parent)> make;
  };

  Ref<GameObject> driverParent, notHaveMoneyPanel, checkYourDriversPanel, noDriversNotice;
  CardList hired, jobOffers, routeOffers, atWork, returned, onMap;
  Ref<DriverProperties> showSelectedDriver, hireSelectedDriver, atWorkSelectedDriver;
  Ref<GameObject> routeParent, routeAltParent, routeSTParent, routeRTParent;
  Ref<Sprite> routeOwnerLogo;
  Ref<Label> routeOwnerLbl;
  /// Stands in the route offers while no hired driver is free to go.
  Ref<GameObject> noFreeDriverCard;
  /// Interface units to one unit of a route's map points.
  float mapZoom = 1;

  void ShowDriverPanel();
  void HideDrivers() { Hide(driverParent); }
  /// Rebuilds the hired list and the job offers.
  void CheckPrefabs();
  void ShowDetailsDriver(const Driver& driver);
  void HideDetailsDriver();
  void ShowHireDetailsDriver(const Driver& driver);
  void HideHireDetailsDriver() { Hide(&hireSelectedDriver->Owner()); }
  void Hire();
  void Dismiss(const DriverProperties& card);

  void ShowRoutePanel();
  void HideRoutePanel();
  /// Steps a route offer's bus by +1 or -1.
  void SelectBus(DriverProperties& card, int direction);
  void SendToWork(const DriverProperties& card);
  void ReturnedDrivers();
  void HideReturnedDrivers();
  void HideReturnedDriversDelay();
  /// Counts down in `label` until a fleet unit is back, in place of any earlier such count.
  void CountDownReturn(const std::string& unitId, Label& label);

  void ShowMapPanel();
  /// From the page of drivers on a route: leaves it for the map on which they are followed.
  void CheckOnMap();
  void ShowMapPanelDelay();
  void DestroyDriversAvatar() { Clear(onMap); }
  /// Moves the drivers along their routes.
  void ReheckMap();

 private:
  static void Clear(const CardList& list);
  DriverProperties& AddCard(const CardList& list, const Driver& driver);
  void Fill(DriverProperties& card, const Driver& driver);
  void ChooseBus(DriverProperties& card, int freeIndex);
  void CountDown(Label& label, int avatar);
  void ShowRoutePage(const Ref<GameObject>& page);

  SequenceHandle CheckOpenedTmp;
  CallHandle mapRefresh;
};

}  // namespace coachline
