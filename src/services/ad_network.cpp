/*
 * Plays a house card as an advertisement and reports each step through a queue. Start, Load, Show
 * and the closing card only add to that queue; BeginTick runs it in order, and that is when a load
 * sets its ready flag and the listener hears of it.
 */
#include "services/ad_network.h"

#include "core/the_manager.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace coachline {
namespace {

constexpr float kAdSeconds = 5;

}  // namespace

void AdNetwork::Start(Component& owner, std::function<void()> initialized, Listener onEvent) {
  subscriber = owner;
  listener = std::move(onEvent);
  pending.push_back(std::move(initialized));
}

void AdNetwork::Report(AdFormat format, AdEvent event) {
  pending.push_back([this, format, event] {
    if (event == AdEvent::Loaded || event == AdEvent::LoadFailed) {
      ready[static_cast<size_t>(format)] = event == AdEvent::Loaded;
    }
    listener(format, event);
  });
}

void AdNetwork::Load(AdFormat format) {
  Report(format, failsToLoad ? AdEvent::LoadFailed : AdEvent::Loaded);
}

void AdNetwork::Show(AdFormat format) {
  // The exchange comes first, so the load is used up even when `failsToShow` makes the display
  // fail.
  if (!std::exchange(ready[static_cast<size_t>(format)], false) || failsToShow) {
    return Report(format, AdEvent::DisplayFailed);
  }
  GameObject& card = Instantiate(Resources::RequireTemplate(HouseAd::kTemplate));
  KeepAcrossScenes(card);
  card.Get<HouseAd>()->onClosed = [this, format](bool watchedThrough) {
    if (watchedThrough && format == AdFormat::Rewarded) Report(format, AdEvent::Rewarded);
    Report(format, AdEvent::Hidden);
  };
  Report(format, AdEvent::Displayed);
}

void AdNetwork::BeginTick() {
  // The queue is emptied before it is run, so a report made during a delivery waits for the next
  // tick.
  for (const std::function<void()>& delivery : std::exchange(pending, {})) {
    if (subscriber) subscriber->Guarded(delivery);
  }
}

void HouseAd::Awake() {
  timeScaleBefore = Time::Scale();
  if (!TheManager::onlineMode) Time::SetScale(0);
}

void HouseAd::Update() {
  watched += Time::RealDelta();
  // Rounding up makes the count run from 5 to 1: with 1.2 s watched, 3.8 s are left and the label
  // shows 4.
  countdownLabel->text =
      watched < kAdSeconds ? std::to_string(static_cast<int>(std::ceil(kAdSeconds - watched))) : "";
  progress->SetValue(watched / kAdSeconds);
  finishedParent->SetActive(watched >= kAdSeconds);
}

void HouseAd::CloseAd() {
  // A closed card is inactive, so closing it again before it is destroyed reports nothing twice.
  if (!Owner().ActiveSelf()) return;
  if (Time::Scale() == 0) Time::SetScale(timeScaleBefore);
  onClosed(watched >= kAdSeconds);
  Owner().SetActive(false);
  Destroy(Owner());
}

}  // namespace coachline
