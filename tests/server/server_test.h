#pragma once

#include <gtest/gtest.h>

#include "engine/net/http_client.h"
#include "engine/storage/profile.h"
#include "raw_socket.h"
#include "server/game_server.h"

namespace coachline {

/// A game server of its own on a free port, with its data in a temporary folder.
class ServerTest : public testing::Test {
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

}  // namespace coachline
