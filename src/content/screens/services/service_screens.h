#pragma once

#include "content/screens/kit/ui.h"

namespace coachline {

class MainGarageManager;
class MenuController;

/// The advertisement card and the market.
void RegisterServiceTemplates();
/// Makes the advertisement wrapper, unless an earlier scene has.
void AddAdvertisements();

/// The garage's services with their panels: daily rewards, free money, invitations and prompts. It
/// comes after the home screen and the top bar, to which it adds buttons.
void BuildGarageServices(const Ui& ui, MainGarageManager& garage);
/// A drive's offers, and their buttons on the HUD and in the pause menu.
void BuildDriveOffers(const Ui& screen, MenuController& menu);

// Pieces that these share.

/// A dialog that tells of a prize. Its OK button is named `okName`.
struct PrizeDialog {
  DialogUi dialog;
  Built<Label> amount;
};
PrizeDialog AddPrizeDialog(const Ui& ui, std::string name, Currency currency, std::string amount,
                           std::string okName, Ui::Action ok);
/// A second amount, in diamonds, for a dialog that shows one or the other.
Built<Label> AddDiamondLine(const PrizeDialog& prize, std::string amount);
/// Ties a button to the cool-down of the free rewards, which a bar along its foot shows.
void AddCooldown(Touchable& button);

void BuildHouseAd(GameObject& root);
void BuildMarket(GameObject& root);
void BuildDailyRewards(const Ui& ui, MainGarageManager& garage);
void BuildInvitations(const Ui& ui, MainGarageManager& garage);
void BuildPrompts(const Ui& ui, MainGarageManager& garage);

}  // namespace coachline
