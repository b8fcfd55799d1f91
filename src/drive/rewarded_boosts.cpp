#include "drive/rewarded_boosts.h"

namespace coachline {

void RewardedBoosts::ShowAdEvent(EventProperties&) {
  // TODO: show the marker's offer.
}

void RewardedBoosts::OpenMarket() {
  // TODO: stop the drive and open the market.
}

}  // namespace coachline
