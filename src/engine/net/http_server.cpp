#include "engine/net/http_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <thread>

#include "engine/base/log.h"

namespace coachline {
namespace {

constexpr size_t kThreads = 4;
constexpr time_t kPatienceSeconds = 3;  // with a client that sends nothing
constexpr const char* kJson = "application/json";

httplib::Server::Handler Adapted(HttpServer::Handler handler) {
  return
      [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        try {
          const HttpResponse answer =
              handler(request.matches.size() > 1 ? request.matches[1].str() : "", request.body);
          response.status = answer.status;
          response.set_content(answer.body, kJson);
        } catch (const std::exception& error) {
          LogWarning("a request failed: {}", error.what());
          response.status = 500;
        }
      };
}

void GiveReason(const httplib::Request&, httplib::Response& response) {
  if (!response.body.empty()) return;
  const char* reason = response.status == 404   ? "no such address"
                       : response.status == 413 ? "the request is too large"
                       : response.status < 500  ? "the request is malformed"
                                                : "the server failed";
  response.set_content(fmt::format(R"({{"error":"{}"}})", reason), kJson);
}

}  // namespace

struct HttpServer::State {
  httplib::Server server;
  std::thread listener;
};

HttpServer::HttpServer(size_t largestBody) : state(std::make_unique<State>()) {
  httplib::Server& server = state->server;
  server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  server.set_payload_max_length(largestBody);
  server.set_keep_alive_max_count(1);
  server.set_keep_alive_timeout(kPatienceSeconds);
  server.set_read_timeout(kPatienceSeconds);
  server.set_error_handler(httplib::Server::Handler(GiveReason));
  // The library's default would let a second server share the port unnoticed.
  server.set_socket_options([](int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  // The size limit covers only bodies whose length is declared and that are not compressed.
  server.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
    if (request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding") ||
        (request.method != "GET" && !request.has_header("Content-Length"))) {
      response.status = 411;
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });
}

HttpServer::~HttpServer() {
  if (!state->listener.joinable()) return;
  // A stop that comes before the listener is running would be lost.
  while (!state->server.is_running()) std::this_thread::yield();
  state->server.stop();
  state->listener.join();
}

void HttpServer::Get(const std::string& pattern, Handler handler) {
  state->server.Get(pattern, Adapted(std::move(handler)));
}

void HttpServer::Post(const std::string& pattern, Handler handler) {
  state->server.Post(pattern, Adapted(std::move(handler)));
}

int HttpServer::Listen(const std::string& host, int port) {
  httplib::Server& server = state->server;
  const int bound = port == 0                         ? server.bind_to_any_port(host)
                    : server.bind_to_port(host, port) ? port
                                                      : -1;
  if (bound < 0) throw std::runtime_error(fmt::format("can't listen on {}:{}", host, port));
  state->listener = std::thread([&server] { server.listen_after_bind(); });
  return bound;
}

}  // namespace coachline
