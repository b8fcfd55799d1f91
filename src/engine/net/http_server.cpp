/*
 * Serves HTTP with one watching thread and a few workers. Watch polls the listener, the eventfd
 * `wake` and the sockets, and Serve, Dispatch and Write carry each connection through its phases.
 * Dispatch queues a job, Work runs its handler, and the response returns through `answers` with a
 * write to `wake`. The mutex guards those two queues, while `connections` is the watcher's alone.
 * Routes must be added before Listen, because the threads read them without a lock. A connection
 * carries one request and is closed after its answer.
 */
#include "engine/net/http_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <regex>
#include <set>
#include <thread>
#include <vector>

#include "engine/base/log.h"

namespace coachline {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWorkers = 4;
constexpr int kBacklog = 1024;
constexpr size_t kReadChunk = 4096;
constexpr size_t kLongestTarget = 2000;            // bytes
constexpr auto kLinger = std::chrono::seconds(1);  // for what a client still sends after its answer
constexpr int kFilesForTheRest = 256;              // kept for the rest of the process
constexpr auto kPauseWhenOutOfFiles = std::chrono::milliseconds(50);
constexpr int kLongestWaitMs = 1000;

const char* StatusText(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 408:
      return "Request Timeout";
    case 409:
      return "Conflict";
    case 411:
      return "Length Required";
    case 413:
      return "Content Too Large";
    case 414:
      return "URI Too Long";
    case 429:
      return "Too Many Requests";
    case 431:
      return "Request Header Fields Too Large";
    case 500:
      return "Internal Server Error";
    case 503:
      return "Service Unavailable";
    default:
      return status < 400 ? "OK" : "Error";
  }
}

// These texts go into JSON unescaped, so they must contain no quotes or backslashes.
const char* ReasonFor(int status) {
  switch (status) {
    case 404:
      return "no such address";
    case 405:
      return "that address takes another method";
    case 408:
      return "the request took too long";
    case 411:
      return "a request with a body must give its length, uncompressed";
    case 413:
      return "the request is too large";
    case 414:
      return "the address is too long";
    case 429:
      return "too many connections from one address";
    case 431:
      return "the request's headers are too long";
    default:
      return status < 500 ? "the request is malformed" : "the server failed";
  }
}

std::string Serialized(const HttpResponse& response) {
  // An error without a body gets one that explains it: 404 gives {"error":"no such address"} with
  // a Content-Length of 27. A handler's own error body is sent as it is.
  const std::string body = response.body.empty() && response.status >= 400
                               ? fmt::format(R"({{"error":"{}"}})", ReasonFor(response.status))
                               : response.body;
  return fmt::format(
      "HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\nConnection: "
      "close\r\n\r\n{}",
      response.status, StatusText(response.status), body.size(), body);
}

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  // std::tolower is undefined for negative values, which a plain char can have, hence the cast to
  // unsigned first.
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

bool IsToken(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
  });
}

/// What the request line and headers say, or the status that refuses them.
struct Head {
  int refusal = 0;
  std::string method, path;
  size_t bodyLength = 0;
  bool wantsContinue = false;
};

// Expects the request line and fields, each with its line end, but not the empty line after them.
// Returns at the first fault, with the status to answer in `refusal`; 0 there means the head is
// accepted.
Head ReadHead(std::string_view text, size_t largestBody) {
  Head head;
  const auto refuse = [&](int status) {
    head.refusal = status;
    return head;
  };
  const size_t lineEnd = text.find("\r\n");
  const std::string_view line = text.substr(0, lineEnd);
  // The target is all that lies between the first and last space. A line with too many spaces,
  // such as "GET /a b HTTP/1.1", yields the target "/a b" and is refused below for the space in
  // it.
  const size_t first = line.find(' '), last = line.rfind(' ');
  if (first == std::string_view::npos || first == last) return refuse(400);
  head.method = line.substr(0, first);
  const std::string_view target = line.substr(first + 1, last - first - 1);
  const std::string_view version = line.substr(last + 1);
  if (!IsToken(head.method) || (version != "HTTP/1.1" && version != "HTTP/1.0") || target.empty() ||
      target.front() != '/' ||
      std::ranges::any_of(target, [](char c) { return c <= ' ' || c == 0x7f; })) {
    return refuse(400);
  }
  if (target.size() > kLongestTarget) return refuse(414);
  // Routes are matched without the query: "/stops?near=1" becomes "/stops". Without a question
  // mark the whole target is the path.
  head.path = target.substr(0, target.find('?'));

  std::optional<size_t> length;
  for (size_t at = lineEnd + 2; at < text.size();) {
    const size_t end = text.find("\r\n", at);
    const std::string_view field = text.substr(at, end - at);
    at = end == std::string_view::npos ? text.size() : end + 2;
    if (field.empty()) break;
    const size_t colon = field.find(':');
    // This also refuses a space before the colon and a field continued on an indented line, since
    // neither begins with a plain token.
    if (colon == std::string_view::npos || !IsToken(field.substr(0, colon))) return refuse(400);
    const std::string name = Lowered(field.substr(0, colon));
    std::string_view value = field.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
      value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    // The end of a body is known only from Content-Length, so a chunked one couldn't be delimited.
    if (name == "transfer-encoding" || name == "content-encoding") return refuse(411);
    if (name == "expect") head.wantsContinue = Lowered(value) == "100-continue";
    if (name != "content-length") continue;
    // Twelve digits can't overflow 64 bits, so std::stoull below doesn't throw.
    if (value.empty() || value.size() > 12 ||
        !std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; })) {
      return refuse(400);
    }
    const size_t declared = std::stoull(std::string(value));
    // A repeated length is accepted only if it agrees: 5 and 5 pass, 5 and 6 are refused, as the
    // end of the body would be in doubt.
    if (length && *length != declared) return refuse(400);
    length = declared;
  }
  // A GET without a length has an empty body. Other methods must declare one, even if it is 0.
  if (head.method != "GET" && !length) return refuse(411);
  head.bodyLength = length.value_or(0);
  if (head.bodyLength > largestBody) return refuse(413);
  return head;
}

/// Whom a connection counts against: an IPv4 address, or the block of 2^64 IPv6 addresses that one
/// network is given.
std::string AddressText(const sockaddr_storage& address) {
  char text[INET6_ADDRSTRLEN] = "";
  if (address.ss_family == AF_INET) {
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text, sizeof text);
    return text;
  }
  if (address.ss_family != AF_INET6) return text;
  in6_addr block = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
  // An IPv4 client on an IPv6 socket has its address in the last four bytes. Cut to the first
  // eight bytes like the others, all such clients would count as one.
  if (IN6_IS_ADDR_V4MAPPED(&block)) {
    inet_ntop(AF_INET, &block.s6_addr[12], text, sizeof text);
    return text;
  }
  std::fill(block.s6_addr + 8, block.s6_addr + 16, 0);
  inet_ntop(AF_INET6, &block, text, sizeof text);
  return std::string(text) + "/64";
}

// For short messages sent outside the Answering phase. What the socket won't take at once is
// dropped, so the watching thread never blocks here, and MSG_NOSIGNAL keeps a closed connection
// from raising SIGPIPE.
void SendAtOnce(int socket, std::string_view bytes) {
  [[maybe_unused]] const ssize_t sent =
      send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

}  // namespace

struct HttpServer::State {
  struct Route {
    std::string method;
    std::regex pattern;
    PeerHandler handler;
  };

  struct Connection {
    // Passed through from left to right, except that a refusal goes straight to Answering. A
    // connection in Handling is neither polled nor subject to a deadline, since it waits for a
    // worker and not for the client.
    enum class Phase { Head, Body, Handling, Answering, Lingering };

    int socket = -1;
    std::string peer;
    Phase phase = Phase::Head;
    // Set when a phase begins and not moved by bytes that arrive, so a client can't prolong its
    // time by sending slowly.
    Clock::time_point deadline;
    std::string in;
    size_t headEnd = 0;  // where the body begins
    Head head;
    std::string out;
    size_t sent = 0;
  };

  struct Job {
    // An id and not a pointer, as only the watching thread may touch the connection itself.
    uint64_t connection;
    // Points into `routes`, which must therefore not grow once jobs exist.
    const Route* route;
    Request request;
  };

  explicit State(const Limits& limits) : limits(limits) {}

  // The watching thread.

  void Watch() {
    std::vector<pollfd> watched;
    std::vector<uint64_t> owners;
    while (!stopping) {
      const Clock::time_point now = Clock::now();
      // The order matters below: `wake` is at 0, the listener at 1 if it is polled at all, and
      // then come the connections, in step with `owners`.
      watched.assign({{wake, POLLIN, 0}});
      // While the server is full, new clients stay in the listener's backlog.
      const bool accepting = now >= pausedUntil && std::ssize(connections) < mostConnections;
      if (accepting) watched.push_back({listener, POLLIN, 0});
      owners.clear();
      Clock::time_point soonest = now + std::chrono::milliseconds(kLongestWaitMs);
      // With the listener left out, nothing would report that it can be polled again, so the wait
      // is kept short.
      if (!accepting) soonest = std::min(soonest, now + kPauseWhenOutOfFiles);
      for (const auto& [id, connection] : connections) {
        if (connection.phase == Connection::Phase::Handling) continue;
        const short events = connection.phase == Connection::Phase::Answering ? POLLOUT : POLLIN;
        watched.push_back({connection.socket, events, 0});
        owners.push_back(id);
        soonest = std::min(soonest, connection.deadline);
      }
      // Rounded up, because 0.4 ms cut to 0 would make poll return again and again until the
      // deadline came. A deadline already past gives a negative wait, which is raised to 0; poll
      // would take it as endless.
      const auto waitMs = std::chrono::ceil<std::chrono::milliseconds>(soonest - now).count();
      if (poll(watched.data(), watched.size(), static_cast<int>(std::max<int64_t>(waitMs, 0))) <
          0) {
        if (errno != EINTR) LogWarning("the web server can't wait: {}", std::strerror(errno));
        continue;
      }
      if (watched[0].revents) TakeAnswers();
      if (accepting && watched[1].revents) Accept();
      const size_t firstConnection = accepting ? 2 : 1;
      for (size_t i = 0; i < owners.size(); ++i) {
        if (watched[firstConnection + i].revents) Serve(owners[i]);
      }
      EndOverdue();
    }
    // Connections still open at the end are closed without an answer.
    for (const auto& [id, connection] : connections) close(connection.socket);
    connections.clear();
  }

  void Accept() {
    while (std::ssize(connections) < mostConnections) {
      sockaddr_storage address{};
      socklen_t size = sizeof address;
      const int socket = accept4(listener, reinterpret_cast<sockaddr*>(&address), &size,
                                 SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (socket < 0) {
        // The waiting client keeps the listener readable, so without a pause poll would return at
        // once each time and the thread would spin until a file was closed.
        if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
          pausedUntil = Clock::now() + kPauseWhenOutOfFiles;
        }
        return;
      }
      std::string peer = AddressText(address);
      std::set<uint64_t>& held = perAddress[peer];
      // A full address gives up its oldest unfinished request, so that a client behind the same
      // address as one who holds sockets open still gets through.
      if (std::ssize(held) >= limits.connectionsPerAddress) {
        // The ids are ordered and grow with each connection, so the first match is the oldest.
        // Connections past their head are spared; if there are no others, the newcomer gets a 429.
        const auto oldest = std::ranges::find_if(held, [this](uint64_t id) {
          return connections.at(id).phase == Connection::Phase::Head;
        });
        if (oldest == held.end()) {
          SendAtOnce(socket, Serialized({429, ""}));
          close(socket);
          continue;
        }
        End(*oldest);
      }
      // Ids aren't reused, so an answer can't reach a later connection that was given the same
      // socket number.
      ++lastConnection;
      // Looked up afresh, because End erases an address's set once it is empty and `held` may then
      // refer to nothing.
      perAddress[peer].insert(lastConnection);
      connections[lastConnection] = {
          .socket = socket,
          .peer = std::move(peer),
          .deadline = Clock::now() + std::chrono::seconds(limits.headSeconds)};
    }
  }

  // Reads one chunk for each report from poll, which reports the socket again while more is
  // waiting. The request is dispatched as soon as its head and declared body are there.
  void Serve(uint64_t id) {
    Connection& connection = connections.at(id);
    if (connection.phase == Connection::Phase::Answering) return Write(id, connection);
    char bytes[kReadChunk];
    const ssize_t count = recv(connection.socket, bytes, sizeof bytes, 0);
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
    // A count of 0 means that the client has finished sending. Before a complete request there is
    // nothing to answer, and while lingering it is the expected end.
    if (count <= 0) return End(id);
    if (connection.phase == Connection::Phase::Lingering) return;
    const size_t before = connection.in.size();
    connection.in.append(bytes, static_cast<size_t>(count));
    if (connection.phase == Connection::Phase::Head) {
      // The empty line may be split between two reads, so the search goes back three bytes. With
      // 100 bytes already there it starts at 97 and finds "\r\n\r" followed by a new "\n".
      const size_t end = connection.in.find("\r\n\r\n", before < 3 ? 0 : before - 3);
      if (end == std::string::npos) {
        if (connection.in.size() > limits.largestHead) Answer(connection, {431, ""});
        return;
      }
      // A single read can bring the end of the head and still pass the limit, so the length is
      // checked here as well.
      if (end > limits.largestHead) return Answer(connection, {431, ""});
      connection.headEnd = end + 4;
      // The 2 keeps the line end of the last field, which ReadHead expects, and leaves out the
      // empty line.
      connection.head =
          ReadHead(std::string_view(connection.in).substr(0, end + 2), limits.largestBody);
      if (connection.head.refusal) return Answer(connection, {connection.head.refusal, ""});
      connection.phase = Connection::Phase::Body;
      connection.deadline = Clock::now() + std::chrono::seconds(limits.bodySeconds);
      // Only a client that is still holding its body back needs the go-ahead; if some of it has
      // come, the message is left out.
      if (connection.head.wantsContinue && connection.head.bodyLength > 0 &&
          connection.in.size() == connection.headEnd) {
        SendAtOnce(connection.socket, "HTTP/1.1 100 Continue\r\n\r\n");
      }
    }
    // Reached right after the head too, so a request without a body is dispatched at once. With
    // the body starting at 100 and 20 bytes declared, it waits for 120.
    if (connection.in.size() - connection.headEnd >= connection.head.bodyLength) Dispatch(id);
  }

  void Dispatch(uint64_t id) {
    Connection& connection = connections.at(id);
    const Head& head = connection.head;
    bool elsewhere = false;
    // The first route in order of registration that matches the whole path and the method wins.
    for (const Route& route : routes) {
      std::smatch match;
      if (!std::regex_match(head.path, match, route.pattern)) continue;
      if (route.method != head.method) {
        // A later route may have the same path with the right method, so the search goes on. Only
        // if none does is this a 405 and not a 404.
        elsewhere = true;
        continue;
      }
      connection.phase = Connection::Phase::Handling;
      // The worker gets copies of the first captured group, the body and the peer. Bytes beyond
      // the declared length are left out.
      Job job{id,
              &route,
              {match.size() > 1 ? match[1].str() : "",
               connection.in.substr(connection.headEnd, head.bodyLength), connection.peer}};
      const std::lock_guard lock(mutex);
      jobs.push_back(std::move(job));
      jobAdded.notify_one();
      return;
    }
    Answer(connection, {elsewhere ? 405 : 404, ""});
  }

  void TakeAnswers() {
    uint64_t count = 0;
    // Reading resets the eventfd, which adds several writes up into one report, so all answers
    // must be taken. It comes before the swap: an answer added after the swap then writes anew and
    // isn't left lying.
    [[maybe_unused]] const ssize_t taken = read(wake, &count, sizeof count);
    std::deque<std::pair<uint64_t, HttpResponse>> done;
    {
      const std::lock_guard lock(mutex);
      done.swap(answers);
    }
    for (auto& [id, response] : done) {
      const auto found = connections.find(id);
      if (found != connections.end()) Answer(found->second, response);
    }
  }

  void Answer(Connection& connection, const HttpResponse& response) {
    // The request is no longer needed, and shrinking gives its memory back while a slow client
    // reads the answer.
    connection.in.clear();
    connection.in.shrink_to_fit();
    connection.out = Serialized(response);
    connection.phase = Connection::Phase::Answering;
    connection.deadline = Clock::now() + std::chrono::seconds(limits.answerSeconds);
  }

  void Write(uint64_t id, Connection& connection) {
    // The socket may take only a part; `sent` remembers how far it got, and the next POLLOUT
    // continues from there.
    const ssize_t count = send(connection.socket, connection.out.data() + connection.sent,
                               connection.out.size() - connection.sent, MSG_NOSIGNAL);
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
    if (count < 0) return End(id);
    connection.sent += static_cast<size_t>(count);
    if (connection.sent < connection.out.size()) return;
    // Closing with unread bytes would reset the connection and could cut the answer short.
    shutdown(connection.socket, SHUT_WR);
    connection.phase = Connection::Phase::Lingering;
    connection.deadline = Clock::now() + kLinger;
  }

  void EndOverdue() {
    const Clock::time_point now = Clock::now();
    // Collected first, because End erases from the map that the loop walks through.
    std::vector<uint64_t> overdue;
    for (const auto& [id, connection] : connections) {
      if (connection.phase != Connection::Phase::Handling && connection.deadline <= now) {
        overdue.push_back(id);
      }
    }
    for (const uint64_t id : overdue) {
      Connection& connection = connections.at(id);
      // Only a client that still owes part of its request is told. In Answering a second response
      // would land in the middle of the first.
      if (connection.phase == Connection::Phase::Head ||
          connection.phase == Connection::Phase::Body) {
        SendAtOnce(connection.socket, Serialized({408, ""}));
      }
      End(id);
    }
  }

  // The id must still be in `connections`. The entry is erased last, since its socket and peer are
  // needed until then.
  void End(uint64_t id) {
    const auto found = connections.find(id);
    close(found->second.socket);
    const auto held = perAddress.find(found->second.peer);
    held->second.erase(id);
    // Without this the map would keep an entry for every address that ever connected.
    if (held->second.empty()) perAddress.erase(held);
    connections.erase(found);
  }

  // The handlers' threads.

  void Work() {
    // Held all the time except while a handler runs, so handlers run side by side and must guard
    // whatever they share.
    std::unique_lock lock(mutex);
    while (true) {
      jobAdded.wait(lock, [this] { return stopping || !jobs.empty(); });
      // Jobs still queued at a stop are left undone.
      if (stopping) return;
      Job job = std::move(jobs.front());
      jobs.pop_front();
      lock.unlock();
      HttpResponse response;
      try {
        response = job.route->handler(job.request);
      } catch (const std::exception& error) {
        // The reason goes to the log only; the client gets the general text for a 500.
        LogWarning("a request failed: {}", error.what());
        response = {500, ""};
      }
      lock.lock();
      // Queued before the write below, so that the watching thread finds the answer when it wakes.
      answers.emplace_back(job.connection, std::move(response));
      const uint64_t one = 1;
      [[maybe_unused]] const ssize_t written = write(wake, &one, sizeof one);
    }
  }

  const Limits limits;
  std::vector<Route> routes;
  int listener = -1;
  int wake = -1;
  int mostConnections = 0;
  // Atomic because Watch reads it without the mutex.
  std::atomic<bool> stopping = false;
  Clock::time_point pausedUntil;
  std::map<uint64_t, Connection> connections;
  std::map<std::string, std::set<uint64_t>> perAddress;  // by age
  uint64_t lastConnection = 0;

  std::mutex mutex;
  std::condition_variable jobAdded;
  std::deque<Job> jobs;
  std::deque<std::pair<uint64_t, HttpResponse>> answers;

  std::thread watcher;
  std::vector<std::thread> workers;
};

HttpServer::HttpServer(size_t largestBody) : HttpServer(Limits{.largestBody = largestBody}) {}

HttpServer::HttpServer(const Limits& limits) : state(std::make_unique<State>(limits)) {}

HttpServer::~HttpServer() {
  {
    const std::lock_guard lock(state->mutex);
    // Set under the mutex so that a worker can't miss it between testing its condition and going
    // to sleep.
    state->stopping = true;
    state->jobAdded.notify_all();
  }
  // Ends the poll at once. It is negative if Listen never got as far as starting threads.
  if (state->wake >= 0) {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(state->wake, &one, sizeof one);
  }
  // The threads use both descriptors, so these are closed only after the joins. A handler that is
  // running is waited for.
  if (state->watcher.joinable()) state->watcher.join();
  for (std::thread& worker : state->workers) worker.join();
  if (state->listener >= 0) close(state->listener);
  if (state->wake >= 0) close(state->wake);
}

namespace {

HttpServer::PeerHandler Addressless(HttpServer::Handler handler) {
  return [handler = std::move(handler)](const HttpServer::Request& request) {
    return handler(request.match, request.body);
  };
}

}  // namespace

void HttpServer::Get(const std::string& pattern, Handler handler) {
  Get(pattern, Addressless(std::move(handler)));
}

void HttpServer::Post(const std::string& pattern, Handler handler) {
  Post(pattern, Addressless(std::move(handler)));
}

void HttpServer::Get(const std::string& pattern, PeerHandler handler) {
  state->routes.push_back({"GET", std::regex(pattern), std::move(handler)});
}

void HttpServer::Post(const std::string& pattern, PeerHandler handler) {
  state->routes.push_back({"POST", std::regex(pattern), std::move(handler)});
}

// Binds first and starts the threads last, when all they read is in place. Returns the port in use
// and throws if no address can be bound.
int HttpServer::Listen(const std::string& host, int port) {
  const auto failure = [&] {
    return std::runtime_error(fmt::format("can't listen on {}:{}", host, port));
  };
  addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
    throw failure();
  }
  // A host may resolve to several addresses; the first that can be bound is used and the rest are
  // ignored.
  for (const addrinfo* address = found; address && state->listener < 0;
       address = address->ai_next) {
    const int socket =
        ::socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0) continue;
    // Without it a restarted server would wait for the old connections to time out; port sharing
    // (which would let a second server take half the requests unnoticed) stays off.
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (bind(socket, address->ai_addr, address->ai_addrlen) == 0 && listen(socket, kBacklog) == 0) {
      state->listener = socket;
    } else {
      close(socket);
    }
  }
  freeaddrinfo(found);
  if (state->listener < 0) throw failure();

  sockaddr_storage bound{};
  socklen_t size = sizeof bound;
  // Asked of the socket, because with port 0 the system chooses one.
  getsockname(state->listener, reinterpret_cast<sockaddr*>(&bound), &size);
  const int boundPort =
      ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(bound).sin6_port
                                        : reinterpret_cast<const sockaddr_in&>(bound).sin_port);

  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  // A limit of 1024 files leaves 768 for connections, or fewer if the configured maximum is lower.
  // That maximum must be at least 16, as std::clamp needs its bounds in order.
  const auto available = static_cast<int64_t>(files.rlim_cur) - kFilesForTheRest;
  state->mostConnections =
      static_cast<int>(std::clamp<int64_t>(available, 16, state->limits.connections));
  state->wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (state->wake < 0) throw failure();
  state->watcher = std::thread([this] { state->Watch(); });
  for (int i = 0; i < kWorkers; ++i) state->workers.emplace_back([this] { state->Work(); });
  return boundPort;
}

}  // namespace coachline
