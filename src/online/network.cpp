/*
 * Links numbered objects in the room to buses in this scene. Each tick begins by draining the
 * room's messages, which go to the bus with the object's number or, without one, to `listener`,
 * and every sixth tick ends by sending the states of the buses this client drives. Spawns and
 * calls that come before `sceneReady` queue in `held` and are handled first, in order, once it is
 * set. `Disconnect` empties all of this, so `sceneReady` must be set anew for each room.
 */
#include "online/network.h"

#include "engine/base/date_time.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "engine/storage/settings.h"
#include "online/player_serializer.h"
#include "online/the_manager_online.h"

namespace coachline {
namespace {

constexpr int kTicksPerState = 6;  // ten states a second
constexpr std::size_t kMaxBuses = 8;

// A number carries its owner: if each member had a block of 1000, object 2003 would be member 2's.
// So `IsMine` also holds for bots and takes no account of `ownerId`.
int OwnerOf(int object) { return object / kObjectsPerMember; }

}  // namespace

bool NetworkView::IsMine() const { return OwnerOf(id) == TheNetwork().client.Number(); }

void Network::Connect() {
  Disconnect();
  const std::string& address = Settings::Current().Get("server");
  // The last colon separates host and port; a port that doesn't parse becomes 0.
  const std::size_t colon = address.rfind(':');
  client.Connect(address.substr(0, colon), ParseInt(address.substr(colon + 1)).value_or(0),
                 COACHLINE_VERSION);
}

void Network::Disconnect() {
  if (client.InRoom()) client.LeaveRoom();
  client.LeaveLobby();
  client.Disconnect();
  for (const auto& [id, view] : std::exchange(views, {})) {
    if (view) Destroy(view->Owner());
  }
  held.clear();
  sceneReady = false;
}

void Network::Enrol(GameObject& bus, int id, const std::string& ownerId) {
  // The view goes on first, because the two components added below look it up on the bus.
  NetworkView& view = bus.Add<NetworkView>();
  view.id = id;
  view.ownerId = ownerId;
  views[id] = view;
  bus.Add<TheManagerOnline>();
  bus.Add<PlayerSerializer>();
}

void Network::Adopt(GameObject& bus, const std::string& templatePath) {
  Enrol(bus, client.Spawn(templatePath, bus.WorldPose()), client.UserId());
}

GameObject& Network::Spawn(const std::string& templatePath, const Pose& pose) {
  GameObject& bus = Instantiate(Resources::RequireTemplate(templatePath), {.pose = pose});
  Adopt(bus, templatePath);
  return bus;
}

void Network::SpawnCopy(const RoomMessage& message) {
  const auto& path = message.Get<std::string>(wire::kTemplate);
  const Pose pose{message.Get<Vec3>(wire::kPosition), message.Get<Quat>(wire::kRotation)};
  const Template model =
      path.starts_with("CarPrefabs/") ? Resources::LoadTemplate(path) : Template();
  // Checked before `Instantiate`, so a refused path, pose or ninth bus builds nothing; `BeginTick`
  // logs the error and goes on.
  if (!model || !IsPlausible(pose) || views.size() >= kMaxBuses)
    throw WireError("a bus can't be built");
  GameObject& bus = Instantiate(model, {.pose = pose});
  bus.tag = "Untagged";
  Enrol(bus, message.Get<int>(wire::kObject), message.Get<std::string>(wire::kUserId));
}

Ref<NetworkView> Network::Find(int id) const {
  const auto found = views.find(id);
  return found == views.end() ? nullptr : found->second;
}

void Network::Forget(int memberNumber) {
  std::erase_if(views, [&](const auto& entry) {
    if (OwnerOf(entry.first) != memberNumber) return false;
    if (entry.second) Destroy(entry.second->Owner());
    return true;
  });
  // Otherwise a spawn still waiting for the scene would build a bus for someone who has left.
  std::erase_if(held,
                [&](const RoomMessage& m) { return m.Get<int>(wire::kSender) == memberNumber; });
}

void Network::Handle(const RoomMessage& message) {
  const bool needsScene = message.op == RoomOp::Spawn || message.op == RoomOp::Call;
  if (needsScene && !sceneReady) {
    // Read for its check alone: a message without a sender is refused now, as `Forget` reads the
    // field from each held one.
    message.Get<int>(wire::kSender);
    return held.push_back(message);
  }
  if (message.op == RoomOp::Spawn) return SpawnCopy(message);
  // Without an object number the message then carries on to `listener`, which hears of it after
  // the member's views are dropped.
  if (message.op == RoomOp::MemberLeft) Forget(message.Get<int>(wire::kNumber));
  const int* object = Lookup<int>(message.fields, wire::kObject);
  if (!object || *object == 0) {
    if (listener) listener(message);
    return;
  }
  const Ref<NetworkView> view = Find(*object);
  if (!view || view->IsMine()) return;
  if (message.op == RoomOp::State) {
    view->Owner().Get<PlayerSerializer>()->Read(message.Get<WireList>(wire::kValues));
  } else if (message.Get<int>(wire::kSender) == OwnerOf(*object)) {
    view->Owner().Get<TheManagerOnline>()->Receive(message.Get<std::string>(wire::kName),
                                                   message.Get<WireTable>(wire::kArgument));
  }
}

void Network::BeginTick() {
  if (WallClock::IsVirtual() && lockStep) client.AwaitReplies();
  while (true) {
    std::optional<RoomMessage> message;
    // While the scene isn't ready the queue is left alone, or `Handle` would put the same message
    // back for ever.
    if (sceneReady && !held.empty()) {
      message = std::move(held.front());
      held.pop_front();
    } else if (!(message = client.Next())) {
      return;
    }
    try {
      Handle(*message);
    } catch (const WireError& error) {
      LogWarning("a message from the room is ignored: {}", error.what());
    }
  }
}

void Network::EndTick() {
  if (Time::TickCount() % kTicksPerState != 0) return;
  for (const auto& [id, view] : views) {
    if (view && view->IsMine())
      client.SendState(id, view->Owner().Get<PlayerSerializer>()->Write());
  }
}

}  // namespace coachline
