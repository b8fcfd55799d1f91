#include "server/rooms/room_service.h"

#include <gmock/gmock.h>

namespace coachline {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

class Rooms : public testing::Test {
 protected:
  bool Say(int client, const RoomMessage& message) {
    return service.Receive(client, message.Encode());
  }

  void Enter(int client, const std::string& version = "1") {
    ASSERT_TRUE(Say(client, {RoomOp::Hello, {{"version", version}, {"properties", WireTable()}}}));
    ASSERT_TRUE(Say(client, {RoomOp::JoinRandom, {{"filter", kKind}, {"capacity", 4}}}));
    if (heard[client].back().op != RoomOp::JoinFailed) return;
    ASSERT_TRUE(
        Say(client, {RoomOp::CreateRoom,
                     {{"name", std::to_string(client)}, {"capacity", 4}, {"properties", kKind}}}));
  }

  static RoomMessage Spawn(int object) {
    return {RoomOp::Spawn, {{"object", object}, {"template", "bus"s}}};
  }
  static RoomMessage Call() {
    return {RoomOp::Call,
            {{"object", 0}, {"name", "go"s}, {"toSender", true}, {"argument", WireTable()}}};
  }

  std::vector<RoomOp> Ops(int client) {
    std::vector<RoomOp> ops;
    for (const RoomMessage& message : heard[client]) ops.push_back(message.op);
    return ops;
  }

  const WireTable kKind{{"ET", 1}};
  std::map<int, std::vector<RoomMessage>> heard;
  RoomService service{[this](int client, const std::string& bytes, bool) {
    heard[client].push_back(RoomMessage::Decode(bytes).value());
  }};
};

TEST(Wire, ValuesKeepTheirTypes) {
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
  for (int client = 1; client <= 5; ++client) Enter(client);
  EXPECT_EQ(service.RoomCount(), 2u);
  Enter(6, "2");
  ASSERT_TRUE(Say(5, {RoomOp::SetAccess, {{"open", false}, {"visible", false}}}));
  Enter(7);
  EXPECT_EQ(service.RoomCount(), 4u);
  for (int client = 1; client <= 7; ++client) service.Disconnected(client);
  EXPECT_EQ(service.RoomCount(), 0u);
}

TEST_F(Rooms, ALateJoinerHearsWhatStillCountsAndTheServerNamesTheSender) {
  Enter(1);
  Enter(2);
  RoomMessage forged = Call();
  forged.fields["sender"] = 1;
  forged.fields["fromMaster"] = true;
  ASSERT_TRUE(Say(1, Spawn(100)) && Say(2, Spawn(200)) && Say(2, forged));
  service.Disconnected(1);
  EXPECT_EQ(heard[2].back().Get<int>("master"), 2);
  Enter(3);
  EXPECT_THAT(Ops(3),
              ElementsAre(RoomOp::Welcome, RoomOp::RoomJoined, RoomOp::Spawn, RoomOp::Call));
  EXPECT_EQ(heard[3].back().Get<int>("sender"), 2);
  EXPECT_FALSE(heard[3].back().Get<bool>("fromMaster"));
}

TEST_F(Rooms, AClientThatSendsNonsenseIsDroppedAndTheRestAreServed) {
  Enter(1);
  ASSERT_TRUE(Say(1, Spawn(100)));
  const std::string nonsense[] = {
      "",
      "\xc1",
      std::string(5000, '\x91'),
      "\x92\x10\xdf\xff\xff\xff\xff",
      RoomMessage{RoomOp::Sync, {{"padding", std::string(kMaxMessageBytes, 'x')}}}.Encode(),
      RoomMessage{RoomOp::Welcome}.Encode(),
      RoomMessage{RoomOp::Call}.Encode(),
      Spawn(101).Encode(),
      RoomMessage{RoomOp::State, {{"object", 100}}}.Encode()};
  int client = 1;
  for (const std::string& bytes : nonsense) {
    Enter(++client);
    EXPECT_FALSE(service.Receive(client, bytes)) << client;
  }
  for (const RoomMessage& flood : {Call(), RoomMessage{RoomOp::Sync}}) {
    Enter(++client);
    int sent = 0;
    while (sent < 100'000 && Say(client, flood)) ++sent;
    EXPECT_LT(sent, 100'000);
  }
  EXPECT_TRUE(Say(1, Call()));
  EXPECT_EQ(heard[1].back().op, RoomOp::Call);
}

}  // namespace
}  // namespace coachline
