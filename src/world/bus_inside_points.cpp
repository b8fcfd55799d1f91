/*
 * Fills the hold one bag at a time, with the number of bags loaded as the index of the next free
 * place; a full hold ignores further bags.
 */
#include "world/bus_inside_points.h"

#include "engine/scene/resources.h"
#include "engine/scene/tween.h"

namespace coachline {

void BusInsidePoints::LuggageFill(int bagNum) {
  if (LuggageList.size() >= LuggageAreas.size()) return;
  const GameObject& place = *LuggageAreas[LuggageList.size()];
  GameObject& bag =
      Instantiate(Resources::RequireTemplate("People/Luggage/" + std::to_string(bagNum)),
                  place.Position(), place.Rotation(), place.Parent());
  LuggageList.push_back(bag);
  bag.SetLocalScale(kZero);
  Tween(bag).Scale(kOne, 0.2f).Ease(Ease::OutBounce);
}

void BusInsidePoints::LuggageClear() {
  // The list is emptied first, which frees all the places.
  for (const auto& bag : std::exchange(LuggageList, {})) Destroy(bag);
}

}  // namespace coachline
