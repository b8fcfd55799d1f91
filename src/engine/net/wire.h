#pragma once

// What travels between a room's clients and its server: typed values, as MessagePack.

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/math.h"

namespace coachline {

struct WireValue;
using WireList = std::vector<WireValue>;
using WireTable = std::map<std::string, WireValue, std::less<>>;

/// One value; its type survives the trip.
// NOLINTNEXTLINE(bugprone-exception-escape): copying a table allocates, as any copy does
struct WireValue : std::variant<bool, int, float, std::string, Vec3, Quat, WireList, WireTable> {
  using variant::variant;

  /// Null if it has another type.
  template <class T>
  const T* As() const {
    return std::get_if<T>(static_cast<const variant*>(this));
  }
};

/// A table's entry, or null if it is missing or has another type.
template <class T>
const T* Lookup(const WireTable& table, std::string_view key) {
  const auto found = table.find(key);
  return found == table.end() ? nullptr : found->second.template As<T>();
}

/// A message that lacks what its kind must have.
class WireError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The fields of the room messages, each named once here. `RoomOp` says which kind carries which.
namespace wire {
inline constexpr char kVersion[] = "version";
inline constexpr char kProperties[] = "properties";
inline constexpr char kUserId[] = "userId";
inline constexpr char kPlayers[] = "players";
inline constexpr char kFilter[] = "filter";
inline constexpr char kCapacity[] = "capacity";
inline constexpr char kName[] = "name";
inline constexpr char kNumber[] = "number";
inline constexpr char kMaster[] = "master";
inline constexpr char kMembers[] = "members";
inline constexpr char kWasMaster[] = "wasMaster";
inline constexpr char kOpen[] = "open";
inline constexpr char kVisible[] = "visible";
inline constexpr char kObject[] = "object";
inline constexpr char kTemplate[] = "template";
inline constexpr char kPosition[] = "position";
inline constexpr char kRotation[] = "rotation";
inline constexpr char kToSender[] = "toSender";
inline constexpr char kArgument[] = "argument";
inline constexpr char kValues[] = "values";
// Added by the server to what it relays.
inline constexpr char kSender[] = "sender";
inline constexpr char kFromMaster[] = "fromMaster";
}  // namespace wire

/// The kinds of message, with the fields of each: what a client says and the server's answer.
/// Only add at the end.
enum class RoomOp {
  Hello,          ///< version, properties; answered by `Welcome`
  Welcome,        ///< userId, players
  Sync,           ///< nothing; answered by the same
  JoinLobby,      ///< nothing; answered by the same
  LeaveLobby,     ///< nothing; answered by the same
  JoinRandom,     ///< filter, capacity; answered by `RoomJoined` or `JoinFailed`
  JoinFailed,     ///< nothing
  CreateRoom,     ///< name, capacity, properties; answered by `RoomJoined` or `CreateFailed`
  CreateFailed,   ///< nothing
  RoomJoined,     ///< number, master, properties, members (each number, userId, properties)
  LeaveRoom,      ///< nothing; the rest hear `MemberLeft`
  SetAccess,      ///< open, visible; the master's alone
  MemberEntered,  ///< number, userId, properties
  MemberLeft,     ///< number, userId, master, wasMaster
  SetProperties,  ///< properties; all hear number, userId, properties
  Spawn,          ///< object, template, position, rotation; kept, and relayed as a `Call` is
  Call,           ///< object, name, toSender, argument; relayed with sender, fromMaster, userId
  State,          ///< object, values; relayed as it is
};

/// Networked objects are numbered from their owner's join number times this. 0 is the room's own.
inline constexpr int kObjectsPerMember = 100;
inline constexpr std::size_t kMaxMessageBytes = 8192;

/// One message of the room protocol.
struct RoomMessage {
  /// Nothing for bytes that are not a message, are too many, nest too deeply or hold a number
  /// that is not finite.
  static std::optional<RoomMessage> Decode(std::string_view bytes);
  std::string Encode() const;

  /// Throws a `WireError` if the field is missing or has another type.
  template <class T>
  const T& Get(std::string_view field) const {
    const T* value = Lookup<T>(fields, field);
    if (!value) throw WireError("a message has no usable " + std::string(field));
    return *value;
  }

  RoomOp op = RoomOp::Hello;
  WireTable fields;
};

}  // namespace coachline
