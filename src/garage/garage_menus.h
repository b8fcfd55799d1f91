#pragma once

#include <functional>

#include "engine/render/fwd.h"
#include "garage/main_garage_manager.h"

namespace coachline {

/// The garage's frame: curtain, title, top bar, home screen, and the shop and settings overlays.
class GarageMenus : public GarageTopic {
 public:
  static constexpr float kHomePageWidth = 221;
  /// How far the top bar's money moves aside for a list at the right edge.
  static constexpr float kBarBesideList = -212;

  Ref<GameObject> uiRootObject, translationParent;
  Ref<GameObject> upBarParent, upBarTargetPoint, topLeftButtonsParent, backButtonObject;
  Ref<GameObject> bankAdvisorParent;
  Ref<Label> mainTitleLabel, cashLabel, diamondLabel;
  Ref<Button> settingsButton, shopButton;

  Ref<GameObject> homeScreenParent, homeScreenPivot;
  Ref<ScrollView> homeScrollview;
  RefList<GameObject> homeScrollviewActivePages, homeScrollviewPassivePages;
  Ref<GameObject> modesScreenParent, modesMainParent;
  Ref<GameObject> settingsParent, objectivesParent;
  Ref<Sprite> renderedTextureObject;

  /// Closes the curtain, and runs `operation` while nothing can be seen.
  void TranslateDelay(std::function<void()> operation);
  void ChangeTitle(const std::string& text);
  void UpdateMainLabels();
  void SetUpBarTarget(float xPos);
  /// The top bar has either Back or the top-left buttons.
  void ShowBackButton(bool shown);
  void SetActiveAllButtons(bool active);

  void SlideHomeIn();
  void HomeScrollviewDragFinished();
  void HomeDriveBtn();
  void HomeDriveBtnDelay();
  void HomeGarageBtn();
  void ShowObjectives() { FadeIn(objectivesParent); }
  /// The part of opening the modes screen that the home page and the bus lists share.
  void ShowModes();

  void OpenMarket();
  void OpenMarketDelay();
  void CloseMarket();
  void OpenSettings();
  void OpenSettingsDelay();
  /// Takes away the blurred still behind the settings.
  void DisableBlur();

 private:
  Sequence FreezeFrame();

  SequenceHandle freezeCo;
};

}  // namespace coachline
