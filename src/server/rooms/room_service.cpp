/*
 * Turns each client's bytes into changes to rooms and into messages for their members, and cuts
 * off a client that breaks a rule. Receive checks the rate, decodes the message and passes it to
 * Handle, which answers greetings and lobby requests and hands what concerns a room's objects or
 * access to HandleInRoom. A broken rule throws WireError; Receive catches it, removes the client
 * and returns false. Clients and rooms point at each other, which works because std::map doesn't
 * move its entries, so a client must go through Leave before it is erased.
 */
#include "server/rooms/room_service.h"

#include <fmt/core.h>

#include <utility>

#include "engine/base/log.h"

namespace coachline {
namespace {

constexpr double kMessagesPerSecond = 200;
// At 200 messages a second, an empty allowance takes 15 seconds to fill up to this.
constexpr double kMessageBurst = 3000;  // what piles up while the server or a link stalls
constexpr int kMaxCapacity = 8;
// JoinRandom passes over a room that has given out this many numbers. Numbers aren't reused within
// a room, and the ids of objects depend on them.
constexpr int kMaxJoins = 10'000;  // in the life of one room
constexpr std::size_t kMaxNameBytes = 64;
// Small enough that a full room's description fits into one message.
constexpr std::size_t kMaxPropertyBytes = 512;
constexpr int kMaxKeptPerMember = 64;
// Far more than a bus's table, its bots' and the match's calls come to.
constexpr std::size_t kMaxKeptBytesPerMember = 32 << 10;
constexpr std::size_t kMaxStateValues = 16;
// The calls that the game makes: on the room itself, by its master, and on a bus, by its owner.
const std::set<std::string, std::less<>> kRoomCalls = {"RPCEventSelect", "RPCStartGame"};
const std::set<std::string, std::less<>> kBusCalls = {"RPCProperties", "RPCComplate", "RPCStopAI"};

void Require(bool condition, const char* problem) {
  if (!condition) throw WireError(problem);
}

// The result refers to the string inside `message`, so it must not be used once the message has
// been moved or destroyed.
const std::string& Name(const RoomMessage& message, const char* field) {
  const auto& name = message.Get<std::string>(field);
  Require(!name.empty() && name.size() <= kMaxNameBytes, "a name is empty or too long");
  return name;
}

const WireTable& Properties(const RoomMessage& message) {
  const auto& table = message.Get<WireTable>(wire::kProperties);
  // What is measured is a whole encoded message with these fields, so keys and overhead count
  // towards the 512 bytes as well.
  Require(RoomMessage{.fields = table}.Encode().size() <= kMaxPropertyBytes, "too many properties");
  for (const auto& [key, value] : table) {
    Require(!value.As<WireTable>() && !value.As<WireList>(), "a property is nested");
  }
  return table;
}

}  // namespace

bool RoomService::WithinRate(Client& client) {
  const DateTime now = WallClock::Now();
  // A clock that was set back counts as no time passed, rather than taking allowance away.
  const double rested = std::max(now.SecondsSince(std::exchange(client.lastHeard, now)), 0.0);
  // Refills for the time passed, caps the result and takes one off for this message. From 0, half
  // a second's rest gives 0 + 0.5 * 200 - 1 = 99; no rest gives -1, and the message is refused.
  client.allowance = std::min(client.allowance + rested * kMessagesPerSecond, kMessageBurst) - 1;
  return client.allowance >= 0;
}

bool RoomService::Receive(int id, std::string_view bytes) {
  // The first message from an id creates its entry. A peer that has said nothing has none, which
  // Disconnected accepts.
  Client& client = clients[id];
  client.id = id;
  try {
    Require(WithinRate(client), "too many messages");
    auto message = RoomMessage::Decode(bytes);
    Require(message.has_value(), "not a message");
    Handle(client, std::move(*message));
    return true;
  } catch (const WireError& error) {
    LogDebug("client {} is dropped: {}", id, error.what());
    // Erases the entry that `client` refers to, so nothing may use it after this.
    Disconnected(id);
    return false;
  }
}

void RoomService::Disconnected(int id) {
  const auto found = clients.find(id);
  if (found == clients.end()) return;
  Leave(found->second);
  clients.erase(found);
}

void RoomService::Handle(Client& client, RoomMessage message) {
  // The two sides must differ: an ungreeted client (false) passes only with Hello (true), a
  // greeted one (true) only with something else (false).
  Require(client.greeted != (message.op == RoomOp::Hello), "a greeting must come first, and once");
  switch (message.op) {
    case RoomOp::Hello:
      client.greeted = true;
      client.version = Name(message, wire::kVersion);
      client.properties = Properties(message);
      client.userId = fmt::format("Player{}", client.id);
      return Tell(client, {RoomOp::Welcome,
                           {{wire::kUserId, client.userId},
                            {wire::kPlayers, static_cast<int>(clients.size())}}});
    case RoomOp::Sync:
    case RoomOp::JoinLobby:
    case RoomOp::LeaveLobby:
      return Tell(client, {message.op});
    case RoomOp::JoinRandom:
      return JoinRandom(client, message);
    case RoomOp::CreateRoom:
      return Create(client, message);
    case RoomOp::LeaveRoom:
      return Leave(client);
    case RoomOp::SetProperties:
      client.properties = Properties(message);
      if (!client.room) return;
      return TellRoom(*client.room, RoomMessage{message.op, Describe(client)}.Encode(), nullptr);
    case RoomOp::SetAccess:
    case RoomOp::Spawn:
    case RoomOp::Call:
    case RoomOp::State:
      // These may have been on their way while the client left.
      if (client.room) HandleInRoom(client, *client.room, std::move(message));
      return;
    default:
      throw WireError("only the server says that");
  }
}

void RoomService::HandleInRoom(Client& client, Room& room, RoomMessage message) {
  if (message.op == RoomOp::SetAccess) {
    // A request from anyone but the master is ignored, while the ownership checks below throw and
    // so cost the client its connection.
    if (client.number != room.Master()) return;
    room.open = message.Get<bool>(wire::kOpen);
    room.visible = message.Get<bool>(wire::kVisible);
    return;
  }
  const int object = message.Get<int>(wire::kObject);
  // An object's id carries its owner: divided by kObjectsPerMember it gives the member's number.
  // Numbers start at 1, so ids below kObjectsPerMember belong to no member, and 0 stands for the
  // room itself.
  const bool owned = object / kObjectsPerMember == client.number;
  if (message.op == RoomOp::Call) {
    const std::string& name = Name(message, wire::kName);
    message.Get<WireTable>(wire::kArgument);
    const bool toSender = message.Get<bool>(wire::kToSender);
    if (object == 0) {
      Require(kRoomCalls.contains(name), "no such call on a room");
      Require(client.number == room.Master(), "only the master speaks for the room");
    } else {
      Require(kBusCalls.contains(name), "no such call on a bus");
      Require(owned, "the object is another's");
    }
    // A call on an object that the room doesn't know is dropped, and the client stays.
    if (object == 0 || room.objects.contains(object)) Relay(client, std::move(message), toSender);
    return;
  }
  Require(owned, "the object is another's");
  if (message.op == RoomOp::Spawn) {
    Name(message, wire::kTemplate);
    message.Get<Vec3>(wire::kPosition);
    message.Get<Quat>(wire::kRotation);
    // An id can be spawned once while its owner is in the room. If Relay then refuses the message,
    // the client is dropped and Leave takes the id out again.
    Require(room.objects.insert(object).second, "the object exists");
    Relay(client, std::move(message), false);
    return;
  }
  const WireList& values = message.Get<WireList>(wire::kValues);
  Require(values.size() <= kMaxStateValues &&
              std::ranges::none_of(
                  values, [](const WireValue& v) { return v.As<WireList>() || v.As<WireTable>(); }),
          "a state is not a few plain values");
  if (room.objects.contains(object)) {  // a state may overtake its object's spawn
    TellRoom(room, message.Encode(), &client, false);
  }
}

void RoomService::Relay(Client& sender, RoomMessage message, bool toSender) {
  Room& room = *sender.room;
  // These overwrite whatever the client put into the same fields, so it can't speak in another's
  // name.
  message.fields[wire::kSender] = sender.number;
  message.fields[wire::kFromMaster] = sender.number == room.Master();
  message.fields[wire::kUserId] = sender.userId;
  std::string bytes = message.Encode();
  // Both totals start with the new message, so a member's 64th kept message can still pass and the
  // 65th throws, before anything is stored or sent. Only leaving the room frees the space.
  int count = 1;
  std::size_t size = bytes.size();
  for (const Room::Kept& kept : room.kept) {
    if (kept.sender != sender.number) continue;
    ++count;
    size += kept.bytes.size();
  }
  Require(count <= kMaxKeptPerMember && size <= kMaxKeptBytesPerMember, "too many calls");
  room.kept.push_back({sender.number, std::move(bytes)});
  TellRoom(room, room.kept.back().bytes, toSender ? nullptr : &sender);
}

void RoomService::JoinRandom(Client& client, const RoomMessage& request) {
  Require(!client.room, "already in a room");
  const WireTable& filter = request.Get<WireTable>(wire::kFilter);
  const int capacity = request.Get<int>(wire::kCapacity);
  // Takes the first match in the order of the rooms' names. An empty filter matches any room that
  // passes the tests above it.
  for (auto& [name, room] : rooms) {
    if (!room.open || !room.visible || room.version != client.version ||
        room.capacity != capacity || std::ssize(room.members) >= capacity ||
        room.lastNumber >= kMaxJoins) {
      continue;
    }
    const WireTable& properties = room.properties;
    const bool matches = std::ranges::all_of(filter, [&](const auto& wanted) {
      const auto found = properties.find(wanted.first);
      return found != properties.end() && found->second == wanted.second;
    });
    if (matches) return Join(client, room);
  }
  Tell(client, {RoomOp::JoinFailed});
}

void RoomService::Create(Client& client, const RoomMessage& request) {
  Require(!client.room, "already in a room");
  Room room{.name = Name(request, wire::kName),
            .version = client.version,
            .capacity = request.Get<int>(wire::kCapacity),
            .properties = Properties(request)};
  Require(room.capacity >= 1 && room.capacity <= kMaxCapacity, "no room has that many seats");
  // If the name is taken, emplace leaves the existing room alone and the client merely hears of
  // the failure. A new room gets its creator at once, because Master() reads the first member and
  // so needs one.
  const auto [entry, created] = rooms.emplace(room.name, room);
  created ? Join(client, entry->second) : Tell(client, {RoomOp::CreateFailed});
}

WireTable RoomService::Describe(const Client& client) {
  return {{wire::kNumber, client.number},
          {wire::kUserId, client.userId},
          {wire::kProperties, client.properties}};
}

void RoomService::Join(Client& client, Room& room) {
  client.room = &room;
  client.number = ++room.lastNumber;
  // Goes out before the newcomer is added, so only the others get it; the newcomer finds itself in
  // the member list of RoomJoined.
  TellRoom(room, RoomMessage{RoomOp::MemberEntered, Describe(client)}.Encode(), nullptr);
  room.members.push_back(&client);

  WireList members;
  for (const Client* member : room.members) members.emplace_back(Describe(*member));
  Tell(client, {RoomOp::RoomJoined,
                {{wire::kNumber, client.number},
                 {wire::kMaster, room.Master()},
                 {wire::kProperties, room.properties},
                 {wire::kMembers, std::move(members)}}});
  // Replayed in the order they were kept, so a spawn comes before the calls on its object.
  for (const Room::Kept& earlier : room.kept) send({&client.id, 1}, earlier.bytes, true);
}

void RoomService::Leave(Client& client) {
  if (!client.room) return;
  Room& room = *std::exchange(client.room, nullptr);
  // Must be read before the member is erased. If 1, 2 and 3 are in the room and 1 leaves, Master()
  // changes from 1 to 2, and the notice carries 2 as master and a true `wasMaster`.
  const bool wasMaster = client.number == room.Master();
  std::erase(room.members, &client);
  if (room.members.empty()) {
    // `room` is destroyed here along with its objects and kept messages, so nothing may touch it
    // afterwards.
    rooms.erase(rooms.find(room.name));
    return;
  }
  std::erase_if(room.objects,
                [&](int object) { return object / kObjectsPerMember == client.number; });
  std::erase_if(room.kept, [&](const Room::Kept& kept) { return kept.sender == client.number; });
  const RoomMessage notice{RoomOp::MemberLeft,
                           {{wire::kNumber, client.number},
                            {wire::kUserId, client.userId},
                            {wire::kMaster, room.Master()},
                            {wire::kWasMaster, wasMaster}}};
  TellRoom(room, notice.Encode(), nullptr);
}

void RoomService::Tell(const Client& client, const RoomMessage& message) const {
  send({&client.id, 1}, message.Encode(), true);
}

void RoomService::TellRoom(const Room& room, const std::string& bytes, const Client* except,
                           bool reliable) const {
  std::vector<int> to;
  for (const Client* member : room.members) {
    if (member != except) to.push_back(member->id);
  }
  send(to, bytes, reliable);
}

}  // namespace coachline
