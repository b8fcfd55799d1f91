/*
 * Checks what surrounds the driving scene: changes of scene, the translation table and the storage
 * permission gate. The localizer tests hand Parse small tables and read the result back through
 * ChangeLanguage, while one test reads the real asset to see that it keeps to the same shape. The
 * gate test puts a fake answer behind the device's permission request and follows the clicks to a
 * restart.
 */
#include <gmock/gmock.h>

#include "content/scenes/shell_scenes.h"
#include "core/localization.h"
#include "core/save_keys.h"
#include "core/scene_flow.h"
#include "core/start_up_gates.h"
#include "engine/base/assets.h"
#include "engine/base/format.h"
#include "engine/device/device.h"
#include "engine/scene/scenes.h"
#include "support/game_test.h"

namespace coachline {
namespace {

using Shell = GameTest;
using Languages = ZorvLocalizeBase::Languages;

TEST_F(Shell, TheLoadingSceneGoesOnWhenTimeWasStopped) {
  Scenes::Register("Elsewhere", [] {});
  Time::SetScale(0);
  SceneLoaderManager::GoTo("Elsewhere");
  EXPECT_TRUE(RunUntil([] { return Scenes::Current() == "Elsewhere"; }, 1));
}

TEST_F(Shell, EveryTranslationIsWholeAndNumberedByItsLine) {
  std::vector<std::string> lines = Split(ReadAsset("KVTLOC.txt"), '\n');
  ASSERT_EQ(lines.back(), "");
  lines.pop_back();
  for (std::size_t number = 0; number < lines.size(); ++number) {
    const std::vector<std::string> fields = Split(lines[number], ',');
    ASSERT_EQ(fields.size(), ZorvLocalizeBase::kFieldsPerRecord) << lines[number];
    ASSERT_EQ(fields[1], std::to_string(number)) << lines[number];
    // The one empty field allowed is, in the tables below, the one before the leading comma; a
    // second would be a text left out.
    EXPECT_EQ(std::ranges::count(fields, ""), 1) << lines[number];
  }
}

TEST_F(Shell, AnUnknownRecordGivesTheLastTextFound) {
  ZorvLocalizeBase localizer;
  localizer.Parse(",0,a,b,c,d,e,f,g,h,evet\n,7,a,b,c,d,e,f,g,h,i\n", Languages::TUR);
  EXPECT_EQ(localizer.ChangeLanguage(0), "evet");
  EXPECT_EQ(localizer.ChangeLanguage(1), "evet");
  // The second row stands at place 1 but is numbered 7, so neither number may find its "i".
  EXPECT_EQ(localizer.ChangeLanguage(7), "evet");
}

TEST_F(Shell, ALineWithAFieldTooManyOrTooFewIsNamedAndSpoilsOnlyItself) {
  ZorvLocalizeBase localizer;
  localizer.Parse(
      ",0,yes,a,ja,b,c,d,e,f,g\n"
      ",1,tram,a,Stra,ssenbahn,b,c,d,e,f,g\n"
      ",2,bus,a,Bus,b,c,d,e,f\n"
      ",3,stop,a,Halt,b,c,d,e,f,g\n",
      Languages::GER, "broken.txt");
  EXPECT_THAT(TakeLoggedErrors(),
              testing::ElementsAre(testing::HasSubstr("broken.txt line 2 has 12 fields"),
                                   testing::HasSubstr("broken.txt line 3 has 10 fields")));
  EXPECT_EQ(localizer.ChangeLanguage(0), "ja");
  // A spoiled row falls back on its third field, not on "Stra" from the shifted German column nor
  // on the last text found, "ja".
  EXPECT_EQ(localizer.ChangeLanguage(1), "tram");
  EXPECT_EQ(localizer.ChangeLanguage(2), "bus");
  EXPECT_EQ(localizer.ChangeLanguage(3), "Halt");
}

TEST_F(Shell, RefusedStorageLocksTheGarageUntilItIsReallyGranted) {
  bool answer = false, restarted = false;
  TheDevice().storagePermission = false;
  TheDevice().askStoragePermission = [&] { return answer; };
  GameObject& buttons = GameObject::Create("buttons");
  Scenes::Register("Gated", [&] { BuildStartUpGates({buttons}, [&] { restarted = true; }); });
  // The gate's builder refers to this object, so it has to outlive the change of scene.
  KeepAcrossScenes(buttons);
  Scenes::Load("Gated");
  game.Tick();
  EXPECT_FALSE(buttons.Active());

  auto& ask = *FindObject("StartUpGates")->Get<AskPermissionButton>();
  ask.OnClick();
  answer = true;
  // The request now answers yes, but the device still reports no permission, so this counts as the
  // second refusal.
  ask.OnClick();
  EXPECT_EQ(keys::DeniedPermission.Get(), 2);
  EXPECT_TRUE(ask.permissionDeniedParent->Active());
  EXPECT_FALSE(restarted);
  TheDevice().storagePermission = true;
  ask.OnClick();
  EXPECT_TRUE(restarted);
}

}  // namespace
}  // namespace coachline
