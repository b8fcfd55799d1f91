#pragma once

#include <functional>
#include <vector>

#include "garage/main_garage_manager.h"

namespace coachline {

/// A driving map: the record on a template of "MapObjects/", and a tile's copy of it.
class MapKeeper : public Component {
 public:
  std::string mapID, mapTitle, mapSceneName;
  int mapPrice = 0;
  bool unlocked = false;

  // On a tile only
  Ref<Sprite> mapTexture;
  Ref<GameObject> lockedParent, unlockedParent;
  Ref<Label> titleLabel, bestScoreLabel, totalDriftLabel, costLabel;
};

/// A button that pops open a note about a place on the map.
class ShopMapInfoButton : public Component {
 public:
  Ref<GameObject> infoParent, infoPivot;

  void OnClick() const;
};

/// The carousel of driving maps: the tile in the middle can be unlocked, or started.
class DrivingMaps : public GarageTopic {
 public:
  Ref<GameObject> mapsMenuParent, nextFade, mapUnlockedParent;
  Ref<ScrollView> mapScroll;
  Ref<Button> leftMapArrow, rightMapArrow, nextMapButton;
  std::function<MapKeeper&()> makeTile;
  int currentMapArrayNo = 0;

  void OpenMaps() { StartSequence(Open()); }
  void BackToCarsButton() { StartSequence(BackCars()); }
  /// Puts the stand back in place of the list.
  void Close();
  /// An arrow: -1 or +1.
  void ClickedMapArrow(int direction);
  void ClickedTile(const MapKeeper& tile);
  void UnlockMapYes();
  void SelectMap();
  /// Brings the tile of the map last driven to the middle, once the list is laid out. The list
  /// must not coast meanwhile; it moves as before once the tile is there.
  Sequence UiCenterMap();

  /// Sizes the tiles by their distance from the middle, and finds the current one.
  void Update() override;

 private:
  Sequence Open();
  Sequence BackCars();
  Sequence Leave(std::string sceneName);
  void BuildTiles();
  void ShowLock(MapKeeper& tile) const;
  void ShowStand(bool shown) const;

  RefList<MapKeeper> mapKeepers;
};

}  // namespace coachline
