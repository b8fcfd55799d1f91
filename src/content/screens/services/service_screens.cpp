/*
 * Registers the two templates of this group and holds the pieces that its screens share. The prize
 * dialog, its optional diamond line and the cool-down bar are each built here once, and callers
 * keep the labels they need.
 */
#include "content/screens/services/service_screens.h"

#include "engine/scene/resources.h"
#include "services/ad_network.h"
#include "services/advertisements.h"

namespace coachline {

void RegisterServiceTemplates() {
  Resources::RegisterTemplate(HouseAd::kTemplate, BuildHouseAd);
  Resources::RegisterTemplate("MenuObjects/MarketParent", BuildMarket);
}

void AddAdvertisements() {
  // The check keeps a second scene from making another wrapper.
  if (!Advertisements::Instance) GameObject::Create("Advertisements").Add<Advertisements>();
}

PrizeDialog AddPrizeDialog(const Ui& ui, std::string name, Currency currency, std::string amount,
                           std::string okName, Ui::Action ok) {
  // The name is copied, not moved, as the label's name is made from it next.
  const DialogUi dialog = ui.Dialog(name, "REWARD", "celebration", 460);
  dialog.Layer(theme::kDialogLayer + 20);
  const auto label = dialog.Price(currency, name + "Amount", 380, theme::kHuge);
  label->text = std::move(amount);
  // A caller's own action replaces Hide, so that action must close the dialog itself.
  dialog.Primary(std::move(okName), "OK", ok ? std::move(ok) : dialog.Hide())
      .Keys({Key::Enter, Key::Escape});
  return {dialog, label};
}

Built<Label> AddDiamondLine(const PrizeDialog& prize, std::string amount) {
  const auto label = prize.dialog.Price(Currency::Diamond, "diamondAmount", 380, theme::kHuge);
  label->text = std::move(amount);
  // Takes the amount's place, since a new line would otherwise follow the OK button.
  label.Object().SetSiblingIndex(prize.amount.Object().SiblingIndex());
  return label;
}

void AddCooldown(Touchable& button) {
  RewardedAdTimer& timer = button.Owner().Add<RewardedAdTimer>();
  timer.button = button;
  // For a button of 170 by 50 the bar is 148 wide and lies at -20, 5 above the bottom edge.
  timer.sprite = Ui(button.Owner())
                     .Box("cooldown", {button.size.x - 22, 3}, kWhite.WithAlpha(0.7f), 2)
                     .At(0, 5 - button.size.y / 2);
}

}  // namespace coachline
