// coachline-server: the game's hosted services, for players who want to share them.

#include <csignal>

#include "engine/base/command_line.h"
#include "engine/base/format.h"
#include "server/game_server.h"

// The try block covers the whole body, so a port or folder that can't be had ends in one line on
// stderr and exit code 1.
int main(int argc, char** argv) try {
  using namespace coachline;
  constexpr int kMostPlayers = 1100;
  std::string host = "127.0.0.1";
  int port = 7460;
  std::string data = "coachline-server-data";
  const auto readAddress = [&](const std::string& text) {
    // The last colon splits the text, so a host may contain colons itself. "localhost:0" gives
    // port 0, while "localhost", ":7460" and "localhost:70000" are refused before `host` changes.
    const size_t colon = text.rfind(':');
    port = colon == std::string::npos ? -1 : ParseInt(text.substr(colon + 1)).value_or(-1);
    if (colon == 0 || port < 0 || port > 65535)
      throw CLI::ValidationError("--listen", "expected HOST:PORT");
    host = text.substr(0, colon);
  };
  CLI::App app("Serves Coachline's hosted services.", "coachline-server");
  app.add_option_function<std::string>("--listen", readAddress,
                                       "Default: 127.0.0.1:7460; port 0 takes a free one")
      ->type_name("HOST:PORT");
  app.add_option("--data", data, "Folder for its database")
      ->type_name("DIR")
      ->capture_default_str();
  if (const auto exitCode = ParseCommandLine(app, argc, argv)) return *exitCode;

  // Blocked before any thread starts, so that only the wait below receives them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const GameServer server(host, port, data, kMostPlayers);
  std::printf("listening on %s\n", server.Address().c_str());
  // Output to a pipe is buffered, so without this a program waiting for the address would not see
  // it while the server runs.
  std::fflush(stdout);
  int received = 0;
  // Sleeps until SIGTERM or SIGINT arrives; returning then destroys `server`, which stops the
  // services.
  sigwait(&stopSignals, &received);
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "coachline-server: %s\n", error.what());
  return 1;
}
