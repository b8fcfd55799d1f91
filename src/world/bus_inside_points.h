#pragma once

#include "engine/scene/template.h"

namespace coachline {

/// The places in and beside a bus that its passengers walk through, and its luggage hold.
class BusInsidePoints : public Component {
 public:
  /// Puts suitcase model `bagNum` ("People/Luggage/" + number) into the next free place.
  void LuggageFill(int bagNum);
  void LuggageClear();

  /// Five, in walking order: outside the door, on the step, by the driver, up beside the driver,
  /// and towards the seats.
  RefList<GameObject> enterPoints;
  /// Three, in walking order; the last is outside.
  RefList<GameObject> exitPoints;
  /// Outside, beside the hold.
  Ref<GameObject> luggagePoint;
  /// Each is the top of a cushion. A figure sits on it at local yaw 90.
  RefList<GameObject> seatPoints;
  RefList<GameObject> LuggageAreas;

 private:
  RefList<GameObject> LuggageList;
};

}  // namespace coachline
