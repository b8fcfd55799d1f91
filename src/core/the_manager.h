#pragma once

#include <memory>
#include <string>

#include "engine/scene/ref.h"

namespace coachline {

class AudioSource;
class Camera;
class CarCollision;
class CarKeeper;
class Light;
class Material;
class MenuController;
class PartKeeperSimple;
class ParticleSystem;
class ShopManager;
class VehicleCamera;
class VehicleController;

enum class EventTypeOnline { FreeRoam, Race, DragRace, Drift };

/// The value's name, which starts the keys of that kind's online progress.
std::string NameOf(EventTypeOnline type);

/// The state that outlives a scene change. Other headers add operations to this namespace:
/// progression.h, widget_tweens.h and those that assemble the bus.
namespace TheManager {

// The current bus

inline std::string currentCarID;
/// Goes in front of some keys; always empty.
inline std::string currentPlayerName;
inline int currentCarLevel = 0;
inline std::string currentRimID, currentTireSizeID, currentTireType;
inline std::string currentVinylID, currentVinylType;
inline int currentEngineLevel = 0, currentTransmissionLevel = 0, currentTurboLevel = 0;
inline int currentTireLevel = 0, currentSuspensionLevel = 0, currentNitroLevel = 0;

// Its live objects

inline Ref<GameObject> carObject;
inline Ref<VehicleController> vehicle_controller;
inline Ref<VehicleCamera> vehicle_camera;
inline Ref<CarCollision> carCollision;
inline Ref<CarKeeper> carKeeper;
inline Ref<PartKeeperSimple> currentPartKeeperSimple;
inline Ref<GameObject> currentPartsPosition, carPartsSimple, carStartTransform;
inline RefList<GameObject> currentWheelPositions, rims, tires, calipers;
inline Ref<Light> headLight;
inline Ref<GameObject> headLightsParent;
inline RefList<ParticleSystem> nosLights;
inline Ref<GameObject> nosLightEffectParent, cinematicCameraPositionsParent;
inline Ref<GameObject> brakeLensFlares, backLensFlares, reverseLensFlares, headLensFlares,
    indicatorLensFlares;
inline Ref<AudioSource> offroadAudioSource;
inline float stockFrontPositionX = 0, stockRearPositionX = 0;
inline float currentHeadLensFlareStrenght = 0;
inline bool carInstantiated = false;

// The shared materials that carry its look

inline std::shared_ptr<Material> carMainMaterial, primaryMat, hoodMat, roofMat, spoilerMat,
    caliperMat, windowMat, sideBackWindowMat, rimMat, carLedMat, brakeLightMat, skidMat;

// The scene

/// "MainGarage" or "Gameplay".
inline std::string currentScene;
inline Ref<MenuController> menuController;
inline Ref<Camera> mainGamePlayCam;
inline Ref<GameObject> cameraPosition, currentEventParent, marketParent;
inline Ref<ShopManager> shopManager;

// Modes of the drive

/// The current bus is on show in the garage.
inline bool menu = false;
inline bool trafficMode = false, onlineMode = false;
inline EventTypeOnline eventTypeOnline = EventTypeOnline::FreeRoam;
inline bool driftMode = false, driftExtremeMode = false;
inline bool dontApplyDownforce = false, burnedTires = false, useBlurEffect = false;
inline bool boosting = false;
inline float lastFov = 0;
inline bool rewardedGameplayWatched = false;

// Units, time and counters

inline float mileMultiplier = 0;
inline std::string currentSpeedUnit, currentDistanceUnit;
inline float theGameHour = 0;
/// Seconds since an advertisement was last shown.
inline float noAdTime = 0;
inline float lastWatchedRewarded = -1800;
inline int mainGarageOpenedCount = 0;
inline int AICount = 0;

// Constants

inline constexpr float widthFactorForWideBodies = 0.05f;
inline constexpr float softnessMultiplier = 0.92f;
inline constexpr float brakeLightsOnDefaultEmmision = 0.5f;
inline constexpr float defaultRigidDrag = 0.1f;
inline float paintMetallic = 0;

/// 0 low, 1 medium, 2 high.
int currentGraphicsLevel();
/// 1 is manual; anything else is automatic.
int currentGearShiftingType();
bool shouldRewardedVideoEnabled();
void SetControllerType(const std::string& controllerType);
/// What `SetControllerType` stored; the scheme in use is `keys::CurrentControllerType`.
std::string GetControllerType();
void UpdateGameHour(float timeMinutes);
void EventParentInstantiate();

}  // namespace TheManager
}  // namespace coachline
