/*
 * Fills the given root with a full-screen advertisement for one of three invented places.
 * BuildHouseAd picks the card, adds a HouseAd component and hands it the progress bar, the
 * countdown label and the final button, which it needs to run the advertisement. Both buttons end
 * in CloseAd.
 */
#include "content/screens/services/service_screens.h"
#include "engine/render/texture.h"
#include "services/ad_network.h"

namespace coachline {
namespace {

constexpr int kAdLayer = theme::kCurtainLayer + 100;

constexpr struct {
  const char *art, *headline, *line;
  Color color;
} kCards[] = {
    {"lake", "Visit Mirror Lake", "Golden dunes, cool water, and something large beneath it.",
     Rgb(0x8a4a1c)},
    {"airport", "Fly Solmare", "Sunshine on arrival. Coaches at the door.", Rgb(0x154a86)},
    {"ferry", "Pelican Quay Ferries", "See the whole coast from the top deck.", Rgb(0x0e5c5c)},
};

}  // namespace

void BuildHouseAd(GameObject& root) {
  // The counter outlives each root, so successive advertisements take the cards in turn: lake,
  // airport, ferry, then lake again.
  static size_t shown = 0;
  const auto& card = kCards[shown++ % std::size(kCards)];
  HouseAd& ad = root.Add<HouseAd>();
  const auto page = Ui::Root(root, kAdLayer).Backdrop("houseAd", card.color);
  // The picture is drawn from its SVG at 1.5 times the shown size, 1200 by 540 for 800 by 360,
  // which keeps the proportions.
  page.Picture("art", Texture::FromSvgAsset(std::string("art/ads/") + card.art + ".svg", 1200, 540),
               {800, 360})
      .Round(24)
      .At(0, 70);
  page.Text(card.headline, 860, theme::kHuge).At(0, -178);
  page.Text(card.line, 860, theme::kHeading).At(0, -232);
  page.Text("Advertisement", 240, {17, Weight::Bold}).Left().Pin(edge::kTopLeft, 144, -44);
  ad.progress = page.Bar("progress", 800).At(0, -126);
  ad.countdownLabel =
      page.Value("countdownLabel", 60, theme::kTitle).Pin(edge::kTopRight, -116, -44);
  page.IconButton("CloseAd", "close", [&ad] { ad.CloseAd(); })
      .Pin(edge::kTopRight, -50, -44)
      .Keys({Key::Escape});
  // Starts hidden, so at first only the corner button can close the page.
  ad.finishedParent = page.Primary(
                              "FinishAd", "Continue", [&ad] { ad.CloseAd(); }, "check")
                          .Width(280)
                          .At(0, -302)
                          .Keys({Key::Enter})
                          .Hidden();
}

}  // namespace coachline
