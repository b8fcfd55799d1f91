#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/net/http.h"

namespace coachline {

/// Answers HTTP requests with JSON. One thread watches every connection, so that silent or slow
/// clients hold up no one; a few more run the handlers.
class HttpServer {
 public:
  struct Request {
    std::string match;  ///< What the first group of its path's pattern matched.
    std::string body;
    std::string peer;  ///< The client's address, without its port.
  };
  using Handler = std::function<HttpResponse(const std::string& match, const std::string& body)>;
  using PeerHandler = std::function<HttpResponse(const Request& request)>;

  /// How long a client may take and how many connections it may hold.
  struct Limits {
    size_t largestBody = 16 << 10;   ///< bytes
    size_t largestHead = 8 << 10;    ///< bytes of request line and headers
    int headSeconds = 2;             ///< from connecting to the end of the headers
    int bodySeconds = 2;             ///< from the end of the headers to the end of the body
    int answerSeconds = 5;           ///< to take the whole answer
    int connectionsPerAddress = 16;  ///< beyond these a client is turned away at once
    int connections = 8192;          ///< in all; fewer if the process may open fewer files
  };

  explicit HttpServer(size_t largestBody);
  explicit HttpServer(const Limits& limits);
  /// Lets the requests in hand finish.
  ~HttpServer();

  /// Add all routes before `Listen`. A pattern is a regular expression for the whole path.
  void Get(const std::string& pattern, Handler handler);
  void Post(const std::string& pattern, Handler handler);
  void Get(const std::string& pattern, PeerHandler handler);
  void Post(const std::string& pattern, PeerHandler handler);
  /// Returns the port, which for 0 is a free one. Throws if it can't be had.
  int Listen(const std::string& host, int port);

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace coachline
