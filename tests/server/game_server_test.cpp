/*
 * Puts a test server through tables of bad requests and checks that each is answered with the
 * expected status and a JSON body whose "error" is not empty. The first test goes through Ask,
 * which takes a method, path and body; the second writes raw bytes through RawSocket, so that the
 * HTTP itself can be broken. Each ends with a request that must still be served.
 */
#include "engine/base/json.h"
#include "server_test.h"

namespace coachline {
namespace {

class GameServerTest : public ServerTest {};

TEST_F(GameServerTest, ABadRequestIsRefusedWithAReason) {
  // Fields of the wrong form get 400; a well-formed name without a valid secret gets 401, as
  // {"identifier":"a"} does.
  const struct {
    std::string method, path, body;
    int status;
  } cases[] = {
      {"GET", "/nowhere", "", 404},
      {"GET", "/l/unknown", "", 404},
      {"GET", "/api/Users/x'%20OR%201", "", 400},
      {"POST", "/api/Users/a", "not json", 400},
      {"POST", "/api/Users/a", R"({"ReferrerID0":"b"})", 400},
      {"POST", "/api/Users/a", R"({"identifier":"../b"})", 400},
      {"POST", "/api/Users/a", R"({"identifier":"b","secret":"","code":"c"})", 401},
      {"POST", "/api/links", R"({"identifier":5})", 400},
      {"POST", "/api/links", R"({"identifier":"a"})", 401},
      {"POST", "/api/installations", "[]", 400},
      {"POST", "/api/installations", R"({"identifier":"a b"})", 400},
      {"POST", "/api/links", std::string(20000, ' '), 413},
  };
  for (const auto& [method, path, body, status] : cases) {
    const HttpResponse answer = Ask(method, path, body);
    EXPECT_EQ(answer.status, status) << path << " " << body.substr(0, 40);
    EXPECT_FALSE(JsonNode::Parse(answer.body, path)["error"].Text().empty());
  }
  // The refused posts to user a must have left nothing in its record.
  EXPECT_EQ(Ask("GET", "/api/Users/a").body, "{}");
}

TEST_F(GameServerTest, MalformedHttpIsRefusedWithAReason) {
  using namespace std::string_literals;
  const std::string head = "Host: here\r\n";
  // The s suffix on the binary case keeps its zero byte; made from a plain char pointer, the
  // string would end there.
  const struct {
    std::string request;
    int status;
  } cases[] = {
      {"GARBAGE\r\n\r\n", 400},
      {"\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03\r\n\r\n"s, 400},
      {"GET /api/json/utc/now HTTP/9.9\r\n\r\n", 400},
      {"GET api/json/utc/now HTTP/1.1\r\n\r\n", 400},
      {"GET /api/json/utc/now HTTP/1.1\r\n folded: header\r\n\r\n", 400},
      {"GET /api/json/utc/now HTTP/1.1\r\nno colon\r\n\r\n", 400},
      {"GET /" + std::string(3000, 'a') + " HTTP/1.1\r\n\r\n", 414},
      {"GET / HTTP/1.1\r\nX-Filler: " + std::string(10000, 'a') + "\r\n\r\n", 431},
      {"DELETE /api/json/utc/now HTTP/1.1\r\nContent-Length: 0\r\n\r\n", 405},
      {"POST /api/links HTTP/1.1\r\n\r\n", 411},
      {"POST /api/links HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 411},
      {"POST /api/links HTTP/1.1\r\nContent-Encoding: gzip\r\nContent-Length: 2\r\n\r\n{}", 411},
      {"POST /api/links HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 400},
      {"POST /api/links HTTP/1.1\r\nContent-Length: 99999999999999999999\r\n\r\n", 400},
      {"POST /api/links HTTP/1.1\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\n{}", 400},
      {"POST /api/links HTTP/1.1\r\nContent-Length: 1000000\r\n\r\n", 413},
      {"GET /api/json/utc/now HTTP/1.1\r\nHost: here\r\n", 408},
      {"POST /api/links HTTP/1.1\r\nContent-Length: 10\r\n\r\n{", 408},
  };
  for (const auto& [request, status] : cases) {
    // Exchange never closes its sending side, so in the 408 cases the server itself must give up
    // waiting, and sooner than ReadToEnd does.
    const std::string answer = RawSocket::Exchange(server.Address(), request);
    EXPECT_TRUE(answer.starts_with(fmt::format("HTTP/1.1 {} ", status)))
        << request.substr(0, 60) << " got " << answer.substr(0, 40);
    const size_t body = answer.find("\r\n\r\n");
    EXPECT_FALSE(JsonNode::Parse(answer.substr(body + 4), "answer")["error"].Text().empty());
  }
  // A request that comes in pieces, with more than it declares behind it, is still served.
  RawSocket pieces(server.Address());
  // The cuts fall inside the path and between a \r and its \n, so the server must join the pieces
  // before it parses them.
  for (const char* piece :
       {"GET /api/json/ut", "c/now HTTP/1.1\r", "\nHost: here\r\n", "\r\nextra"})
    pieces.Send(piece);
  EXPECT_TRUE(pieces.ReadToEnd().starts_with("HTTP/1.1 200"));
}

}  // namespace
}  // namespace coachline
