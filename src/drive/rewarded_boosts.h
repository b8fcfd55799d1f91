#pragma once

#include "drive/menu_controller.h"
#include "services/advertisements.h"

namespace coachline {

/// What a drive offers for watching an advertisement, and the granting of it.
class RewardedBoosts : public DriveTopic, public RewardListener {
 public:
  Ref<GameObject> rewardedVideoGameplayButtonObject;
  Ref<GameObject> askRewardedParent, adTimerParent, rewardAdSuccessParent, internetOrAdErrorPanel;
  Ref<GameObject> adEventTimerParent, adEventSuccessParent;
  Ref<Label> offeredCash, offeredDiamond, grantedCash, grantedDiamond;

  static bool RewardedReady() { return Advertisements::IsRewardedReady(); }

  // Free diamonds
  void ShowRewardedVideoPause();
  void ShowRewardedVideoAdDiamond();
  void AskRewarded() const;
  /// Shows an offer for seven seconds.
  void ShowInGameAD();
  void ShowRewardedVideoTimer();
  void ShowRewardedVideoAd();
  void CloseAdTimer();

  // On a result panel
  void DoubleCashAD();
  void VideoAdForNitro();
  void InternetOrAdErrorOkeyBtn() const { internetOrAdErrorPanel->SetActive(false); }
  void OnResultsClosed();

  // At a free-money marker
  void ShowAdEvent(EventProperties& event);
  void ShowAdEventOkey();
  void ShowAdEventClose() const;

  // With no advertisement ready, these two charge the price.
  void ShowRewardedVideoRefuel();
  void ShowRewardedTrollPass();

  void ShowTrollPassClose();
  void OpenMarket();
  /// Opens the store page of one of the maker's other games, given by a setting.
  static void OpenOtherGame(std::string_view setting);

  void OnRewardResult(RewardType type, Result result) override;
  void ShowOffers(bool ready) override;
  void Start() override;

 private:
  void ShowPickupSign(bool shown) const;
  void HandleShowResult(Result result);
  void HandleShowResultDoubleCash(Result result);
  void ShowAdEventCompleted(Result result, RewardType type) const;
  void HandleVideoAdForNitro(Result result);
  void HandleVideoAdForRoadService(Result result, RewardType type);
  void NoteWatched();
  void EndAdTimer();
  void GiveNosAdSuccess() const;
  Sequence DoubleCashCo();

  Ref<EventProperties> adEventTemp;
  CallHandle adCo;
  SequenceHandle countUp;
};

}  // namespace coachline
