/*
 * Creates the icons that float over event markers and shops, and fills in their texts.
 * `EventIconSpawner` makes an icon as its marker wakes and writes the prize or number on it, so
 * the marker's `EventProperties` must be filled in before that. The icons of speed cameras and
 * jumps are left to `EventIconKeeper`, which reads the marker above it when it starts.
 */
#include "world/event_markers.h"

#include "engine/base/format.h"
#include "engine/render/text_3d.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "world/event_properties.h"

namespace coachline {
namespace {

constexpr float kMapIconHeight = 250;  // m

void ShowPrize(const EventIcon& icon, const std::string& eventNo) {
  // "0" stands for cash and "1" for a diamond; with another number the icon stays as its template
  // has it.
  if (eventNo != "0" && eventNo != "1") return;
  const bool cash = eventNo == "0";
  icon.label->text = cash ? "CASH" : "DIAMOND";
  icon.cash->SetActive(cash);
  icon.diamond->SetActive(!cash);
}

// A map icon with a label (its first child's first child) shows the event's number, as the floating
// icon does. Every marker of a kind shares that icon's template, so the number is the marker's.
void NumberMapIcon(const GameObject& icon, std::optional<int> number) {
  if (!number || icon.ChildCount() == 0 || icon.Child(0).ChildCount() == 0) return;
  if (const auto label = icon.Child(0).Child(0).Get<Text3D>()) {
    // Event numbers are stored from 0 and shown from 1, so "0" reads "1".
    label->text = std::to_string(*number + 1);
  }
}

}  // namespace

void EventIconSpawner::InstantiateIcon() {
  // In the garage a marker gets neither a floating icon nor a map icon.
  if (Scenes::Current() == "MainGarage") return;
  GameObject& marker = Owner();
  go = Instantiate(Resources::RequireTemplate("Events/Icons/" + iconNameToSpawn), marker);
  const auto event = marker.Get<EventProperties>();
  const auto icon = go->Get<EventIcon>();
  // These kinds get no number and no map icon.
  if (!event || event->eventType == "SpeedCamera" || event->eventType == "JumpX") return;
  if (event->eventType == "FreeMoney") return ShowPrize(*icon, event->eventNo);

  const auto number = ParseInt(event->eventNo);
  // The map icon is optional: an event whose name has no template simply goes without one.
  const Template mapIcon = Resources::LoadTemplate("Events/" + event->eventName);
  if (mapIcon && event->eventName != "SMASH-X") {
    minimapIcon =
        Instantiate(mapIcon, marker.Position() + kUp * kMapIconHeight, marker.Rotation(), marker);
    NumberMapIcon(*minimapIcon, number);
  }
  if (number && icon && icon->label) icon->label->text = std::to_string(*number + 1);
}

void EventIconKeeper::Start() {
  // Relies on the icon being a direct child of its marker, which is how `EventIconSpawner` creates
  // it.
  const GameObject& marker = *Owner().Parent();
  const EventProperties& event = *marker.Get<EventProperties>();
  if (event.eventType == "SpeedCamera") {
    eventNameLabel->text = "SPEED CAMERA";
    eventPurposeLabel->text = marker.Get<SpeedCameraKeeper>()->RequiredSpeedText();
  } else if (event.eventType == "JumpX") {
    eventNameLabel->text = "JUMP-X";
    eventPurposeLabel->text = FormatShortest(event.requiredMeter) + "M";
  } else {
    return;
  }
  eventCashLabel->text = FormatNumber(event.cashReward, "n0");
}

void EventIconRotator::Update() {
  if (ct) Owner().SetRotation(ct->Rotation());
}

void ShopIconSpawner::InstantiateIcon() {
  Instantiate(Resources::RequireTemplate("Misc/" + iconNameToSpawn), Owner().Position(),
              kNoRotation, Owner());
}

}  // namespace coachline
