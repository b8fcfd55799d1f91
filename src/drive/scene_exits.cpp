/*
 * Leaves a driving scene for the garage or a fresh start, mostly through FadeTo, which covers the
 * screen and then either loads the named scene or, online, cancels the multiplayer session
 * instead.
 */
#include "drive/scene_exits.h"

#include "core/scene_flow.h"
#include "core/the_manager.h"
#include "core/widget_tweens.h"
#include "engine/scene/scenes.h"
#include "engine/ui/widget_tween.h"
#include "online/online_manager.h"
#include "services/game_analytics.h"

namespace coachline {
namespace {
constexpr float kFadeSeconds = 0.3f;
}  // namespace

void SceneExits::RestartGameButton() { StartSequence(FadeTo(Scenes::Current())); }

void SceneExits::BackToGarageButton() {
  GameAnalytics::FreeroamExit("backToGarageButton");
  StartSequence(FadeTo("MainGarage"));
}

void SceneExits::CareerLoadedContinue() { SceneLoaderManager::GoTo("MainGarage"); }

void SceneExits::CancelMultiplayerButton() {
  GameAnalytics::CancelMultiplayer("waitingPanel");
  OnlineManager::Instance->CancelMultiplayer();
}

// The name is taken by value because the sequence outlives its caller during the fade.
Sequence SceneExits::FadeTo(std::string scene) {
  Menu().faderpanel->SetActive(true);
  sceneLoadFade->SetActive(true);
  TheManager::AlphaTweener(sceneLoadFade);
  co_await RealSeconds(kFadeSeconds);
  // The room would stay open behind the next scene, and take the next drive for its own.
  if (TheManager::onlineMode) {
    OnlineManager::Get().CancelMultiplayer();
  } else {
    SceneLoaderManager::GoTo(scene);
  }
}

void SceneExits::changeFaderTime(float seconds) {
  // For 0.5 seconds the length comes back after 0.6, and fadertimeBuffer is read at that moment,
  // so it must still hold the usual length.
  Invoke(1.2f * seconds,
         [this] { Menu().faderEvent->Get<AlphaTween>()->duration = fadertimeBuffer; });
}

}  // namespace coachline
