/*
 * Drives an online game as a chain of room messages and timed sequences. `StartGameAfterAds`
 * connects, `Hear` answers the replies with the next request until a room is joined, and the
 * driving scene then calls `FreeroamLoaded`. From there the room's master decides: when all are
 * ready it calls `RPCEventSelect` on everyone, adds bots to the free seats and calls
 * `RPCStartGame`. Flags let these steps run once per game, and `CancelMultiplayer` clears them.
 */
#include "online/online_manager.h"

#include "core/save_keys.h"
#include "core/scene_flow.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/resources.h"
#include "online/network.h"
#include "online/online_car_manager.h"
#include "services/advertisements.h"
#include "services/game_analytics.h"
#include "vehicle/bus_variants.h"
#include "world/game_play_manager.h"

namespace coachline {
namespace {

using OnlineCarManager::kSeats;

constexpr int kClosedWaitSeconds = 5;  // the end of the wait, when the room takes nobody new
constexpr int kRoomNameLength = 10;
constexpr int kTopCourse = 2;  // of the levels, and of the courses in each

RoomClient& Client() { return TheNetwork().client; }

bool AllReady() {
  return std::ranges::all_of(Client().Members(), [](const RoomMember& member) {
    const bool* ready = Lookup<bool>(member.properties, "ready");
    return ready && *ready;
  });
}

// The number comes from whoever made the room, so it is clamped before it becomes an enum or a
// level: 7 with a highest of 2 gives 2, and a missing one gives 0.
int RoomNumber(const char* key, int highest) {
  const int* number = Lookup<int>(Client().RoomProperties(), key);
  return number ? std::clamp(*number, 0, highest) : 0;
}

}  // namespace

OnlineManager& OnlineManager::Get() {
  if (!Instance) {
    GameObject& object = GameObject::Create("OnlineManager");
    KeepAcrossScenes(object);
    Instance = object.Add<OnlineManager>();
  }
  return *Instance;
}

void OnlineManager::StartGame(EventTypeOnline type) {
  eventTypeOnline = type;
  eventLevel = keys::OnlineLevel(NameOf(type)).Get();
  eventInherit = keys::OnlineLevelInherit(NameOf(type)).Get();
  if (!Advertisements::IsInterstitialReady()) return StartGameAfterAds();
  Advertisements::Instance->ShowInterstitial([this] { StartGameAfterAds(); });
  TheManager::noAdTime = 0;
}

void OnlineManager::StartGameAfterAds() {
  maxWaitTime = onlyBot ? kClosedWaitSeconds : Random().Range(13, 15);
  connectServer = true;
  // Set before connecting, so that the welcome finds a listener. The `Ref` lets a message that
  // comes after the manager is destroyed pass without effect.
  TheNetwork().listener = [self = Ref<OnlineManager>(this)](const RoomMessage& message) {
    if (self) self->Hear(message);
  };
  TheNetwork().Connect();
  Client().SetProperty("ready", true);
}

void OnlineManager::Hear(const RoomMessage& message) {
  switch (message.op) {
    case RoomOp::Welcome:
      GameAnalytics::CountOfPlayers(message.Get<int>(wire::kPlayers));
      return Client().JoinLobby();
    case RoomOp::JoinLobby:
      return Client().JoinRandom({{"ET", static_cast<int>(eventTypeOnline)}, {"EL", eventLevel}},
                                 onlyBot ? 1 : kSeats);
    case RoomOp::JoinFailed:
      GameAnalytics::JoinRoomFailed(eventTypeOnline, eventLevel, eventInherit);
      return CreateRoom();
    case RoomOp::CreateFailed:
      // Each try draws a new random name, so a name already taken is no dead end.
      return CreateRoom();
    case RoomOp::RoomJoined:
      return OnJoinedRoom();
    case RoomOp::MemberLeft:
      return OnPlayerLeft(message);
    case RoomOp::SetProperties:
      // A full room starts as soon as all are ready; one short of players also waits for
      // `isTimeEnd`.
      if (isTimeEnd || std::ssize(Client().Members()) == kSeats) StartIfAllReady();
      return;
    case RoomOp::Call:
      // Calls to the room count from its master alone, so that one client sets the pace for all.
      if (!message.Get<bool>(wire::kFromMaster)) return;
      if (message.Get<std::string>(wire::kName) == "RPCEventSelect") RPCEventSelect();
      if (message.Get<std::string>(wire::kName) == "RPCStartGame") RPCStartGame();
      return;
    default:
      return;
  }
}

std::string OnlineManager::RandomRoomName(int length) {
  constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string name;
  while (std::ssize(name) < length) name += Random().Pick(kCharacters);
  return name;
}

void OnlineManager::CreateRoom() {
  const bool freeRoam = eventTypeOnline == EventTypeOnline::FreeRoam;
  if (freeRoam) maxWaitTime = kClosedWaitSeconds;
  Client().CreateRoom(RandomRoomName(kRoomNameLength), onlyBot || freeRoam ? 1 : kSeats,
                      {{"ET", static_cast<int>(eventTypeOnline)},
                       {"EL", eventLevel},
                       {"EI", eventInherit},
                       {"READY", false}});
}

void OnlineManager::OnJoinedRoom() {
  TheManager::onlineMode = true;
  // The room's values replace those asked for: a random join matches type and level but not `EI`.
  eventTypeOnline =
      static_cast<EventTypeOnline>(RoomNumber("ET", static_cast<int>(EventTypeOnline::Drift)));
  eventLevel = RoomNumber("EL", kTopCourse);
  eventInherit = RoomNumber("EI", kTopCourse);
  GameAnalytics::JoinedRoom(eventTypeOnline, eventLevel, eventInherit);
  SceneLoaderManager::GoTo("Freeroam");
}

void OnlineManager::FreeroamLoaded() {
  if (!connectServer) return CancelMultiplayer();
  // Releases the spawns and calls that `Network` has held back, as the scene they need is there
  // now.
  TheNetwork().sceneReady = true;
  Client().SetProperty("ready", true);
  StartSequence(UICarCounter());
  if (Client().IsMaster()) StartSequence(WaitingVehicleAI());
}

// The lobby's marks are for show: they don't follow the room's real players.
Sequence OnlineManager::UICarCounter() const {
  co_await GameSeconds(Random().Range(0.2f, 1.f));
  for (int seat = 1; seat <= kSeats && GamePlayManager::Instance; ++seat) {
    GamePlayManager::Instance->AddCarForUIOnline(seat);
    co_await GameSeconds(onlyBot ? Random().Range(0.2f, 1.f) : Random().Range(2.f, 4.f));
  }
}

// With `maxWaitTime` at 14 the room stays open for 9 s and closed for 5; at 5 it closes at once.
// If someone is still not ready at the end, the next property change tries again.
Sequence OnlineManager::WaitingVehicleAI() {
  LogDebug("WaitingVehicleAI {}", maxWaitTime);
  co_await RealSeconds(static_cast<float>(maxWaitTime - kClosedWaitSeconds));
  Client().SetAccess(false, false);
  co_await RealSeconds(kClosedWaitSeconds);
  isTimeEnd = true;
  LogDebug("WaitingVehicleAI gameStarted {}", gameStarted);
  StartIfAllReady();
}

void OnlineManager::StartIfAllReady() {
  // Both the timer and property changes lead here; `gameStarted` makes the first one that succeeds
  // the last.
  if (!Client().IsMaster() || gameStarted || !AllReady()) return;
  GameAnalytics::RealPlayer(static_cast<int>(Client().Members().size()), isTimeEnd);
  SelectEvent();
}

void OnlineManager::SelectEvent() {
  gameStarted = true;
  Client().SetAccess(false, false);
  // Object 0 is the room, so the call reaches `Hear` on each client, the master's own included.
  Client().Call(0, "RPCEventSelect", RoomClient::To::All);
}

void OnlineManager::OnPlayerLeft(const RoomMessage& message) {
  OnlineCarManager::RemoveCar(message.Get<std::string>(wire::kUserId));
  const bool tookOver = message.Get<bool>(wire::kWasMaster) && Client().IsMaster();
  // The wait ran on the old master alone, so the new one selects the event without waiting for a
  // timer.
  if (tookOver && !gameStarted && eventTypeOnline != EventTypeOnline::FreeRoam) SelectEvent();
}

void OnlineManager::RPCEventSelect() {
  gameStarted = true;
  if (std::exchange(eventSelected, true)) return;
  LogDebug("RPCEventSelect");
  GamePlayManager::Instance->OnlineEventSelect();
  if (Client().IsMaster() && TheManager::onlineMode)
    StartSequence(CheckSeats(eventTypeOnline == EventTypeOnline::FreeRoam ? 1 : 2));
}

Sequence OnlineManager::CheckSeats(float waitTime) {
  co_await GameSeconds(waitTime);
  const std::vector<std::string> models = Resources::List<Template>("CarPrefabs");
  // Read after the wait, so that a player who has left by then frees a seat. Members count as the
  // first seats: one member leaves 1, 2 and 3 to bots.
  const int firstFree = static_cast<int>(Client().Members().size());
  for (int seat = firstFree; seat < kSeats; ++seat) {
    if (seat > firstFree) co_await GameSeconds(0.1f);
    const GamePlayManager& world = *GamePlayManager::Instance;
    GameObject& point = eventTypeOnline == EventTypeOnline::FreeRoam
                            ? *world.freeOnlinePosList.at(seat)
                            : world.carStartPositionOnline->Child(seat);
    TheManager::InstantiateAIPrefab(point, Random().Pick(models));
  }
  co_await GameSeconds(1);
  Client().Call(0, "RPCStartGame", RoomClient::To::All);
}

void OnlineManager::RPCStartGame() {
  if (std::exchange(matchStarted, true)) return;
  LogDebug("RPCStartGame");
  for (std::size_t i = 0; i < OnlineCarManager::CarList().size(); ++i)
    LogDebug("CARLIST {} {}", i, OnlineCarManager::CarList()[i].userId);
  OnlineCarManager::StartGame();
}

void OnlineManager::CancelMultiplayer() {
  // Comes first, so that no waiting sequence wakes up in a game that is being taken down.
  StopAllSequences();
  // Clearing `connectServer` here prevents a loop: the garage calls this again on loading, and
  // then finds nothing to return from.
  const bool returns =
      std::exchange(connectServer, false) && TheManager::currentScene != "MainGarage";
  gameStarted = isTimeEnd = eventSelected = matchStarted = false;
  TheNetwork().Disconnect();
  TheManager::onlineMode = false;
  OnlineCarManager::ResetAllCars();
  if (!returns) return;
  SceneLoaderManager::GoTo("MainGarage");
  DestroyOnlineGO();
}

void OnlineManager::DestroyOnlineGO() const { Destroy(Owner()); }

const std::vector<RoomMember>& OnlineManager::GetPlayersInTheRoom() { return Client().Members(); }

int OnlineManager::GetPlayerCount() { return static_cast<int>(Client().Members().size()) - 1; }

const RoomMember* OnlineManager::GetPlayer(const std::string& userId) {
  // The pointer leads into the client's member list, so use it before that list changes.
  const auto found = std::ranges::find(Client().Members(), userId, &RoomMember::userId);
  return found == Client().Members().end() ? nullptr : &*found;
}

}  // namespace coachline
