#pragma once

#include <functional>
#include <memory>

#include "engine/net/http.h"

namespace coachline {

/// Sends requests one after another on a thread of its own, so that no caller waits for the
/// network.
class HttpClient {
 public:
  using Reply = std::function<void(const HttpResponse&)>;

  HttpClient();
  /// Gives up whatever is outstanding.
  ~HttpClient();

  void Send(HttpRequest request, Reply reply);
  /// Calls the replies of the answered requests, in the order they were sent. With `waitForAll` it
  /// first lets every outstanding one finish.
  void DeliverReplies(bool waitForAll);

 private:
  struct State;
  std::unique_ptr<State> state;
};

/// Text made safe for a URL's query.
std::string UrlEncoded(const std::string& text);

}  // namespace coachline
