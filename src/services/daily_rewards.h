#pragma once

#include <array>
#include <optional>

#include "engine/base/date_time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/fwd.h"

namespace coachline {

/// The garage's seven-day calendar. It goes by the server's clock, in days of 24 hours from the
/// start of the week, and starts again after a missed day.
class DailyRewards : public Component {
 public:
  static constexpr int kDays = 7;
  /// A day's three looks, of which one shows.
  struct Cell {
    Ref<GameObject> take, done, nextDay;
  };

  static inline Ref<DailyRewards> Instance;

  /// Cash, but diamonds on the last day.
  std::array<int, kDays> rewards{};
  std::array<Cell, kDays> cells;
  Ref<GameObject> successParent;
  Ref<Label> successCash, successDiamonds;

  int currentDay = 0;
  bool canTakeReward = false;

  void RefreshDays() { GetTimeFromWebsite(); }
  void TakeReward(int day);
  void DailyRewardsOkBtn() const;
  void DailyRewardsSuccessOkBtn() const;

  void Awake() override;
  void Start() override;

 private:
  void GetTimeFromWebsite();
  void CheckDaily();
  void ResetWeek();
  void GrantBus() const;
  void ShowSuccessScreen(int whichDay) const;

  DateTime currentTimeFromWebsite;
};

}  // namespace coachline
