// Who may write whose referral record: forged, repeated and wholesale writes.

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/net/identifier.h"
#include "server/referral_store.h"
#include "server_test.h"

namespace coachline {
namespace {

using Json = nlohmann::json;

// Plays several installations against one server, with a new connection for each Post. Register
// yields a name and secret, LinkOf trades them for a link code, and Join presents a joiner's name
// and secret with that code to the inviter's record, which FriendsOf reads back. The from address
// matters because the server limits registrations and joins per address.
class Referrals : public ServerTest {
 protected:
  struct Reply {
    int status = 0;
    Json body;
  };

  /// A POST from one of the loopback addresses.
  Reply Post(const std::string& path, const Json& body, const std::string& from = "127.0.0.1") {
    // Dumped once, so that Content-Length counts the very bytes that are sent.
    const std::string text = body.dump();
    const std::string answer = RawSocket::Exchange(
        server.Address(),
        fmt::format("POST {} HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", path, text.size(), text),
        from);
    const size_t space = answer.find(' ');
    // An empty answer becomes status 0, which matches no expected status.
    if (space == std::string::npos) return {};
    // In "HTTP/1.1 200 OK" the first space is at 8, so the status is the three characters from 9.
    // A body that is not JSON is marked as discarded instead of throwing.
    return {std::stoi(answer.substr(space + 1, 3)),
            Json::parse(answer.substr(answer.find("\r\n\r\n") + 4), nullptr, false)};
  }
  // A taken name is not refused but replaced, so callers must use the returned identifier, not the
  // wanted one.
  ReferralStore::Installation Register(const std::string& wanted = "",
                                       const std::string& from = "127.0.0.1") {
    const Reply reply = Post("/api/installations", {{"identifier", wanted}}, from);
    EXPECT_EQ(reply.status, 200) << reply.body;
    return {reply.body.value("identifier", ""), reply.body.value("secret", "")};
  }
  std::string LinkOf(const ReferralStore::Installation& inviter) {
    return Post("/api/links", {{"identifier", inviter.identifier}, {"secret", inviter.secret}})
        .body.value("code", "");
  }
  Reply Join(const std::string& inviter, const ReferralStore::Installation& joiner,
             const std::string& code, const std::string& from = "127.0.0.1") {
    return Post("/api/Users/" + inviter,
                {{"identifier", joiner.identifier}, {"secret", joiner.secret}, {"code", code}},
                from);
  }
  size_t FriendsOf(const std::string& inviter) {
    return Json::parse(Ask("GET", "/api/Users/" + inviter).body).size();
  }
};

// A name and secret that don't belong together give 401; a proven joiner with a link that isn't
// this inviter's, or with its own, gives 403.
TEST_F(Referrals, OnlyTheInstallationItNamesCanJoinAndOnlyThroughTheInvitersLink) {
  const auto a = Register("inviter-a"), b = Register("inviter-b");
  const auto joiner = Register("joiner"), other = Register("other");
  const std::string linkOfA = LinkOf(a), linkOfB = LinkOf(b);
  // With an empty code the "one's own link" case would be refused merely for having no link.
  ASSERT_FALSE(linkOfA.empty());
  const struct {
    const char* what;
    std::string inviter;
    ReferralStore::Installation joiner;
    std::string code;
    int status;
  } forgeries[] = {
      {"another's name with one's own secret",
       a.identifier,
       {other.identifier, joiner.secret},
       linkOfA,
       401},
      {"a name that no one was given", a.identifier, {"made-up", joiner.secret}, linkOfA, 401},
      {"no secret", a.identifier, {joiner.identifier, ""}, linkOfA, 401},
      {"a link that no one was given", a.identifier, joiner, "abcdefghj", 403},
      {"another inviter's link", a.identifier, joiner, linkOfB, 403},
      {"no link", a.identifier, joiner, "", 403},
      {"one's own link", a.identifier, a, linkOfA, 403},
  };
  for (const auto& [what, inviter, forged, code, status] : forgeries) {
    EXPECT_EQ(Join(inviter, forged, code).status, status) << what;
  }
  EXPECT_EQ(FriendsOf(a.identifier), 0u);

  EXPECT_EQ(Join(a.identifier, joiner, linkOfA).status, 200);
  EXPECT_EQ(Join(a.identifier, joiner, linkOfA).status, 200);  // again, which adds nothing
  EXPECT_EQ(Join(b.identifier, joiner, linkOfB).status, 409);  // once, whoever invites
  EXPECT_EQ(FriendsOf(a.identifier), 1u);
  EXPECT_EQ(FriendsOf(b.identifier), 0u);
}

TEST_F(Referrals, ANameIsGivenOnceAndItsSecretIsNotKept) {
  const auto first = Register("wanted");
  const auto second = Register("wanted");
  EXPECT_EQ(first.identifier, "wanted");
  EXPECT_NE(second.identifier, "wanted");
  // The replacement must be valid too, since names go unescaped into the request path.
  EXPECT_TRUE(IsIdentifier(second.identifier));
  EXPECT_NE(first.secret, second.secret);
  // A link stands for its own installation only.
  EXPECT_EQ(Post("/api/links", {{"identifier", "wanted"}, {"secret", second.secret}}).status, 401);

  std::ostringstream database;
  database << std::ifstream(folder.Path() + "/server.db", std::ios::binary).rdbuf();
  for (const auto& installation : {first, second}) {
    // Searches the raw file, so a secret stored in plain form is found whatever table holds it. An
    // empty secret would be found at 0 and fail as well.
    EXPECT_EQ(database.str().find(installation.secret), std::string::npos);
  }
}

TEST_F(Referrals, NoAddressOrInviterCanMakeUpACrowdOfFriends) {
  // One address registers its share of installations, and then no more; another still may.
  for (int i = 0; i < GameServer::kRegistrationsPerAddress; ++i) Register("", "127.0.8.1");
  EXPECT_EQ(Post("/api/installations", Json::object(), "127.0.8.1").status, 429);
  const auto inviter = Register("", "127.0.8.2");
  const std::string link = LinkOf(inviter);

  // One address records its share of friends, and then no more.
  std::vector<ReferralStore::Installation> friends;
  // Each friend registers from its own address, which spends no shared quota. The 120 must stay
  // above both kInvitationsPerAddress and kMostFriends, or the later steps run out of friends.
  for (int i = 0; i < 120; ++i) friends.push_back(Register("", fmt::format("127.0.9.{}", i)));
  int at = 0;
  for (; at < GameServer::kInvitationsPerAddress; ++at) {
    EXPECT_EQ(Join(inviter.identifier, friends[at], link, "127.0.8.3").status, 200);
  }
  // The index does not advance here: the same friend joins from its own address in the next loop,
  // so a 429 must not use up its one join.
  EXPECT_EQ(Join(inviter.identifier, friends[at], link, "127.0.8.3").status, 429);

  // From their own addresses they may, up to what one inviter may have.
  for (; at < static_cast<int>(friends.size()); ++at) {
    // Asked before the join, as the count afterwards would already include this friend.
    const bool full = FriendsOf(inviter.identifier) == ReferralStore::kMostFriends;
    const int status =
        Join(inviter.identifier, friends[at], link, fmt::format("127.0.9.{}", at)).status;
    EXPECT_EQ(status, full ? 409 : 200);
  }
  EXPECT_EQ(FriendsOf(inviter.identifier), ReferralStore::kMostFriends);
}

TEST_F(Referrals, FriendsWhoJoinAtTheSameMomentAreAllRecordedOnce) {
  const auto inviter = Register("a");
  const std::string link = LinkOf(inviter);
  std::vector<ReferralStore::Installation> friends;
  // These six and the inviter share the default address, so seven registrations must fit into
  // kRegistrationsPerAddress.
  for (int i = 0; i < 6; ++i) friends.push_back(Register());
  {
    // The threads are joined when this block ends, so the count below is read after every reply.
    std::vector<std::jthread> joining;
    for (int i = 0; i < 12; ++i) {
      joining.emplace_back(
          [&, i] { Join("a", friends[i / 2], link, fmt::format("127.0.10.{}", i + 1)); });
    }
  }
  // More than six would mean a friend recorded twice, fewer a lost write.
  EXPECT_EQ(FriendsOf("a"), 6u);
}

}  // namespace
}  // namespace coachline
