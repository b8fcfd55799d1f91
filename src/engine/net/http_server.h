#pragma once

#include <functional>
#include <memory>

#include "engine/net/http.h"

namespace coachline {

/// Answers HTTP requests with JSON, on threads of its own.
class HttpServer {
 public:
  /// Gets what the first group of its path's pattern matched, and the request's body.
  using Handler = std::function<HttpResponse(const std::string& match, const std::string& body)>;

  explicit HttpServer(size_t largestBody);
  /// Lets the requests in hand finish.
  ~HttpServer();

  /// Add all routes before `Listen`. A pattern is a regular expression for the whole path.
  void Get(const std::string& pattern, Handler handler);
  void Post(const std::string& pattern, Handler handler);
  /// Returns the port, which for 0 is a free one. Throws if it can't be had.
  int Listen(const std::string& host, int port);

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace coachline
