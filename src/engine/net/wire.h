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

/// The kinds of message; docs/online.md lists their fields. Only add at the end.
enum class RoomOp {
  Hello,
  Welcome,
  Sync,
  JoinLobby,
  LeaveLobby,
  JoinRandom,
  JoinFailed,
  CreateRoom,
  CreateFailed,
  RoomJoined,
  LeaveRoom,
  SetAccess,
  MemberEntered,
  MemberLeft,
  SetProperties,
  Spawn,
  Call,
  State,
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
