/*
 * Turns a player's requests into messages for the room server, and the server's messages into a
 * local picture of the room. `Pump` takes the network events: it adopts the host that `Connect`
 * opened in the background, greets the server and queues what arrives. `Next` empties that queue
 * and applies a message just before handing it out, so the picture keeps step with what the caller
 * has read. Requests made before the server has connected are dropped, though own properties are
 * remembered for the greeting.
 */
#include "engine/net/room_client.h"

#include "engine/base/log.h"
#include "engine/net/udp_host.h"

namespace coachline {
namespace {

// The longest wait for a single event; each one that arrives starts it afresh, so `AwaitReplies`
// may take longer in all.
constexpr int kPatienceMs = 5000;

template <class T>
bool IsReady(const std::future<T>& future) {
  // `wait_for` needs a valid future, so that is checked first.
  return future.valid() && future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

RoomMember ReadMember(const WireTable& fields) {
  const RoomMessage record{.fields = fields};
  return {record.Get<int>(wire::kNumber), record.Get<std::string>(wire::kUserId),
          record.Get<WireTable>(wire::kProperties)};
}

}  // namespace

RoomClient::RoomClient() = default;
RoomClient::~RoomClient() = default;

void RoomClient::Connect(const std::string& host, int port, std::string ownVersion,
                         std::string from) {
  // Moves a running lookup aside; assigning over its future would block until it ended.
  Disconnect();
  version = std::move(ownVersion);
  // Lets `AwaitReplies` wait for the connection even though nothing has been sent yet.
  unanswered = true;
  // Looking up the host's name must not hold up a tick.
  opening = std::async(std::launch::async, [host, port, from]() -> std::unique_ptr<UdpHost> {
    auto opened = std::make_unique<UdpHost>(from);
    if (!opened->Connect(host, port)) return nullptr;
    return opened;
  });
}

void RoomClient::Disconnect() {
  std::erase_if(abandoned, IsReady<std::unique_ptr<UdpHost>>);
  // The future of a `std::async` task blocks in its destructor until the task ends, so an
  // unfinished one is parked here and erased by a later call once it is ready.
  if (opening.valid()) abandoned.push_back(std::move(opening));
  link.reset();
  server = 0;
  unanswered = false;
  inbox.clear();
  members.clear();
}

void RoomClient::Send(const RoomMessage& message) {
  if (server == 0) return;
  const bool state = message.op == RoomOp::State;
  link->Send(server, message.Encode(),
             state ? UdpHost::Delivery::NewestWins : UdpHost::Delivery::Reliable);
  link->Flush();
  // States get no answer, so they give `AwaitReplies` nothing to wait for.
  unanswered |= !state;
}

void RoomClient::JoinRandom(WireTable filter, int capacity) {
  Send({RoomOp::JoinRandom, {{wire::kFilter, std::move(filter)}, {wire::kCapacity, capacity}}});
}

void RoomClient::CreateRoom(std::string name, int capacity, WireTable properties) {
  Send({RoomOp::CreateRoom,
        {{wire::kName, std::move(name)},
         {wire::kCapacity, capacity},
         {wire::kProperties, std::move(properties)}}});
}

void RoomClient::LeaveRoom() {
  Send({RoomOp::LeaveRoom});
  // Empties the room without waiting for the server, so `InRoom` is false from here on.
  members.clear();
}

void RoomClient::SetAccess(bool open, bool visible) {
  Send({RoomOp::SetAccess, {{wire::kOpen, open}, {wire::kVisible, visible}}});
}

void RoomClient::SetProperty(const std::string& key, WireValue value) {
  ownProperties[key] = std::move(value);
  // Sends the whole table, not just the changed entry, because receivers replace the member's
  // properties with it.
  Send({RoomOp::SetProperties, {{wire::kProperties, ownProperties}}});
}

void RoomClient::Call(int object, std::string name, To to, WireTable argument) {
  Send({RoomOp::Call,
        {{wire::kObject, object},
         {wire::kName, std::move(name)},
         {wire::kToSender, to == To::All},
         {wire::kArgument, std::move(argument)}}});
}

int RoomClient::Spawn(std::string templatePath, const Pose& pose) {
  // Member 3 numbers its objects 300, 301 and so on to 399, then starts again at 300.
  const int object = number * kObjectsPerMember + spawned++ % kObjectsPerMember;
  Send({RoomOp::Spawn,
        {{wire::kObject, object},
         {wire::kTemplate, std::move(templatePath)},
         {wire::kPosition, pose.position},
         {wire::kRotation, pose.rotation}}});
  return object;
}

void RoomClient::SendState(int object, WireList values) {
  if (members.size() > 1)
    Send({RoomOp::State, {{wire::kObject, object}, {wire::kValues, std::move(values)}}});
}

bool RoomClient::Pump(int waitMilliseconds) {
  // With a wait, `get` blocks until the lookup is done, however long that takes; without one, only
  // a finished lookup is collected. A failed lookup leaves `link` null.
  if (opening.valid() && (waitMilliseconds > 0 || IsReady(opening))) link = opening.get();
  const auto event = link ? link->Poll(waitMilliseconds) : std::nullopt;
  if (!event) return false;
  if (event->kind == UdpHost::Event::Kind::Connected) {
    server = event->peer;
    Send({RoomOp::Hello, {{wire::kVersion, version}, {wire::kProperties, ownProperties}}});
  } else if (event->kind == UdpHost::Event::Kind::Disconnected) {
    LogWarning("the room server does not answer");
    link.reset();
    server = 0;
  } else if (auto message = RoomMessage::Decode(event->bytes)) {
    inbox.push_back(std::move(*message));
  }
  return true;
}

void RoomClient::AwaitReplies() {
  if (!unanswered) return;
  while (server == 0 && Pump(kPatienceMs)) {
  }
  // The server answers in order, so the echo comes after every other reply.
  Send({RoomOp::Sync});
  // A call of `Pump` queues one message at most, so looking at the last one can't miss the echo.
  // The replies stay queued for `Next`.
  while (server != 0 && Pump(kPatienceMs) && (inbox.empty() || inbox.back().op != RoomOp::Sync)) {
  }
  unanswered = false;
}

std::optional<RoomMessage> RoomClient::Next() {
  while (!inbox.empty() || Pump(0)) {
    // The event queued nothing, as when the connection opened or the bytes were no message.
    if (inbox.empty()) continue;
    RoomMessage message = std::move(inbox.front());
    inbox.pop_front();
    try {
      Apply(message);
      if (message.op != RoomOp::Sync) return message;
    } catch (const WireError& error) {
      LogWarning("the room server sent nonsense: {}", error.what());
    }
  }
  return {};
}

void RoomClient::Apply(const RoomMessage& message) {
  if (message.op == RoomOp::Welcome) {
    userId = message.Get<std::string>(wire::kUserId);
  } else if (message.op == RoomOp::RoomJoined) {
    // `Spawn` multiplies this by 100 and adds up to 99: the upper bound, 21474835, gives
    // 2147483599 at most, which still fits an int. The lower bound keeps clear of the room's own
    // numbers.
    number = std::clamp(message.Get<int>(wire::kNumber), 1, INT32_MAX / kObjectsPerMember - 1);
    master = message.Get<int>(wire::kMaster);
    roomProperties = message.Get<WireTable>(wire::kProperties);
    members.clear();
    spawned = 0;
    for (const WireValue& member : message.Get<WireList>(wire::kMembers)) {
      if (const auto* fields = member.As<WireTable>()) members.push_back(ReadMember(*fields));
    }
  } else if (message.op == RoomOp::MemberEntered && InRoom()) {
    // Without the `InRoom` check, an entry still under way after `LeaveRoom` would make the client
    // seem to be in a room again.
    members.push_back(ReadMember(message.fields));
  } else if (message.op == RoomOp::MemberLeft) {
    master = message.Get<int>(wire::kMaster);
    std::erase_if(members,
                  [&](const RoomMember& m) { return m.number == message.Get<int>(wire::kNumber); });
  } else if (message.op == RoomOp::SetProperties) {
    const auto member =
        std::ranges::find(members, message.Get<int>(wire::kNumber), &RoomMember::number);
    if (member != members.end()) member->properties = message.Get<WireTable>(wire::kProperties);
  }
}

}  // namespace coachline
