#pragma once

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/fwd.h"

namespace coachline {

class AudioSource;
class StockCarProperties;

/// The first-level screen.
enum class Menu {
  Home,
  Modes,
  Garage,
  Upgrade,
  Visual,
  Parts,
  Routes,
  Drivers,
  Companies,
  Maps,
  LookCar
};
/// An overlay or a second-level list.
enum class AltMenu {
  None,
  Settings,
  DailyRewardsMenu,
  MyCars,
  Gallery,
  ListView,
  MapListView,
  Routes,
  DriversAlt,
  CompaniesAlt,
  MapsAlt
};
enum class CustomizationMenu {
  None,
  Main,
  PaintMain,
  VinylsMain,
  MetalMain,
  Paint,
  Vinyls,
  Metal,
  Rims,
  TuningStance,
  WindowTint,
  Leds
};

/// The controller of the garage. It holds the order of the start-up and what several topics share;
/// each topic (the menus, the bus stand, the mission list...) is a component of its own on the same
/// object, reached through `Garage<T>()`. See docs/garage.md.
class MainGarageManager : public Component {
 public:
  static inline Ref<MainGarageManager> Instance;

  /// The one topic of this class, added on first use.
  template <class T>
  T& Topic() {
    const Ref<T> topic = Owner().Get<T>();
    return topic ? *topic : Owner().Add<T>();
  }

  Menu currentMenu = Menu::Home;
  AltMenu currentAltMenu = AltMenu::None;
  CustomizationMenu currentCustomizationMenu = CustomizationMenu::None;

  /// The record and the model id of the shown bus.
  Ref<StockCarProperties> scp;
  std::string currentCarID;
  float mileMultiplier = 1;

  Ref<GameObject> cargoStationsParent;  ///< The stations, by number.
  Ref<AudioSource> effectAudioSource;

  void PlayPurchasedSound();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
};

/// A topic of the open garage; throws in any other scene.
template <class T>
T& Garage() {
  return MainGarageManager::Instance->Topic<T>();
}

/// The base of the garage's topics.
class GarageTopic : public Component {
 protected:
  MainGarageManager& Manager() const { return *Owner().Get<MainGarageManager>(); }
  template <class T>
  T& Topic() const {
    return Manager().Topic<T>();
  }

  template <class... Objects>
  static void Show(const Objects&... objects) {
    (objects->SetActive(true), ...);
  }
  template <class... Objects>
  static void Hide(const Objects&... objects) {
    (objects->SetActive(false), ...);
  }
  /// Shows an object and replays its alpha tween.
  static void FadeIn(const Ref<GameObject>& object);
};

}  // namespace coachline
