#include <filesystem>
#include <fstream>

#include "engine/storage/profile.h"
#include "engine/ui/label.h"
#include "garage/garage_test.h"
#include "services/deep_link.h"
#include "services/server_link.h"

namespace coachline {
namespace {

using Credentials = GarageTest;

std::string Read(const std::string& name) {
  std::string text;
  std::ifstream(Profile::Current().File(name)) >> text;
  return text;
}

TEST_F(Credentials, AGameThatTheServerNoLongerKnowsAsksAgainAndGetsItsLink) {
  RunFor(1);
  const std::string name = Read("device-id"), secret = DeviceSecret();
  ASSERT_FALSE(secret.empty());
  const auto rights =
      std::filesystem::status(Profile::Current().File("device-secret")).permissions();
  EXPECT_EQ(rights & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
            std::filesystem::perms::none);

  // A secret that the server never gave, as after a move to another server.
  std::ofstream(Profile::Current().File("device-secret")) << std::string(64, 'a') << '\n';
  DeepLinkRef::Instance->OnBtn_CreateDeepLink();
  RunFor(1);
  EXPECT_TRUE(DeviceSecret().empty());
  EXPECT_EQ(DeepLinkRef::Instance->inputShortLink->text.find("/l/"), std::string::npos);

  DeepLinkRef::Instance->OnBtn_CreateDeepLink();
  RunFor(1);
  EXPECT_FALSE(DeviceSecret().empty());
  EXPECT_NE(DeviceSecret(), secret);
  // Its name was taken by its old self, so the server gave it another.
  EXPECT_NE(Read("device-id"), name);
  EXPECT_NE(DeepLinkRef::Instance->inputShortLink->text.find("/l/"), std::string::npos);
}

}  // namespace
}  // namespace coachline
