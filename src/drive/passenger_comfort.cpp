/*
 * Tracks the passengers' comfort from 0 to 125 and turns it into a bar, a face, bursts and a
 * deduction from the fare. Changes go through UpdatePassengerStatus, which redraws the bar;
 * SettleFare reads the value at the end of a route and then refills it for the next.
 */
#include "drive/passenger_comfort.h"

#include "core/save_keys.h"
#include "engine/base/random.h"
#include "engine/scene/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "world/bus_stations.h"
#include "world/event_properties.h"

namespace coachline {
namespace {

constexpr float kBurstSeconds = 4;
constexpr float kSlideSeconds = 0.2f;
constexpr float kContent = 50;  // the comfort from which passengers leave with a smile
constexpr Color kHappy = Rgb(0x50ff9f);
constexpr Color kAngry = Rgb(0xff3f16);

}  // namespace

// The integer division drops the tens: a price of 1800 at comfort 40 gives 360 * 0.6 = 216, so 200
// is docked.
int FarePenalty(int price, float comfort) {
  const float docked = static_cast<float>(price) * 20 / 100 * (1 - std::min(comfort, 100.f) / 100);
  return static_cast<int>(docked) / 100 * 100;
}

void PassengerComfort::UpdatePassengerStatus(float value, bool isPositive) {
  if (value >= 1) {
    // Range leaves out its upper end: a rise draws 0 or 1, a drop 3 up to the last. Changes below
    // 1 move the bar without a burst.
    const int looks = static_cast<int>(passengerParticles.size());
    SpawnPassengerParticle(isPositive ? Random().Range(0, 2) : Random().Range(3, looks));
  }
  // The 25 points above 100 are a reserve: from full, a drop of 25 costs nothing of the fare.
  passengerStatusValue = Clamp(passengerStatusValue + (isPositive ? value : -value), 0, kFull);
  Show();
}

void PassengerComfort::Show() const {
  const float fill = passengerStatusValue / 100;
  passengerBar->SetFill(fill);
  // Comfort 30 shows the first face, 50 the second and 70 the third.
  const int face = fill < 0.33f ? 0 : fill < 0.66f ? 1 : 2;
  for (int i = 0; i < std::ssize(passengerSprite); ++i) passengerSprite[i]->SetActive(i == face);
}

void PassengerComfort::Reset() {
  passengerStatusValue = kFull;
  Show();
}

void PassengerComfort::SpawnPassengerParticle(int materialID) {
  if (spawnedPassengerParticle) return;
  spawnedPassengerParticle = Instantiate(passengerParticles.at(materialID), *uiRootObj);
  Destroy(spawnedPassengerParticle, kBurstSeconds);
}

void PassengerComfort::PassengerButton() {
  const auto event = Menu().eventProperties;
  if (event && event->IsRoute()) SlideBar(!passengerBarActive);
}

void PassengerComfort::HideBar() { SlideBar(false); }

void PassengerComfort::SlideBar(bool shown) {
  passengerBarActive = shown;
  Tween(passengerBarPanel).MoveLocal({shown ? 0 : kHiddenOffset, 0, 0}, kSlideSeconds);
}

// The saved selection must name an existing route. The smile and the penalty are judged apart: at
// comfort 60 the passengers smile, yet a fare of 3000 loses 200.
void PassengerComfort::SettleFare() {
  const RouteTriple selected =
      RouteTriple::Parse(PrefManagerForStation::GetSelectedStation()).value();
  const StationDetail& route = *FindRoute(*Menu().CargoStationParent, selected);
  const bool content = passengerStatusValue >= kContent;
  customerHappenessTxt->color = happenessBG->color = content ? kHappy : kAngry;
  happenessSmile->SetActive(content);
  happenessAngry->SetActive(!content);
  _fromTxt->text = route.from->name;
  _targetTxt->text = route.target->name;

  price = route.price;
  penaltyPrice = FarePenalty(price, passengerStatusValue);
  keys::Cash.Add(price - penaltyPrice);
  // Has to come last, as the face and the penalty above read the old comfort.
  Reset();
}

}  // namespace coachline
