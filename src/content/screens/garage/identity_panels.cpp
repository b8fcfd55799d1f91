// The company's and the driver's three pages, and the company's figures.

#include "content/screens/garage/garage_screens.h"
#include "engine/render/texture.h"
#include "garage/company.h"
#include "garage/garage_tutorial.h"

namespace coachline {
namespace {

// The width that texts, fields and the picture chooser share; a sheet is 64 wider, which leaves 32
// on either side.
constexpr float kInner = 640;
constexpr float kFieldY = 84;
// The chooser is 116 high, so it reaches from -124 to -8. Its caption and the hints under it are
// placed from this value and move along with it.
constexpr float kChooserY = -66;

constexpr uint32_t kCompanyColors[] = {0xffa743, 0x5c9dff, 0x3fd193, 0xff6b74, 0xffd45c, 0xb088ff,
                                       0x43d3e0, 0xffb81f, 0xff8cb3, 0xb0e04d, 0x62c0e3, 0xffd34f};
constexpr uint32_t kAvatarColors[] = {0x6fb6ff, 0xffb547, 0x5fd0a0, 0xf57fa6, 0xaea2ff, 0xffd95c,
                                      0x58cfe0, 0xff8a5c, 0xa5d65a, 0x8fabef, 0xf08ba4, 0x3fd3c0};

/// What differs between the company's panel and the driver's.
struct Wording {
  Company::Who who;
  std::string prefix;  ///< Of its buttons' names.
  std::string field;   ///< Of its panels' and labels' names.
  std::string folder, icon;
  std::string welcome, story, title, nameCaption, pictureCaption;
};

// The height is the caller's, and what a sheet holds is placed from its middle. A sheet 400 high
// therefore reaches from -200 to 200.
Built<Touchable> AddSheet(const Ui& panel, std::string name, float height) {
  auto sheet =
      panel.Card(std::move(name), {kInner + 64, height}).Tint(theme::kDialog).Round(24).Pops();
  sheet->bottomShade = 0.8f;
  return sheet;
}

// Builds the row of pictures between two arrows and fills the identity's list of tiles. A tap
// names a picture by its index, an arrow asks the company topic for a step of -1 or 1 from the
// current one.
void AddChooser(const Ui& page, const Wording& words, Company& company, Identity& identity) {
  // The arrows end flush with the inner width: their middles are at 320 - 23 = 297 on either side,
  // so they cover 274 to 320. The row between them reaches to 266, which leaves a gap of 8.
  const auto step = [&](const char* name, const char* icon, int direction) {
    page.IconButton(words.prefix + name, icon,
                    [&company, who = words.who, direction] { company.StepLogo(who, direction); })
        .Size(46, 104)
        .At(static_cast<float>(direction) * (kInner / 2 - 23), kChooserY);
  };
  step("LogoLeftButton", "chevron_left", -1);
  step("LogoRightButton", "chevron_right", 1);
  auto view =
      page.Scroll(words.field + "LogoScrollview", {kInner - 108, 116}, true).At(0, kChooserY);
  identity.logoScrollview = view;
  view->padding = 2;
  auto row = view.Row(theme::kGapSmall);
  for (const TexturePtr& picture : LoadNumberedPictures(words.folder)) {
    // Taken before the tile is added, so it equals the tile's place in `logoButtons`: the first
    // picture gets 0. `LogoBtn` receives this number, so the tiles must be stored in the order of
    // the pictures.
    const int index = static_cast<int>(identity.logoButtons.size());
    auto tile = row.Tile(std::to_string(index), Vec2(104),
                         [&company, who = words.who, index] { company.LogoBtn(who, index); });
    tile.Picture("picture", picture, Vec2(86));
    tile->bottomShade = 0.9f;
    identity.logoButtons.push_back(tile);
  }
  identity.logoSelectedColor = theme::kAmber;
  identity.logoNotSelectedColor = theme::kRaised.Shaded(0.8f);
}

// Builds one panel with its three sheets, of which the first alone is visible, so opening the
// panel starts at the welcome. The second asks for the name and the picture, the third shows the
// result. Both identities go through this code; what differs is in `words`.
void AddPanel(const Ui& ui, const Wording& words, Company& company, Identity& identity,
              Ui::Action create) {
  // Copied out because `words` is a temporary of the caller, while the handlers run long after
  // this call. They hold `who` by value and just the company topic by reference.
  const Company::Who who = words.who;
  auto panel = ui.Backdrop(words.field + "Panel").Layer(theme::kDialogLayer).Hidden().Fades();
  identity.panel = panel;

  auto first = AddSheet(panel, words.field + "FirstPanel", 400);
  identity.firstPanel = first;
  first.Box("badge", Vec2(104), theme::kAmber.WithAlpha(0.14f), 52)
      .At(0, 116)
      .Icon(words.icon, 64, theme::kAmber);
  first.Text(words.welcome, kInner, theme::kTitle).At(0, 28);
  first.Text(words.story, 0).Size(560, 84).Tint(theme::kMuted).At(0, -42);
  first
      .Primary(
          words.prefix + "FirstCloseButton", "LET'S START",
          [&company, who] { company.FirstCloseButton(who); }, "arrow_forward")
      .Width(300)
      .At(0, -138);

  auto second = AddSheet(panel, words.field + "SecondPanel", 500).Hidden();
  identity.secondPanel = second;
  // On the left, like the captions, which leaves room on the right for the name's hint.
  second.Text(words.title, kInner, theme::kTitle).Left().At(0, 198);
  second.Text(words.nameCaption, kInner, theme::kCaption).Left().At(0, kFieldY + 48);
  identity.nameInput = second.Field(words.field + "NameInput", kInner).At(0, kFieldY);
  second.Text(words.pictureCaption, kInner, theme::kCaption).Left().At(0, kChooserY + 74);
  AddChooser(second, words, company, identity);
  second.Primary(words.prefix + "CreateButton", "SAVE", std::move(create), "check")
      .Width(300)
      .At(0, -188);

  auto third = AddSheet(panel, words.field + "ThirdPanel", 440).Hidden();
  identity.thirdPanel = third;
  third.Text("ALL SET!", kInner, theme::kTitle).At(0, 168);
  identity.thirdLogo = third.Picture(words.field + "ThirdLogo", {}, Vec2(160)).At(0, 46);
  identity.thirdName = third.Value(words.field + "ThirdName", kInner, theme::kTitle).At(0, -72);
  third
      .Primary(words.prefix + "ThirdCloseButton", "CONTINUE",
               [&company, who] { company.ThirdCloseButton(who); })
      .Width(300)
      .At(0, -158);
}

}  // namespace

// The panels have to be built first: everything after them uses the inputs, sheets and buttons
// that `AddPanel` stored in the two identities.
void BuildIdentityPanels(const Ui& ui, MainGarageManager& garage) {
  auto& company = garage.Topic<Company>();
  auto& tutorial = garage.Topic<GarageTutorial>();
  AddPanel(ui,
           {Company::kCompany, "Company", "company", "FirmLogos", "directions_bus",
            "WELCOME TO COACHLINE",
            "The coast needs a bus company. Give yours a name and a logo and get it on the road.",
            "YOUR COMPANY", "COMPANY NAME", "LOGO"},
           company, company.company, [&] { company.CompanyCreateButton(); });
  AddPanel(ui,
           {Company::kAvatar, "Avatar", "avatar", "AvatarLogos", "badge", "WHO IS DRIVING?",
            "Your company is open for business. Now it needs its first driver: you.", "YOUR DRIVER",
            "DRIVER NAME", "PORTRAIT"},
           company, company.avatar, [&] { company.AvatarCreateButton(); });
  // Twelve colours for each identity, appended to what its list already holds.
  for (uint32_t color : kCompanyColors) company.company.nameColors.push_back(Rgb(color));
  for (uint32_t color : kAvatarColors) company.avatar.nameColors.push_back(Rgb(color));
  // Submitting the field goes to the tutorial. Creating the company or the driver is bound to the
  // SAVE button instead.
  company.company.nameInput->onSubmit = [&] { tutorial.SubmitName(); };
  company.avatar.nameInput->onSubmit = [&] { tutorial.SubmitNameAvatar(); };

  auto& hints = tutorial._tutorials;
  // The hint's tip, in the second sheet's coordinates. It touches the bottom edge of the left
  // arrow, which covers -320 to -274 across and ends at -66 - 52 = -118.
  constexpr Vec2 kUnderChooser{-290, kChooserY - 52};
  // Both name pages ask for this one. It points down at the field's right end from beside the
  // title, so that neither the field nor the name being typed is ever under it.
  constexpr float kNameHintWidth = 196;
  // It hangs on a group of its own on the dialogs' layer, because a hint inside one panel would be
  // hidden along with it and could not serve the other. The tip is at 320 - 104 = 216 across and
  // 84 + 24 = 108 up, counted from the middle as in the sheets.
  hints.tutCompany = AddHint(ui.Group("nameHint").Layer(theme::kDialogLayer), "tutCompany",
                             "Tap here and type a name", {kInner / 2 - 104, kFieldY + 24},
                             edge::kBottom, kNameHintWidth);
  hints.tutChooseLogo = AddHint(Ui(*company.company.secondPanel), "tutChooseLogo",
                                "Now pick a logo", kUnderChooser, edge::kTop);
  hints.tutAvatarLogo = AddHint(Ui(*company.avatar.secondPanel), "tutAvatarLogo",
                                "Now pick a portrait", kUnderChooser, edge::kTop);
  // A picture chosen, by a tap or an arrow, is the end of that step.
  const auto pickingEnds = [](Identity& identity, const std::string& prefix, Ref<GameObject> hint) {
    for (const Ref<Button>& tile : identity.logoButtons) {
      // The old handler is copied into the new one before it is replaced, so the pick still
      // happens and the hint goes away after it. Calling `tile->onClick` from inside would call
      // the new handler again without end.
      tile->onClick = [pick = tile->onClick, hint] {
        pick();
        hint->SetActive(false);
      };
    }
    for (const char* arrow : {"LogoLeftButton", "LogoRightButton"}) {
      // The arrows are not kept in the identity, so they are found by name. The prefix and the two
      // endings must match what `AddChooser` gave them, for example "CompanyLogoLeftButton".
      const Ref<GameObject> object = identity.secondPanel->FindDescendant(prefix + arrow);
      Button& button = *object->Get<Button>();
      button.onClick = [step = button.onClick, hint] {
        step();
        hint->SetActive(false);
      };
    }
  };
  pickingEnds(company.company, "Company", hints.tutChooseLogo);
  pickingEnds(company.avatar, "Avatar", hints.tutAvatarLogo);
  // Lies on the driver's welcome sheet and points up at its button: the tip is 30 below the
  // button's middle at -138.
  hints.tutAvatarName = AddHint(Ui(*company.avatar.firstPanel), "tutAvatarName",
                                "Next: name your driver", {0, -168}, edge::kTop);
}

// The figures and pictures are built empty and stored in the company topic. The blocks line up as
// a grid: the owner's card covers -428 to -88, the books -72 to 428, so the page is centred with a
// gap of 16. The counts end at 190 like the card's top, and the books at -250 like its bottom.
void BuildCompanyPage(const Ui& ui, MainGarageManager& garage) {
  auto& company = garage.Topic<Company>();
  auto page = AddPage(ui, "companyParent");
  company.companyParent = page;

  auto card = page.Card("owner", {340, 440}).Tint(theme::kDialog).At(-258, -30);
  company.companyPLogo = card.Picture("companyPLogo", {}, Vec2(180)).At(0, 100);
  company.companyPName = card.Value("companyPName", 0, theme::kTitle).Size(300, 84).At(0, -42);
  auto owner = card.Box("driver", {300, 92}, theme::kWell, theme::kControlRadius).At(0, -154);
  company.companyPAvatar = owner.Picture("companyPAvatar", {}, Vec2(68)).At(-104, 0);
  owner.Text("OWNER", 196, theme::kCaption).Left().At(42, 16);
  company.companyPOName = owner.Value("companyPOName", 196).Left().At(42, -12);

  auto counts = page.Row().At(178, 96);
  // Makes one tile and returns its figure, the one part that the company topic has to keep.
  const auto count = [&](std::string name, std::string caption, std::string icon) {
    auto tile = counts.Card("count", {156, 188}).Tint(theme::kDialog);
    tile.Icon(std::move(icon), 44, theme::kAmber).At(0, 50);
    tile.Text(std::move(caption), 140, theme::kCaption).At(0, -60);
    return tile.Value(std::move(name), 140, {44, Weight::Black}).At(0, -12);
  };
  company.companyPLevel = count("companyPLevel", "LEVEL", "emoji_events");
  company.companyPVehicle = count("companyPVehicle", "BUSES", "directions_bus");
  company.companyPDriver = count("companyPDriver", "DRIVERS", "groups");

  auto books = page.Sheet("books", 34).Tint(theme::kDialog).At(178, -132);
  books->minimumSize = {500, 236};
  company.companyPIMoney =
      books.Stat("companyPIMoney", "Income", 436, "trending_up").Tint(theme::kCash);
  company.companyPExpense =
      books.Stat("companyPExpense", "Expenses", 436, "trending_down").Tint(theme::kDanger);
  company.companyPRMoney = books.Stat("companyPRMoney", "Balance", 436, "account_balance");
}

}  // namespace coachline
