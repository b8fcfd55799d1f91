/*
 * Builds the market page: a card that exchanges diamonds for cash, a card for inviting friends, a
 * bar of its own and two dialogs. BuildMarket puts a ShopManager on the root first, since the
 * cards read their prices from it and the buttons call it. EXCHANGE leads to AskConfirmation, and
 * the dialogs for confirming and for too few diamonds are handed to the manager, which decides
 * between them.
 */
#include "content/screens/services/service_screens.h"
#include "engine/base/format.h"
#include "engine/render/texture.h"
#include "services/shop_manager.h"

namespace coachline {
namespace {

// Positions on a card count from its centre, so its top edge is at 240 and its bottom edge at
// -240.
constexpr Vec2 kCard{330, 480};
constexpr Vec2 kPicture{290, 150};

/// A card's picture, under its heading.
void AddPicture(const Ui& card, const std::string& art) {
  // The texture has twice the shown size, 580 by 300, to stay sharp on large screens. The picture
  // spans 185 to 35 on the card, clear of the heading above and the well below.
  card.Picture("picture",
               Texture::FromSvgAsset("art/market/" + art + ".svg", 2 * kPicture.x, 2 * kPicture.y),
               kPicture)
      .Round(theme::kControlRadius)
      .At(0, 110);
}

void BuildExchangeCard(const Ui& row, ShopManager& shop) {
  const auto card = row.Card("exchangeCard", kCard);
  card.Text("EXCHANGE", 290, theme::kHeading).At(0, 206);
  AddPicture(card, "exchange");
  // The well spans 11 to -139. The prices and the arrow are children of the card, not of the well,
  // so they are placed in the card's coordinates and must be made after it to lie on top.
  card.Box("well", {290, 150}, theme::kWell, theme::kControlRadius).At(0, -64);
  // The price is read once, while the card is built, and no reference to the label is kept.
  card.Price(Currency::Diamond, "requiredDiamond", 260, theme::kTitle).At(0, -18)->text =
      FormatNumber(shop.requiredDiamond, "n0");
  card.Icon("keyboard_double_arrow_down", 36, theme::kAmber).At(0, -58);
  card.Price(Currency::Cash, "cashToBuy", 270, {42, Weight::Black}).At(0, -102)->text =
      FormatNumber(shop.cashToBuy, "n0");
  card.Primary(
          "AskConfirmation", "EXCHANGE", [&shop] { shop.AskConfirmation(); }, "swap_horiz")
      .Width(290)
      .At(0, -190);
}

void BuildInviteCard(const Ui& row, ShopManager& shop) {
  const auto card = row.Card("invitePanelCard", kCard);
  shop.invitePanelCard = card;
  card.Text("INVITE FRIENDS", 290, theme::kHeading).At(0, 206);
  AddPicture(card, "invite");
  card.Box("well", {290, 150}, theme::kWell, theme::kControlRadius).At(0, -64);
  card.Icon("group_add", 56, theme::kCash).At(0, -34);
  card.Text("Win prizes together", 270, theme::kStrong).At(0, -96);
  card.Secondary("InviteFriend", "INVITE", ShopManager::InviteFriend, "send")
      .Width(290)
      .At(0, -190);
}

// Back button, title and purse hang from one group, so the manager can switch the whole bar
// through a single reference.
void BuildDriveBar(const Ui& page, ShopManager& shop) {
  const auto bar = page.Group("backButtonOnGamePlay");
  shop.backButtonOnGamePlay = bar;
  bar.IconButton("CloseMarketButton", "arrow_back", ShopManager::CloseMarketButton)
      .Pin(edge::kTopLeft, 46, -44)
      .Keys({Key::Escape});
  bar.Text("MARKET", 240, theme::kTitle).Left().Pin(edge::kTopLeft, 212, -44);
  const auto purse = bar.Card("purse", {340, 52}).Pin(edge::kTopRight, -186, -44);
  // The cash label spans -159 to 31 and the diamond label 38 to 158, which fits them side by side
  // in a purse that reaches 170 either way.
  shop.cashLabel = purse.Price(Currency::Cash, "marketCashLabel", 190).At(-64, 0);
  shop.diamondLabel = purse.Price(Currency::Diamond, "marketDiamondLabel", 120).At(98, 0);
}

}  // namespace

void BuildMarket(GameObject& root) {
  ShopManager& shop = root.Add<ShopManager>();
  root.Add<Panel>();
  root.Add<AlphaTween>();
  // Under the garage's top bar, which stays in use.
  const auto page = Ui(root).Backdrop("market", theme::kPage).Layer(theme::kBarLayer - 1);
  page->bottomShade = 0.5f;  // as the garage's other pages
  shop.background = page;
  const auto row = page.Row(theme::kGapLarge).At(0, -36);
  BuildExchangeCard(row, shop);
  BuildInviteCard(row, shop);
  BuildDriveBar(page, shop);

  const DialogUi question = page.Dialog("exchangeConfirmationParent", "EXCHANGE", "swap_horiz");
  shop.confirmationParent = question;
  // The manager keeps this label because the question is worded there. The width of 0 is replaced
  // at once by Size.
  shop.confirmationLabel =
      question.Value("confirmationLabel", 0, theme::kBody).Size(question.innerWidth, 60);
  question.Secondary("CloseConfirmation", "NO", [&shop] { shop.CloseConfirmation(); });
  question.Primary("Confirm", "YES", [&shop] { shop.Confirm(); });

  const DialogUi refusal = page.Dialog("notEnoughDiamondParent", "NOT ENOUGH DIAMONDS", "diamond");
  shop.notEnoughDiamondParent = refusal;
  refusal.Message("Diamonds come with each career level, and lie along the roads.");
  refusal.Secondary("CloseNotEnoughDiamonds", "OK", [&shop] { shop.CloseNotEnoughDiamonds(); });
}

}  // namespace coachline
