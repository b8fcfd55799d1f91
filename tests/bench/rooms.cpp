// 250 rooms of four clients on loopback against a room server in a process of its own: each client
// leaves as much with its room as it may, then sends ten states a second for ten seconds, then
// stops reading while it floods its room, then all leave. Prints the relay delays, what was lost
// and the server's memory at each stage.

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <numeric>
#include <thread>

#include "engine/net/room_client.h"
#include "server/rooms/room_server.h"
#include "support/open_files.h"

namespace {

using namespace coachline;
using Clock = std::chrono::steady_clock;

constexpr int kClients = 1000, kSeats = 4, kSeconds = 10, kSendEveryUs = 100'000;
constexpr int kClientsPerAddress = 10;
// What one client may leave with its room: its bus and four calls of nearly a message each.
constexpr int kBulkyCalls = 4;
constexpr size_t kBulkyBytes = 7600;
constexpr auto kUnreadFor = std::chrono::seconds(4);
constexpr double kPropertiesPerSecond = 150;  // within what the server allows

/// The server's resident memory now and at its peak, in MiB.
std::pair<double, double> MemoryOf(pid_t process) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  double now = 0, peak = 0;
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) now = std::stod(line.substr(6)) / 1024;
    if (line.starts_with("VmHWM:")) peak = std::stod(line.substr(6)) / 1024;
  }
  return {now, peak};
}

/// What of the server's resident memory is its own data rather than pages of its program and
/// libraries, which the system shares and can drop: in MiB.
double DataOf(pid_t process) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("RssAnon:")) return std::stod(line.substr(8)) / 1024;
  }
  return 0;
}

/// Forked before any thread starts, so that the server's memory is its own.
pid_t StartServer(int& port) {
  int pipe[2];
  if (::pipe(pipe) != 0) throw std::runtime_error("no pipe");
  const pid_t child = fork();
  if (child == 0) {
    const RoomServer server("127.0.0.1", 0, 1100);
    const int bound = server.Port();
    [[maybe_unused]] const ssize_t written = write(pipe[1], &bound, sizeof bound);
    while (true) pause();
  }
  if (read(pipe[0], &port, sizeof port) != sizeof port) throw std::runtime_error("no server");
  close(pipe[0]);
  close(pipe[1]);
  return child;
}

void Drain(RoomClient& client) {
  client.AwaitReplies();
  while (client.Next()) {
  }
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): a failed bench stops with what went wrong
int main() {
  RaiseOpenFileLimit();

  int port = 0;
  const pid_t server = StartServer(port);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const double fresh = MemoryOf(server).first;
  const double freshData = DataOf(server);
  // The start counts from a server that has served: the code that does it is then in memory.
  {
    RoomClient first;
    first.Connect("127.0.0.1", port, "bench", "127.0.6.1");
    first.CreateRoom("first", kSeats, {});
    first.Spawn("bus", {});
    Drain(first);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const double atStart = MemoryOf(server).first;

  // From many loopback addresses, as players on many machines would be.
  std::vector<RoomClient> clients(kClients);
  std::vector<int> buses;
  for (int i = 0; i < kClients; ++i) {
    RoomClient& client = clients[i];
    client.Connect("127.0.0.1", port, "bench",
                   fmt::format("127.0.5.{}", i / kClientsPerAddress + 1));
    client.AwaitReplies();
    client.SetProperty("padding", std::string(400, 'p'));
    if (i % kSeats == 0) {
      client.CreateRoom(std::to_string(i), kSeats, {});
    } else {
      client.JoinRandom({}, kSeats);
    }
    Drain(client);
    buses.push_back(client.Spawn("bus", {}));
    for (int call = 0; call < kBulkyCalls; ++call) {
      client.Call(buses.back(), "RPCProperties", RoomClient::To::Others,
                  {{"padding", std::string(kBulkyBytes, 'x')}});
    }
    Drain(client);
  }
  for (RoomClient& client : clients) Drain(client);
  const double full = MemoryOf(server).first;

  const auto start = Clock::now();
  const auto nowUs = [&] {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
  };
  std::vector<int> sent(kClients), delaysUs;
  const auto take = [&](RoomClient& client) {
    while (const auto message = client.Next()) {
      if (message->op != RoomOp::State) continue;
      delaysUs.push_back(nowUs() - *message->Get<WireList>(wire::kValues)[0].As<int>());
    }
  };
  while (nowUs() < kSeconds * 1'000'000) {
    for (int i = 0; i < kClients; ++i) {
      if (nowUs() >= (sent[i] * kClients + i) * (kSendEveryUs / kClients)) {
        ++sent[i];
        clients[i].SendState(buses[i],
                             {nowUs(), true, false, false, false, 0.f, kOne, kNoRotation, kOne});
      }
      take(clients[i]);
    }
  }
  // The last states are still on their way.
  for (const auto end = Clock::now() + std::chrono::milliseconds(500); Clock::now() < end;) {
    for (RoomClient& client : clients) take(client);
  }
  const double busy = MemoryOf(server).first;

  // Then every client stops reading, and all tell their rooms of new properties as fast as they
  // may: the server keeps what each has not taken, up to a limit, and then lets that client go.
  const auto stopReading = Clock::now();
  std::vector<int> told(kClients);
  for (auto now = stopReading; now < stopReading + kUnreadFor; now = Clock::now()) {
    const double seconds = std::chrono::duration<double>(now - stopReading).count();
    for (int i = 0; i < kClients; ++i) {
      for (; told[i] < seconds * kPropertiesPerSecond; ++told[i]) {
        clients[i].SetProperty("padding", std::string(400, static_cast<char>('a' + told[i] % 26)));
      }
    }
  }
  const auto [unread, peak] = MemoryOf(server);

  for (RoomClient& client : clients) client.Disconnect();
  std::this_thread::sleep_for(std::chrono::seconds(7));
  const double after = MemoryOf(server).first;
  const double afterData = DataOf(server);
  kill(server, SIGKILL);
  waitpid(server, nullptr, 0);

  std::ranges::sort(delaysUs);
  const long expected = std::accumulate(sent.begin(), sent.end(), 0L) * (kSeats - 1);
  fmt::print(
      "{} clients: {} of {} states relayed ({} lost); delay median {:.1f} ms, 99th percentile "
      "{:.1f} ms\n",
      kClients, delaysUs.size(), expected, expected - std::ssize(delaysUs),
      delaysUs.at(delaysUs.size() / 2) / 1000.0, delaysUs.at(delaysUs.size() * 99 / 100) / 1000.0);
  fmt::print(
      "server memory: {:.1f} MiB fresh, {:.1f} at the start, {:.1f} with every client keeping "
      "all it may, {:.1f} after the states, {:.1f} with none of them reading (peak {:.1f}), {:.1f} "
      "after they left ({:+.0f}%)\n",
      fresh, atStart, full, busy, unread, peak, after, 100 * (after - atStart) / atStart);
  fmt::print("server data: {:.1f} MiB fresh, {:.1f} after they left ({:+.0f}%)\n", freshData,
             afterData, 100 * (afterData - freshData) / freshData);
}
