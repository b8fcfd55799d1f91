/*
 * Puts a local HTTP server in the place of the game's own and watches what the daily reward makes
 * of its answers. `VisitWith` routes every GET and POST to one handler, points the game at the
 * server and visits the garage again, which sends a new request. The handler runs off the test's
 * thread, so the game can tick while an answer is held back.
 */
#include <atomic>
#include <future>

#include "core/save_keys.h"
#include "engine/net/http_server.h"
#include "engine/scene/scenes.h"
#include "garage/garage_test.h"
#include "services/daily_rewards.h"
#include "services/server_link.h"

namespace coachline {
namespace {

/// The garage of a player with a reward due, whose server gives every request the same answer.
class BadServerTest : public GarageTest {
 protected:
  void VisitWith(const HttpServer::Handler& handler) {
    RunFor(1);
    server.Get("(.*)", handler);
    server.Post("(.*)", handler);
    // The port is known only once `Listen` has picked a free one, so the address is set from its
    // result.
    GetSystem<ServerLink>().address = fmt::format("127.0.0.1:{}", server.Listen("127.0.0.1", 0));
    keys::DayReward(0).Set(0);
    Revisit();
  }

  HttpServer server{1000};
};

TEST_F(BadServerTest, NonsenseOffersNothingAndPaysNothing) {
  static const char* const kAnswers[] = {"<html>",
                                         "",
                                         "[1]",
                                         "null",
                                         R"({"currentDateTime":5})",
                                         R"({"currentDateTime":"soon","ReferrerID0":{}})"};
  // Atomic because the server's side reads it while the test changes it, and static so that the
  // handler needs no capture.
  static std::atomic<const char*> answer = "{";
  VisitWith([](auto&, auto&) { return HttpResponse{200, answer.load()}; });
  for (const char* nonsense : kAnswers) {
    SCOPED_TRACE(nonsense);
    answer = nonsense;
    Revisit();
    RunFor(1);
    EXPECT_FALSE(DailyRewards::Instance->canTakeReward);
    EXPECT_EQ(keys::Cash.Get(), 30000);
  }
}

TEST_F(BadServerTest, TheGameRunsOnWhileTheServerIsSlowAndTakesItsLateAnswer) {
  std::promise<void> release;
  GetSystem<ServerLink>().builtIn = false;
  // A shared future, since the handler must be copyable and more than one request may wait on it.
  VisitWith([released = release.get_future().share()](auto&, auto&) {
    released.wait();
    return HttpResponse{200, R"({"currentDateTime":"2030-01-01T13:00:00Z"})"};
  });
  Revisit();  // the first visit's answer now has no one to go to
  RunFor(1);
  EXPECT_FALSE(DailyRewards::Instance->canTakeReward);
  release.set_value();
  GetSystem<ServerLink>().builtIn = true;
  RunFor(1);
  EXPECT_TRUE(DailyRewards::Instance->canTakeReward);
}

}  // namespace
}  // namespace coachline
