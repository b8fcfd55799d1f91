#pragma once

#include <string>

namespace coachline {

struct HttpRequest {
  std::string method = "GET";  ///< Or "POST".
  std::string url;
  std::string body;  ///< JSON.
};

struct HttpResponse {
  bool Succeeded() const { return status >= 200 && status < 300; }

  int status = 0;  ///< 0 when there was no answer; `body` then says why.
  std::string body;
};

}  // namespace coachline
