/*
 * Talks to a RoomService directly, with no socket between. Each test sends messages through `Say`,
 * which encodes them for `Receive`, and the service's replies come back through a callback that
 * files them in `heard` under each client that they went to. `Enter` is the usual first step,
 * since it greets the server and gets the client into a room. The tests then judge the service by
 * the contents and order of `heard`, by the number of rooms, and by the result of `Receive`, where
 * false means that the client is dropped.
 */
#include "server/rooms/room_service.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

namespace coachline {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

class Rooms : public testing::Test {
 protected:
  bool Say(int client, const RoomMessage& message) {
    return service.Receive(client, message.Encode());
  }

  // Greets the server, asks for any matching room, and creates one named after the client if there
  // is none. The room it creates has the same kind and capacity that the search asks for, so that
  // the next client of the same version finds it.
  void Enter(int client, const std::string& version = "1") {
    ASSERT_TRUE(Say(
        client, {RoomOp::Hello, {{wire::kVersion, version}, {wire::kProperties, WireTable()}}}));
    ASSERT_TRUE(Say(client, {RoomOp::JoinRandom, {{wire::kFilter, kKind}, {wire::kCapacity, 4}}}));
    // Reads the answer at once, which works only because the service calls back before `Receive`
    // returns.
    if (heard[client].back().op != RoomOp::JoinFailed) return;
    ASSERT_TRUE(Say(client, {RoomOp::CreateRoom,
                             {{wire::kName, std::to_string(client)},
                              {wire::kCapacity, 4},
                              {wire::kProperties, kKind}}}));
  }

  static RoomMessage Spawn(int object, Vec3 at = kOne) {
    return {RoomOp::Spawn,
            {{wire::kObject, object},
             {wire::kTemplate, "bus"s},
             {wire::kPosition, at},
             {wire::kRotation, kNoRotation}}};
  }
  // Object 0 stands for the room itself, on which the tests below expect a call to be taken from
  // the master and refused from another member.
  static RoomMessage Call(int object = 0, const std::string& name = "RPCStartGame",
                          WireTable argument = {}) {
    return {RoomOp::Call,
            {{wire::kObject, object},
             {wire::kName, name},
             {wire::kToSender, true},
             {wire::kArgument, argument}}};
  }
  /// The first of the objects that a client in a room may own.
  int OwnObject(int client) {
    // A member owns a block of objects that starts at its number times the block's size: with
    // blocks of 100, member 3 would start at 300. A client that never joined gets -1.
    for (const RoomMessage& message : heard[client]) {
      if (message.op == RoomOp::RoomJoined)
        return message.Get<int>(wire::kNumber) * kObjectsPerMember;
    }
    return -1;
  }

  std::vector<RoomOp> Ops(int client) {
    std::vector<RoomOp> ops;
    for (const RoomMessage& message : heard[client]) ops.push_back(message.op);
    return ops;
  }

  const WireTable kKind{{"ET", 1}};
  // Declared before the service, whose callback writes to it, so that it is built first and
  // destroyed last.
  std::map<int, std::vector<RoomMessage>> heard;
  // `value()` throws if the bytes don't decode, so each test also checks that what the service
  // sends is well formed.
  RoomService service{[this](std::span<const int> clients, const std::string& bytes, bool) {
    for (const int client : clients) heard[client].push_back(RoomMessage::Decode(bytes).value());
  }};
};

TEST(Wire, ValuesKeepTheirTypes) {
  // The whole floats matter here: 2.f and the 1.f beside an integer 1 must not come back as
  // integers.
  const WireTable table{{"flag", true},
                        {"int", -7},
                        {"float", 2.f},
                        {"text", "é"s},
                        {"at", Vec3(1, 2, 3)},
                        {"turn", Euler(10, 20, 30)},
                        {"inner", WireTable{{"list", WireList{1, 1.f}}}}};
  EXPECT_TRUE(RoomMessage::Decode(RoomMessage{RoomOp::Call, table}.Encode())->fields == table);
}

TEST_F(Rooms, OnlyEqualVersionsMeetAndOnlyInOpenRoomsWithASeat) {
  // Four clients fill the first room, so the fifth has to open a second.
  for (int client = 1; client <= 5; ++client) Enter(client);
  EXPECT_EQ(service.RoomCount(), 2u);
  Enter(6, "2");
  // Client 5 created the second room and is its master, so it may close it. Client 7 then finds
  // the first room full, the second closed and the third of another version, and opens the fourth.
  ASSERT_TRUE(Say(5, {RoomOp::SetAccess, {{wire::kOpen, false}, {wire::kVisible, false}}}));
  Enter(7);
  EXPECT_EQ(service.RoomCount(), 4u);
  for (int client = 1; client <= 7; ++client) service.Disconnected(client);
  EXPECT_EQ(service.RoomCount(), 0u);
}

TEST_F(Rooms, ALateJoinerHearsWhatStillCountsAndTheServerNamesTheSender) {
  Enter(1);
  Enter(2);
  // Client 2 claims to be client 1 and the master; the server has to replace both fields.
  RoomMessage forged = Call(200, "RPCProperties");
  forged.fields[wire::kSender] = 1;
  forged.fields[wire::kFromMaster] = true;
  ASSERT_TRUE(Say(1, Spawn(100)) && Say(2, Spawn(200)) && Say(2, forged));
  service.Disconnected(1);
  EXPECT_EQ(heard[2].back().Get<int>(wire::kMaster), 2);
  Enter(3);
  // There is one Spawn and not two, because client 1's bus left with it.
  EXPECT_THAT(Ops(3),
              ElementsAre(RoomOp::Welcome, RoomOp::RoomJoined, RoomOp::Spawn, RoomOp::Call));
  EXPECT_EQ(heard[3].back().Get<int>(wire::kSender), 2);
  // Client 2 has become master by now, but was not when it made the call, and the replay keeps
  // that.
  EXPECT_FALSE(heard[3].back().Get<bool>(wire::kFromMaster));
}

TEST_F(Rooms, AClientThatSendsNonsenseIsDroppedAndTheRestAreServed) {
  Enter(1);
  // Gives client 1 an object that exists, for the newcomers to meddle with.
  ASSERT_TRUE(Say(1, Spawn(100)));
  // Each from a newcomer to client 1's room, given the first object it may own.
  const std::pair<const char*, std::function<std::string(int own)>> nonsense[] = {
      {"nothing", [](int) { return ""s; }},
      {"not MessagePack", [](int) { return "\xc1"s; }},
      {"nested too deeply", [](int) { return std::string(5000, '\x91'); }},
      {"a table longer than its bytes", [](int) { return "\x92\x10\xdf\xff\xff\xff\xff"s; }},
      {"too long",
       [](int) {
         // The padding alone is as long as a message may be, so the encoding around it takes the
         // message over the limit.
         return RoomMessage{RoomOp::Sync, {{"padding", std::string(kMaxMessageBytes, 'x')}}}
             .Encode();
       }},
      {"what only the server says", [](int) { return RoomMessage{RoomOp::Welcome}.Encode(); }},
      {"a call without its fields", [](int) { return RoomMessage{RoomOp::Call}.Encode(); }},
      {"a spawn of another's object", [](int) { return Spawn(101).Encode(); }},
      {"a spawn without a place",
       [](int own) {
         return RoomMessage{RoomOp::Spawn, {{wire::kObject, own}, {wire::kTemplate, "bus"s}}}
             .Encode();
       }},
      {"a spawn at no number", [](int own) { return Spawn(own, Vec3(NAN, 0, 0)).Encode(); }},
      {"a spawn of no template",
       [](int own) {
         RoomMessage spawn = Spawn(own);
         spawn.fields[wire::kTemplate] = ""s;
         return spawn.Encode();
       }},
      {"a state of another's object",
       [](int) {
         return RoomMessage{RoomOp::State, {{wire::kObject, 100}}}.Encode();
       }},
      {"a state that is not finite",
       [](int own) {
         return RoomMessage{RoomOp::State,
                            {{wire::kObject, own}, {wire::kValues, WireList{INFINITY}}}}
             .Encode();
       }},
      {"a state of nested values",
       [](int own) {
         return RoomMessage{RoomOp::State,
                            {{wire::kObject, own}, {wire::kValues, WireList{WireList{1}}}}}
             .Encode();
       }},
      {"properties that are not finite",
       [](int) {
         return RoomMessage{RoomOp::SetProperties, {{wire::kProperties, WireTable{{"x", NAN}}}}}
             .Encode();
       }},
      {"a call on another's bus", [](int) { return Call(100, "RPCProperties").Encode(); }},
      {"a call on the room from one who is not its master", [](int) { return Call().Encode(); }},
      {"a call by a name that the game never uses",
       [](int own) { return Call(own, "RPCGiveMeEverything").Encode(); }},
  };
  int client = 1;
  for (const auto& [what, bytes] : nonsense) {
    Enter(++client);
    // The second message, after Welcome, would be JoinFailed if the room were full. With only four
    // seats and more newcomers than that, this shows that each refused client's seat is freed
    // without a call to `Disconnected`.
    EXPECT_EQ(heard[client][1].op, RoomOp::RoomJoined) << what;
    EXPECT_FALSE(service.Receive(client, bytes(OwnObject(client)))) << what;
  }
  // A room needs a name.
  ASSERT_TRUE(
      Say(++client, {RoomOp::Hello, {{wire::kVersion, "1"s}, {wire::kProperties, WireTable()}}}));
  EXPECT_FALSE(
      Say(client, {RoomOp::CreateRoom,
                   {{wire::kName, ""s}, {wire::kCapacity, 4}, {wire::kProperties, WireTable()}}}));

  for (const RoomMessage& flood : {Call(), RoomMessage{RoomOp::Sync}}) {
    Enter(++client);
    // The loop ends at the first refusal; the cap only keeps it finite if none comes.
    int sent = 0;
    while (sent < 100'000 && Say(client, flood)) ++sent;
    EXPECT_LT(sent, 100'000);
  }
  // Client 1 is the master and asks for the call to be sent to itself too, so it hears its own
  // call last.
  EXPECT_TRUE(Say(1, Call()));
  EXPECT_EQ(heard[1].back().op, RoomOp::Call);
}

TEST_F(Rooms, WhatAClientMayLeaveWithARoomIsBoundedAndGoesWithIt) {
  Enter(1);
  Enter(2);
  ASSERT_TRUE(Say(1, Spawn(100)) && Say(2, Spawn(200)));
  // Calls as large as a message may be, as one client sent them to take the server's memory.
  const WireTable bulky{{"padding", std::string(7800, 'x')}};
  // Calls of this name are kept for late joiners. Three, or about 23 KB of padding, must fit, and
  // a refusal must come before 64, or about 500 KB.
  int kept = 0;
  while (kept < 64 && Say(2, Call(200, "RPCProperties", bulky))) ++kept;
  EXPECT_GE(kept, 3);
  EXPECT_LT(kept, 64);
  // Once it has gone, a newcomer hears nothing of it.
  Enter(3);
  // Client 2 was dropped by the refusal, so its bus and its calls are gone, and only client 1's
  // bus is left.
  EXPECT_THAT(Ops(3), ElementsAre(RoomOp::Welcome, RoomOp::RoomJoined, RoomOp::Spawn));
  EXPECT_EQ(heard[3].back().Get<int>(wire::kObject), 100);
}

}  // namespace
}  // namespace coachline
