/*
 * Previews vinyls on the shared body materials and saves the chosen one for the current bus.
 * Selecting a tab loads that family's texture names, finds the worn vinyl among them and makes the
 * offer; SelectVinyl then previews an entry and decides whether it can be bought. The lists, the
 * dots column and the arrows all work on the same index, currentArrayNumber, which points into
 * names and so has meaning only for the open tab.
 */
#include "garage/vinyl_shop.h"

#include "core/progression.h"
#include "core/save_keys.h"
#include "core/the_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "garage/garage_view.h"
#include "garage/paint_applier.h"
#include "garage/paint_shop.h"
#include "garage/workshop.h"

namespace coachline {
namespace {

constexpr int kVinylPrice = 2000;
// The camouflage tab.
constexpr int kFirstTab = 2;
constexpr float kListViewYaw = -130;
constexpr float kRowDropSeconds = 0.4f;
// By tab, in the same order as kTypes.
constexpr const char* kItemNames[] = {"PLAIN VINYLS", "COLORFUL VINYLS", "CAMOUFLAGE VINYLS"};

std::string FolderOf(int tab) { return std::string("Vinyls/") + VinylShop::kTypes[tab]; }

}  // namespace

void VinylShop::OpenVinyls() {
  if (!Topic<Workshop>().OpenSubmenu(CustomizationMenu::Main, CustomizationMenu::VinylsMain))
    return;
  FadeIn(tabBar);
  SelectVinylOnTab(kFirstTab);
}

void VinylShop::OpenVinylList(int newTab) {
  OpenVinyls();
  ClearDots();
  if (newTab != 0) LowerList(true);
  // Loads the names and sets the current index, both of which the dots below are built from, so it
  // has to come first.
  SelectVinylOnTab(newTab);
  Topic<GarageView>().TweenCamera(kListViewYaw);
  Show(Topic<PaintShop>().colorPanel);
  if (newTab != 0) {
    for (int i = 0; i < std::ssize(names); ++i) {
      GameObject& dot = Instantiate(selectorDot, *partSelectorDots);
      dot.SetLocalPosition({0, static_cast<float>(-i * dotDistance), 0});
      dot.SetLocalScale(Vec3(1));
      selectorDots.push_back(dot);
    }
    Show(selectorDotsParent);
    dotsToggle->color = vinylActiveTabColor;
    // Slides the column so that the current dot lies at 0, in the ring: dot 3 hangs at -240 and
    // the column moves up by 240.
    partSelectorDots->SetLocalPosition(
        {0, static_cast<float>(dotDistance * currentArrayNumber), 0});
  }
  DisableSelectorArrow();
}

bool VinylShop::DotsOpen() const { return selectorDotsParent->Active(); }

void VinylShop::ToggleDots() {
  if (DotsOpen() || tab == 0) {
    ClearDots();
    // Selecting the tab again returns the preview to the worn vinyl, or to the first entry if none
    // is worn here; an unbought choice is dropped.
    return SelectVinylOnTab(tab);
  }
  OpenVinylList(tab);
}

void VinylShop::ClearDots() {
  for (const auto& dot : selectorDots) DestroyImmediate(dot);
  selectorDots.clear();
  LowerList(false);
  Hide(selectorDotsParent);
  if (dotsToggle) dotsToggle->color = vinylPassiveTabColor;
}

void VinylShop::LowerList(bool lowered) {
  using enum CustomizationMenu;
  if (lowered) {
    Topic<Workshop>().LowerRow(VinylsMain, kRowDropSeconds);
  } else {
    Topic<Workshop>().RaiseRow(VinylsMain, kRowDropSeconds);
  }
  // The families with a dots column are shortened from below, to end where the screen does.
  if (lowered == listsLowered) return;
  listsLowered = lowered;
  for (int family = 1; family < std::ssize(lists); ++family) {
    ScrollView& view = *lists[family].view;
    view.size.y += lowered ? -listCut : listCut;
    // Moving up by half the cut keeps the top edge still: with a cut of 100, the list rises by 50
    // and its lower end by 100.
    view.Owner().SetLocalPosition({0, lowered ? listCut / 2 : 0, 0});
  }
}

void VinylShop::SelectorArrow(int direction) {
  // Choose cuts the index to the list's ends, so a step past either end leaves the column where it
  // is.
  SelectVinyl(currentArrayNumber + direction);
  SelectorArrow();
}

void VinylShop::SelectorArrow() {
  PlaySound("Audios/Garage/Selector");
  Tween(partSelectorDots)
      .MoveLocal({0, static_cast<float>(currentArrayNumber * dotDistance), 0}, 0.5f);
  SelectVinyl(currentArrayNumber);
  DisableSelectorArrow();
}

void VinylShop::DisableSelectorArrow() {
  // Both start enabled, and stay so while the arrows are hidden. Otherwise the one that points
  // past an end is switched off: of five vinyls, index 4 disables the down arrow.
  arrayUp->interactable = arrayDown->interactable = true;
  if (!arrayUp->Owner().Active()) return;
  arrayUp->interactable = currentArrayNumber > 0;
  arrayDown->interactable = currentArrayNumber < std::ssize(names) - 1;
}

void VinylShop::SelectVinylOnTab(int newTab) {
  tab = newTab;
  for (int i = 0; i < std::ssize(tabs); ++i) {
    lists[i].view->Owner().SetActive(i == tab);
    tabs[i]->color = i == tab ? vinylActiveTabColor : vinylPassiveTabColor;
  }
  if (dotsToggle) dotsToggle->interactable = tab != 0;
  names = Resources::List<Texture>(FolderOf(tab));
  const auto worn = std::ranges::find(names, TheManager::currentVinylID);
  // The family has to match as well as the name, since a texture in another folder may share the
  // name.
  const bool listed = TheManager::currentVinylType == kTypes[tab] && worn != names.end();
  currentArrayNumberToRemember = listed ? static_cast<int>(worn - names.begin()) : -1;
  Topic<Workshop>().Offer(kItemNames[tab], "PAINT", TheManager::paintPrice(kVinylPrice),
                          [this] { Save(); });
  // With no worn vinyl here the index is -1, which Choose turns into entry 0. It comes after the
  // offer, as it settles whether the install button shows.
  SelectVinyl(currentArrayNumberToRemember);
}

void VinylShop::SelectVinyl(int index) {
  using namespace TheManager;
  currentArrayNumber = lists[tab].Choose(index);
  // A blank entry is worth paying for only to take a vinyl off.
  const bool blankAlready = currentArrayNumber == 0 && currentVinylID == names.front();
  const bool worn = blankAlready || currentArrayNumber == currentArrayNumberToRemember;
  Topic<Workshop>().ShowInstall(!worn);
  installedSprite->SetActive(worn);
  for (const MaterialPtr& paint : {carMainMaterial, primaryMat, hoodMat, roofMat}) {
    paint->shader = Shader::PaintOverlay;
    paint->overlay = Resources::Require<Texture>(FolderOf(tab) + "/" + names[currentArrayNumber]);
  }
  TuningColorSetter& applier = *Topic<PaintShop>().tcs;
  // With this type ApplyColor tints the overlay and leaves the paint below alone, so it must be
  // set before the call.
  applier.paintingType = PaintingType::vinyl;
  applier.transparency = 1;
  // Each selection starts again from an opaque white tint, so a colour picked for the previous
  // entry is not carried over.
  applier.colorToSet = kWhite;
  applier.SetThumpPositions();
  applier.ApplyColor();
}

void VinylShop::Save() {
  const std::string& id = Manager().currentCarID;
  keys::VinylType(id).Set(kTypes[tab]);
  keys::VinylName(id).Set(names[currentArrayNumber]);
  // The tint as picked, so a colour chosen after the last selection is saved with the vinyl.
  keys::VinylColor(id).Set(Topic<PaintShop>().tcs->Finish());
  Topic<Workshop>().PlayPaintSound();
}

}  // namespace coachline
