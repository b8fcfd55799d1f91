#pragma once

#include <array>
#include <string_view>

#include "engine/base/color.h"
#include "garage/main_garage_manager.h"

namespace coachline {

/// The garage's own settings: units, controller, graphics, links and consent.
class GarageSettings : public GarageTopic {
 public:
  Ref<Button> kmButton, mileButton;
  RefList<Label> KMLabels, KMHLabels, mapKMLabels;
  std::array<Ref<Button>, 3> controllerButtons;  ///< Arrows, steering wheel, tilt.
  std::array<Ref<Button>, 3> graphicButton;      ///< Low, medium, high.
  std::array<Ref<GameObject>, 3> recommended;
  /// Veils over the levels that this device is not recommended, which still take a tap; and the
  /// warning on the high level of a weaker device.
  std::array<Ref<GameObject>, 3> graphicBlock;
  Ref<GameObject> blockSetHigh;
  Color activeButtonColor, deactiveButtonColor;
  Ref<GameObject> firstGraphicPanel, areUSureGraphicsPanel;
  Ref<GameObject> gdprParent, WarningCloudSaving, careerWillBeSavedParent;

  /// Applies the stored unit, and lights the buttons of the stored choices.
  void ShowStored();
  void UseKM() { UseUnit(false); }
  void UseMile() { UseUnit(true); }
  void UpdateKMLabels();
  void ActivateArrowsController() { ChooseController(0); }
  void ActivateSteeringController() { ChooseController(1); }
  void ActivateTiltController() { ChooseController(2); }

  void LowGraphics() { ChooseGraphics(0, "SettingsLowGraphics"); }
  void MediumGraphics() { ChooseGraphics(1, "SettingsMediumGraphics"); }
  void HighGraphics() { ChooseGraphics(2, "SettingsHighGraphics"); }
  void YesSureGraphics() { Hide(areUSureGraphicsPanel); }
  void NoSureGraphics();
  void SetGraphicsQuality();

  void OpenPrivacyPolicy() { OpenPage("privacyUrl", "SettingsPrivacyPolicy"); }
  void OpenTermsofService() { OpenPrivacyPolicy(); }
  void OpenWebsite() { OpenPage("websiteUrl", "SettingsWebsite"); }
  void OpenFacebook() { OpenPage("facebookUrl", "SettingsFacebook"); }
  void OpenTwitter() { OpenPage("twitterUrl", "SettingsTwitter"); }
  void OpenInstagram();
  void OpenYoutube() { OpenPage("youtubeUrl"); }
  void OpenFirstOtherGame() { OpenPage("firstOtherGameUrl", "SettingsOtherGame"); }
  void OpenSecondOtherGame() { OpenPage("secondOtherGameUrl"); }
  void OpenStore();
  /// Opens the address of a setting, or says that there is none.
  void OpenPage(std::string_view setting, std::string_view click = {});

  void ActivateGDPR() { Show(gdprParent); }
  void AcceptGDPRButton();
  void DeclineGDPRButton() { AcceptGDPRButton(); }

  void LoadProfile() { Show(WarningCloudSaving); }
  void HideProfileWarningPanel() { Hide(WarningCloudSaving); }
  void LoadProfileOkey() { HideProfileWarningPanel(); }
  void CareerLoadedContinue();
  void CareerWillBeSaved();

  // For testers; their row of the settings shows only with the launch option.
  void LevelUp();
  void MoneyUp();

 private:
  void UseUnit(bool miles);
  void ChooseController(int type);
  void ChooseGraphics(int level, std::string_view click);
  void Light(const std::array<Ref<Button>, 3>& buttons, int chosen) const;
};

}  // namespace coachline
