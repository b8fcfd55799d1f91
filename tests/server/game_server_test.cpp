#include "server/game_server.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/base/json.h"
#include "engine/net/http_client.h"
#include "engine/storage/profile.h"

namespace coachline {
namespace {

class GameServerTest : public testing::Test {
 protected:
  HttpResponse Ask(const std::string& method, const std::string& path,
                   const std::string& body = "") {
    HttpClient client;
    HttpResponse answer;
    client.Send({method, "http://" + server.Address() + path, body},
                [&](const HttpResponse& response) { answer = response; });
    client.DeliverReplies(true);
    return answer;
  }

  TemporaryFolder folder;
  GameServer server{"127.0.0.1", 0, folder.Path()};
};

TEST_F(GameServerTest, ABadRequestIsRefusedWithAReason) {
  const struct {
    std::string method, path, body;
    int status;
  } cases[] = {
      {"GET", "/nowhere", "", 404},
      {"GET", "/l/unknown", "", 404},
      {"GET", "/api/Users/x'%20OR%201", "", 400},
      {"POST", "/api/Users/a", "not json", 400},
      {"POST", "/api/Users/a", R"({"ReferrerID1":"b"})", 400},
      {"POST", "/api/Users/a", R"({"ReferrerID0":"../b"})", 400},
      {"POST", "/api/links", R"({"identifier":5})", 400},
      {"POST", "/api/links", std::string(20000, ' '), 413},
  };
  for (const auto& [method, path, body, status] : cases) {
    const HttpResponse answer = Ask(method, path, body);
    EXPECT_EQ(answer.status, status) << path << " " << body.substr(0, 40);
    EXPECT_FALSE(JsonNode::Parse(answer.body, path)["error"].Text().empty());
  }
  EXPECT_EQ(Ask("GET", "/api/Users/a").body, "{}");
}

TEST_F(GameServerTest, FriendsWhoJoinAtTheSameMomentAreAllRecordedOnce) {
  EXPECT_TRUE(Ask("GET", "/api/json/utc/now").Succeeded());
  {
    std::vector<std::jthread> friends;
    for (int i = 0; i < 12; ++i) {
      friends.emplace_back([this, i] {
        Ask("POST", "/api/Users/a", R"({"ReferrerID0":"f)" + std::to_string(i / 2) + R"("})");
      });
    }
  }
  EXPECT_EQ(JsonNode::Parse(Ask("GET", "/api/Users/a").body, "reply").Fields().size(), 6u);
}

}  // namespace
}  // namespace coachline
