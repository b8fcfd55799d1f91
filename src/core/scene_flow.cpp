#include "core/scene_flow.h"

#include "core/the_manager.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "online/online_manager.h"
#include "services/game_analytics.h"
#include "vehicle/bus_look.h"

namespace coachline {
namespace {

constexpr float kLoadingSeconds = 0.5f;
constexpr float kOnlineLoadingSeconds = 1.2f;

}  // namespace

void FirstSceneLoader::Start() { Scenes::Load("MainGarage"); }

void SceneLoaderManager::GoTo(std::string sceneName) {
  sceneNameToLoad = std::move(sceneName);
  Scenes::Load("SceneLoader");
}

void SceneLoaderManager::Start() {
  // The pause menu leaves with time stopped, and the delay below counts game time.
  Time::SetScale(1);
  TheManager::GetCurrentCarValues(true);
  Invoke(TheManager::onlineMode ? kOnlineLoadingSeconds : kLoadingSeconds,
         &SceneLoaderManager::loadScene);
}

void SceneLoaderManager::loadScene() { Scenes::Load(sceneNameToLoad); }

void SceneOpenerButton::OnClick() {
  // Which way out was taken is worth a line when following a player's path; it is no fault.
  if (sceneName == "MainGarage" && TheManager::onlineMode) {
    LogDebug("MainGarage-Online");
    GameAnalytics::CancelMultiplayer("backPanel");
    OnlineManager::Get().CancelMultiplayer();
  } else if (sceneName == "MainGarage" && OnlineManager::Instance) {
    OnlineManager::Instance->DestroyOnlineGO();
  } else if (sceneName != "MainGarage" && !TheManager::onlineMode) {
    LogDebug("offline mod");
  }
  loadSelectedScene();
}

void SceneOpenerButton::loadSelectedScene() {
  Time::SetScale(1);
  SceneLoaderManager::GoTo(sceneName);
}

}  // namespace coachline
