#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/render/fwd.h"
#include "garage/main_garage_manager.h"

namespace coachline {

/// The three pages on which a name and a picture are chosen, and the places that show them. The
/// company has one of these, and so has the player's driver.
struct Identity {
  Ref<GameObject> panel, firstPanel, secondPanel, thirdPanel;
  Ref<InputField> nameInput;
  Ref<ScrollView> logoScrollview;
  RefList<Button> logoButtons;
  Color logoSelectedColor, logoNotSelectedColor;
  std::vector<Color> nameColors;
  Ref<Label> thirdName, nameSettings, nameMain;
  Ref<Sprite> thirdLogo, logoSettings, logoMain;
  std::vector<TexturePtr> logos;
};

/// Every picture of a resource folder, in the order of their names read as numbers.
std::vector<TexturePtr> LoadNumberedPictures(const std::string& folder);

/// The player's company and driver: making and editing them, and the company's figures.
class Company : public GarageTopic {
 public:
  enum Who { kCompany, kAvatar };

  Identity company, avatar;

  Ref<GameObject> companyParent;
  Ref<Sprite> companyPLogo, companyPAvatar;
  Ref<Label> companyPName, companyPOName, companyPDriver, companyPVehicle, companyPLevel;
  Ref<Label> companyPIMoney, companyPExpense, companyPRMoney;

  /// Opens the company's first page for a profile that has none.
  void OpenIfNew();
  void LoadLogos();

  // The pages of either panel
  void FirstCloseButton(Who who);
  void LogoBtn(Who who, int index);
  /// The chooser's arrows: -1 or +1.
  void StepLogo(Who who, int direction);
  void CheckLogo(Who who);
  void ThirdCloseButton(Who who);
  void SettingsEditButton(Who who);
  void SettingsEditButtonDelay(Who who);

  void CompanyCreateButton();
  void CompanyCreateButtonDelay();
  void AvatarCreateButton();
  void AvatarCreateButtonDelay();

  void CheckCompanyInfo();
  void CheckAvatarInfo();
  void ShowCompanyPanel();
  void CheckCompanyDetails();

 private:
  Identity& Of(Who who) { return who == kCompany ? company : avatar; }
  /// The stored picture, kept inside the set.
  int LogoIndex(Who who);
  void FillEditor(Who who);
  void ShowResultPage(Who who);
  void ShowIdentity(Who who);
};

}  // namespace coachline
