// coachline-fuzz [SECONDS]: feeds damaged room messages to the decoder, the room service and the
// reader of bus tables. Build it with the "sanitize" preset; a fault then ends the run.

#include <fmt/core.h>

#include "app/game.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "online/bus_table.h"
#include "server/rooms/room_service.h"
#include "vehicle/stock_car_properties.h"

namespace coachline {
namespace {

using namespace std::string_literals;

// Well-formed messages that serve as the seeds for damage. Hello must stay first, because Fuzz
// sends the front one when a client has been refused.
std::vector<RoomMessage> SoundMessages() {
  const WireTable kind{{"ET", 1}, {"EL", 0}};
  return {
      {RoomOp::Hello, {{wire::kVersion, "1"s}, {wire::kProperties, WireTable{{"ready", true}}}}},
      {RoomOp::JoinRandom, {{wire::kFilter, kind}, {wire::kCapacity, 4}}},
      {RoomOp::CreateRoom, {{wire::kName, "A"s}, {wire::kCapacity, 4}, {wire::kProperties, kind}}},
      {RoomOp::SetProperties, {{wire::kProperties, kind}}},
      {RoomOp::SetAccess, {{wire::kOpen, true}, {wire::kVisible, true}}},
      {RoomOp::Spawn,
       {{wire::kObject, 100},
        {wire::kTemplate, "x"s},
        {wire::kPosition, kOne},
        {wire::kRotation, kNoRotation}}},
      {RoomOp::State,
       {{wire::kObject, 100}, {wire::kValues, WireList{0.5f, true, kOne, kNoRotation}}}},
      {RoomOp::Call,
       {{wire::kObject, 100},
        {wire::kName, "RPCProperties"s},
        {wire::kToSender, true},
        {wire::kArgument, GetPlayerProperties()}}},
      {RoomOp::LeaveRoom},
  };
}

// Makes one change: inserts a run of one byte, erases a few, repeats an earlier piece, or
// overwrites a single byte, which has two of the five chances. Empty input can only grow, since
// there is no byte to overwrite. Lengths that run past the end are cut short by std::string.
void Damage(std::string& bytes, Rng& rng) {
  const int at = rng.Range(0, static_cast<int>(bytes.size()));
  const auto noise = static_cast<char>(rng.Range(0, 256));
  const int kind = bytes.empty() ? 0 : rng.Range(0, 5);
  if (kind == 0) bytes.insert(at, rng.Range(1, 12), noise);
  if (kind == 1) bytes.erase(at, rng.Range(1, 6));
  if (kind == 2) bytes.insert(at, bytes.substr(rng.Range(0, at), rng.Range(1, 40)));
  if (kind >= 3) bytes[at] = noise;
}

// Returns 0 when the time is up, and 1 when a client cannot get back in with a Hello or a decoded
// bus table gives a number that is not finite.
int Fuzz(double seconds) {
  // Declared before the game so that it is destroyed after it; the game's profile lives in this
  // folder.
  const TemporaryFolder folder;
  const Game game({.profileFolder = folder.Path()});
  const StockCarProperties& stock = StockCarProperties::Of("010");
  std::vector<std::string> seeds;
  for (const RoomMessage& message : SoundMessages()) seeds.push_back(message.Encode());

  // Replies are dropped; only the way the service takes its input matters here.
  RoomService service([](std::span<const int>, const std::string&, bool) {});
  const DateTime start = WallClock::Now();
  // Every random choice below comes from this one printed seed.
  Rng rng(start.ticks);
  fmt::print("seed {}\n", start.ticks);
  long tried = 0, decoded = 0;
  for (; WallClock::Now().SecondsSince(start) < seconds; ++tried) {
    std::string bytes = rng.Pick(seeds);
    // A count of 0 sends the message whole, so sound messages also move clients through rooms and
    // damaged ones meet a service with real state.
    for (int count = rng.Range(0, 4); count > 0; --count) Damage(bytes, rng);
    const int client = rng.Range(0, 6);
    // Refusing damaged bytes is allowed, but the same client must then be able to start again with
    // a sound Hello.
    if (!service.Receive(client, bytes) && !service.Receive(client, seeds.front())) return 1;
    // Decoded again apart from the service, to count the successes and to get at the argument
    // table.
    const auto message = RoomMessage::Decode(bytes);
    if (!message) continue;
    ++decoded;
    if (const auto* table = Lookup<WireTable>(message->fields, wire::kArgument)) {
      const BusDescription bus(*table, stock);
      // One test serves for three values, as a NaN or an infinity in any of them leaves the sum
      // not finite.
      if (!std::isfinite(bus.camber + bus.suspensionHeight + bus.body.softness)) return 1;
    }
  }
  fmt::print("{} messages tried, {} of them decoded\n", tried, decoded);
  return 0;
}

}  // namespace
}  // namespace coachline

// Runs for 60 s without an argument. One that is not a number counts as 0 s, which tries nothing
// and still succeeds.
int main(int argc, char** argv) {
  return coachline::Fuzz(argc > 1 ? coachline::ParseFloat(argv[1]).value_or(0) : 60);
}
