// 250 rooms of four clients on loopback, each sending ten states a second for ten seconds.

#include <fmt/core.h>
#include <sys/resource.h>

#include "engine/net/room_client.h"
#include "server/rooms/room_server.h"

int main() {
  using namespace coachline;
  using Clock = std::chrono::steady_clock;
  constexpr int kClients = 1000, kSeats = 4, kSeconds = 10, kSendEveryUs = 100'000;

  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);

  const RoomServer server("127.0.0.1", 0, kClients);
  std::vector<RoomClient> clients(kClients);
  std::vector<int> buses;
  for (RoomClient& client : clients) {
    client.Connect("127.0.0.1", server.Port(), "bench");
    client.AwaitReplies();
    if (buses.size() % kSeats == 0) {
      client.CreateRoom(std::to_string(buses.size()), kSeats, {});
    } else {
      client.JoinRandom({}, kSeats);
    }
    client.AwaitReplies();
    while (client.Next()) {
    }
    buses.push_back(client.Spawn("bus", {}));
  }

  const auto start = Clock::now();
  const auto nowUs = [&] {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
  };
  std::vector<int> sent(kClients), delaysUs;
  while (nowUs() < kSeconds * 1'000'000) {
    for (int i = 0; i < kClients; ++i) {
      if (nowUs() >= (sent[i] * kClients + i) * (kSendEveryUs / kClients)) {
        ++sent[i];
        clients[i].SendState(buses[i],
                             {nowUs(), true, false, false, false, 0.f, kOne, kNoRotation, kOne});
      }
      while (const auto message = clients[i].Next()) {
        if (message->op != RoomOp::State) continue;
        delaysUs.push_back(nowUs() - *message->Get<WireList>("values")[0].As<int>());
      }
    }
  }
  std::ranges::sort(delaysUs);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  fmt::print(
      "{} of {} states relayed; delay median {:.1f} ms, 99th percentile {:.1f} ms; {} MiB with the "
      "clients\n",
      delaysUs.size(), std::accumulate(sent.begin(), sent.end(), 0) * (kSeats - 1),
      delaysUs.at(delaysUs.size() / 2) / 1000.0, delaysUs.at(delaysUs.size() * 99 / 100) / 1000.0,
      usage.ru_maxrss / 1024);
}
