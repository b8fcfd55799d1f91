/*
 * Lets the player name the company and the driver's avatar and pick a logo for each, and shows
 * both identities around the garage. Both use the same steps, an opening panel, an editor and a
 * result page, with Who choosing the keys, widgets and pictures. A logo is stored as soon as it is
 * picked, a name only when the create button's delayed step runs. Saving the company leads on to
 * the avatar; the result pages appear only the first time, and later edits skip them. LoadLogos
 * must run before an identity is shown, because LogoIndex is cut to the number of loaded pictures.
 */
#include "garage/company.h"

#include "core/pref_manager_bus.h"
#include "core/pref_manager_for_station.h"
#include "core/save_keys.h"
#include "core/the_manager.h"
#include "engine/base/format.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "garage/garage_menus.h"
#include "garage/garage_tutorial.h"
#include "garage/logo_plates.h"
#include "services/game_analytics.h"

namespace coachline {
namespace {

/// For a player who leaves the name as it came.
constexpr char kDefaultCompanyName[] = "Solmare Coaches";

const IntKey& LogoKey(Company::Who who) {
  return who == Company::kCompany ? keys::Logo : keys::AvatarLogo;
}

std::string StoredName(Company::Who who) {
  return who == Company::kCompany ? PrefManagerBus::CorpName() : PrefManagerBus::DriverName();
}

// Matches the whole text, so a name that merely begins with "I" counts as typed.
bool IsUntouched(const std::string& name) { return name == "I" || name == " "; }

}  // namespace

std::vector<TexturePtr> LoadNumberedPictures(const std::string& folder) {
  std::vector<std::string> names = Resources::List<Texture>(folder);
  // Sorted as numbers, so "10" comes after "9" and not after "1". A name that is not a number
  // throws. The position in this order is what gets stored as the logo: files 1, 2 and 4 become 0,
  // 1 and 2, so a picture added in between shifts saved choices.
  std::ranges::sort(names, {}, [](const std::string& name) { return ParseInt(name).value(); });
  std::vector<TexturePtr> pictures;
  for (const std::string& name : names)
    pictures.push_back(Resources::Require<Texture>(folder + "/" + name));
  return pictures;
}

void Company::LoadLogos() {
  company.logos = LoadNumberedPictures("FirmLogos");
  avatar.logos = LoadNumberedPictures("AvatarLogos");
}

int Company::LogoIndex(Who who) {
  // A stored index beyond the last picture, such as 9 with 6 pictures, reads as 5. At least one
  // picture must be loaded.
  return std::clamp(LogoKey(who).Get(), 0, static_cast<int>(Of(who).logos.size()) - 1);
}

void Company::OpenIfNew() {
  if (keys::CompanyCreate.Get() != 0) return;
  FadeIn(company.panel);
  Show(company.firstPanel);
  Hide(company.secondPanel, company.thirdPanel);
  FillEditor(kCompany);
  // Filled now because, after the first company is saved, the avatar's panel is only shown and not
  // filled again.
  FillEditor(kAvatar);
}

void Company::FillEditor(Who who) {
  Of(who).nameInput->SetText(StoredName(who));
  CheckLogo(who);
  // Needs a button for each picture, in the same order, as the logo index selects from both.
  Of(who).logoScrollview->CenterOn(Of(who).logoButtons[LogoIndex(who)]->Owner());
}

void Company::FirstCloseButton(Who who) {
  GameAnalytics::Clicked("LetsStart");
  Topic<GarageTutorial>().TutorialPanelController(TutCounter::Company);
  Hide(Of(who).firstPanel);
  Show(Of(who).secondPanel);
}

void Company::LogoBtn(Who who, int index) {
  GameAnalytics::Clicked("Logo" + std::to_string(index));
  // Stored without a range check; LogoIndex cuts it to the range when it is read.
  LogoKey(who).Set(index);
  CheckLogo(who);
}

void Company::StepLogo(Who who, int direction) {
  const int index = LogoIndex(who) + direction;
  // The arrows stop at the first and last picture and do not wrap round.
  if (index < 0 || index >= std::ssize(Of(who).logos)) return;
  LogoKey(who).Set(index);
  Of(who).logoScrollview->CenterOn(Of(who).logoButtons[index]->Owner());
  CheckLogo(who);
}

void Company::CheckLogo(Who who) {
  const Identity& identity = Of(who);
  // All buttons are reset first, so the previous choice needs no remembering.
  for (const auto& button : identity.logoButtons) button->color = identity.logoNotSelectedColor;
  identity.logoButtons[LogoIndex(who)]->color = identity.logoSelectedColor;
}

void Company::ThirdCloseButton(Who who) {
  GameAnalytics::Clicked("Continue");
  Topic<GarageTutorial>().TutorialPanelController(TutCounter::topright);
  Hide(Of(who).panel, avatar.panel);
}

void Company::SettingsEditButton(Who who) {
  Topic<GarageMenus>().TranslateDelay([this, who] { SettingsEditButtonDelay(who); });
}

void Company::SettingsEditButtonDelay(Who who) {
  GameAnalytics::Clicked(who == kCompany ? "SettingsCompanyEdit" : "SettingsAvatarEdit");
  // An edit goes straight to the editor. The other two pages are hidden because an earlier visit
  // may have left one of them open.
  Hide(Of(who).firstPanel, Of(who).thirdPanel);
  Show(Of(who).secondPanel);
  FadeIn(Of(who).panel);
  FillEditor(who);
}

void Company::CompanyCreateButton() {
  Topic<GarageMenus>().TranslateDelay([this] { CompanyCreateButtonDelay(); });
}

void Company::CompanyCreateButtonDelay() {
  GameAnalytics::Clicked("Create");
  const std::string& typed = company.nameInput->Text();
  // Stored before CheckCompanyInfo, which reads the name back from the save for the labels and the
  // plates.
  keys::CorpName.Set(IsUntouched(typed) ? kDefaultCompanyName : typed);
  CheckCompanyInfo();
  Hide(company.panel);
  Show(avatar.panel);
  // Tested before the flag is set below, so the first save sees 0 and gets the result page, while
  // a later one moves on to the avatar's editor.
  if (keys::CompanyCreate.Get() == 1) {
    Hide(company.thirdPanel);
    SettingsEditButton(kAvatar);
  } else {
    ShowResultPage(kCompany);
  }
  keys::CompanyCreate.Set(1);
  Topic<GarageTutorial>().TutorialPanelController(TutCounter::avatar);
  FirmLogoOnWalls::Instance->CompanyInfoOnWalls();
}

void Company::AvatarCreateButton() {
  Topic<GarageMenus>().TranslateDelay([this] { AvatarCreateButtonDelay(); });
}

void Company::AvatarCreateButtonDelay() {
  GameAnalytics::Clicked("AvatarCreate");
  const std::string& typed = avatar.nameInput->Text();
  // An empty name also becomes "Gamer" here.
  keys::DriverName.Set(IsUntouched(typed) || typed.empty() ? "Gamer" : typed);
  CheckAvatarInfo();
  Hide(company.panel);
  // As with the company, the flag is read before it is set. A later edit closes the panel and
  // refreshes the company page, which shows the avatar too.
  if (keys::CreateAvatar.Get() == 1) {
    Hide(avatar.thirdPanel, avatar.panel);
    CheckCompanyDetails();
  } else {
    ShowResultPage(kAvatar);
  }
  keys::CreateAvatar.Set(1);
  Manager().PlayPurchasedSound();
  Topic<GarageTutorial>().AllHideTutorials();
}

void Company::ShowResultPage(Who who) {
  const Identity& identity = Of(who);
  Hide(identity.secondPanel);
  Show(identity.thirdPanel);
  identity.thirdName->text = StoredName(who);
  // The name's colour goes with the chosen logo, so there must be a colour for each picture; a
  // missing one throws.
  identity.thirdName->color = identity.nameColors.at(LogoIndex(who));
  identity.thirdLogo->texture = identity.logos[LogoIndex(who)];
}

void Company::ShowIdentity(Who who) {
  const Identity& identity = Of(who);
  identity.nameSettings->text = identity.nameMain->text = StoredName(who);
  identity.logoSettings->texture = identity.logoMain->texture = identity.logos[LogoIndex(who)];
}

void Company::CheckCompanyInfo() {
  ShowIdentity(kCompany);
  // Not every bus carries plates. The hub must already have a live bus when this runs.
  if (const auto plates = TheManager::carObject->Get<LogoandCorpSystem>())
    plates->ChangeNameAndLogo();
}

void Company::CheckAvatarInfo() { ShowIdentity(kAvatar); }

void Company::ShowCompanyPanel() {
  Manager().currentMenu = Menu::Companies;
  Manager().currentAltMenu = AltMenu::CompaniesAlt;
  Show(companyParent);
  Topic<GarageMenus>().ShowBackButton(true);
  CheckCompanyDetails();
  Topic<GarageMenus>().ChangeTitle("COMPANY");
}

// Everything is read again from the save on each call, so it can be run after any change to bring
// the page up to date.
void Company::CheckCompanyDetails() {
  companyPName->text = StoredName(kCompany);
  companyPLogo->texture = company.logos[LogoIndex(kCompany)];
  companyPOName->text = StoredName(kAvatar);
  companyPAvatar->texture = avatar.logos[LogoIndex(kAvatar)];
  companyPDriver->text = std::to_string(keys::DriverCount.Get());
  companyPVehicle->text = std::to_string(keys::VehicleCount.Get());
  // The level is shown one higher than it is returned, so 0 appears as 1.
  companyPLevel->text = std::to_string(PrefManagerForStation::GetCareerLevel() + 1);
  companyPIMoney->text = FormatNumber(keys::IncomingMoney.Get(), "n0");
  companyPExpense->text = FormatNumber(keys::ExpenseMoney.Get(), "n0");
  companyPRMoney->text = FormatNumber(keys::Cash.Get(), "n0");
}

}  // namespace coachline
