#include "content/scenes/shell_scenes.h"

#include "content/screens/kit/ui.h"
#include "core/bot_names.h"
#include "core/debug_for_tester.h"
#include "core/loading_tip.h"
#include "core/loading_video_anim.h"
#include "core/localization.h"
#include "core/notice_board.h"
#include "core/quit_game_button.h"
#include "core/save_upkeep.h"
#include "core/scene_flow.h"
#include "core/start_up_gates.h"
#include "core/take_screenshot.h"
#include "engine/audio/audio_source.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "services/game_analytics.h"

namespace coachline {
namespace {

constexpr int kNoticeLayer = theme::kCurtainLayer + 100;
constexpr int kLoadingRecord = 0;  // of the translations

GameObject& Lasting(std::string name) {
  GameObject& object = GameObject::Create(std::move(name));
  KeepAcrossScenes(object);
  return object;
}

// Made on first use, so that a game which starts in any scene has its language.
const ZorvLocalizeBase& Localizer() {
  if (!ZorvLocalizeBase::Instance) {
    auto& localizer = Lasting("Localization").Add<ZorvLocalizeBase>();
    // A scene that is being built wakes later, but its labels need their texts now.
    if (!ZorvLocalizeBase::Instance) localizer.Awake();
  }
  return *ZorvLocalizeBase::Instance;
}

void BuildBoot() {
  Localizer();
  GameObject& shell = Lasting("Shell");
  shell.Add<DataMaster>();
  shell.Add<NamesToList>();
  shell.Add<TakeScreenshot>();
  auto& notices = shell.Add<NoticeBoard>();
  const auto toast = Ui::Root(shell, kNoticeLayer)
                         .Box("notice", {720, 64}, theme::kDialog, theme::kRadius)
                         .Outline(theme::kAmber)
                         .Pin(edge::kTop, 0, -116)
                         .Fades()
                         .Hidden();
  notices.panel = toast;
  notices.label = toast.Value("noticeLabel", 680, theme::kBody).Size(680, 56);

  GameObject::Create("GameAnalytics").Add<GameAnalytics>();
  Ui::Root("Splash").Backdrop("backdrop", theme::kNight);
  GameObject::Create("FirstSceneLoader").Add<FirstSceneLoader>();
}

/// The painted coast under the game's name, as on the loading screen.
void AddCoastAndName(const Ui& ui) {
  const TexturePtr coast = Resources::Shared<Texture>(
      "Art/Loading", [] { return Texture::FromSvgAsset("art/loading.svg", 1280, 400); });
  ui.Picture("coast", coast, {1728, 540}).At(0, 90);
  ui.Value("title", 700, {72, Weight::Black}, "COACHLINE").Shadowed().At(0, 250);
}

void BuildLoadingScene() {
  const Ui ui = Ui::Root("SceneLoader");
  ui.Object().Add<SceneLoaderManager>();
  ui.Backdrop("backdrop", theme::kNight);
  AddCoastAndName(ui);

  const auto loading = ui.Text("LOADING", 220, theme::kHeading).At(0, -222);
  ui.Object().Add<ZorvLocalizer>().LocalizeString = {{kLoadingRecord, loading}};
  auto& indicator = ui.Object().Add<LoadingVideoAnim>();
  for (int i = 0; i < 3; ++i) {
    const auto slot = ui.Box("slot", {40, 10}, theme::kRaised, 5).At((i - 1) * 52.f, -258);
    indicator.passiveBlocks[i] = slot.Box("glow", {48, 18}, theme::kAmber.WithAlpha(0.25f), 9);
    indicator.activeBlocks[i] = slot.Box("block", {40, 10}, theme::kAmber, 5);
  }
  ui.Object().Add<RandomTextLoaderTip>().label =
      ui.Value("tipLabel", 880, theme::kBody).Tint(theme::kMuted).At(0, -308);
}

}  // namespace

void BuildStartUpGates(RefList<GameObject> lockedOut, std::function<void()> onGranted) {
  const Ui ui = Ui::Root("StartUpGates", theme::kHintLayer + theme::kDialogLayer);
  auto& policy = ui.Object().Add<PolicyAccept>();
  const auto prompt = ui.Dialog("policyPanel", "WELCOME", "directions_bus");
  prompt.Tint(theme::kNight);  // the tutorial's first dialog is open behind it
  // A new player's first sight of the game: its coast and name behind the question.
  const auto scenery = Ui(prompt.Object()).Group("scenery").At(0, 60);
  scenery.Object().SetSiblingIndex(0);
  AddCoastAndName(scenery);
  prompt.pivot.At(0, -190);  // under the painted bus
  policy.policyPanel = prompt;
  prompt.Message("Please accept the privacy policy to play.");
  prompt.Secondary("OpenPolicy", "PRIVACY POLICY", [&policy] { policy.OpenPolicy(); }).Keys({});
  prompt
      .Primary("AcceptButton", "ACCEPT",
               [&policy, hide = prompt.Hide()] {
                 policy.AcceptButton();
                 hide();
               })
      .Keys({Key::Enter});

  auto& check = ui.Object().Add<CheckPermission>();
  auto& ask = ui.Object().Add<AskPermissionButton>();
  auto& quit = ui.Object().Add<QuitGameButton>();
  const auto gate = ui.Dialog("PermissionRequiredParent", "STORAGE", "folder");
  check.PermissionRequiredParent = ask.permissionRequiredWindowParent = gate;
  check.lockedOut = std::move(lockedOut);
  ask.permissionAskParent =
      gate.Message("The game needs to read its data.").Named("permissionAskParent");
  ask.permissionDeniedParent =
      gate.Message("The game cannot start without it.").Named("permissionDeniedParent").Hidden();
  ask.onGranted = [hide = gate.Hide(), onGranted = std::move(onGranted)] {
    hide();
    onGranted();
  };
  gate.Secondary("QuitGameButton", "QUIT", [&quit] { quit.OnClick(); });
  gate.Primary("AskPermissionButton", "ALLOW", [&ask] { ask.OnClick(); });
}

void BuildTesterPanel() {
  if (const Ref<GameObject> built = FindObject("Tester"))
    return built->Find("testerPanel")->SetActive(true);
  const auto panel =
      Ui::Root("Tester", theme::kCurtainLayer).Dialog("testerPanel", "TESTER", "build");
  for (const std::string kind : {"Race", "Drag", "Drift"}) {
    const auto row = panel.Row();
    auto& stepper = row.Object().Add<DebugForTester>();
    stepper.kind = kind;
    row.IconButton(kind + "ContLeft", "add", [&stepper] { stepper.ContLeft(); });
    stepper.label = row.Value(kind, 240, theme::kStrong, kind);
    row.IconButton(kind + "ContRight", "remove", [&stepper] { stepper.ContRight(); });
  }
  panel.Secondary("CloseTester", "OK", panel.Hide());
  panel.Object().SetActive(true);
}

void RegisterShellScenes() {
  Scenes::Register("Boot", BuildBoot);
  Scenes::Register("SceneLoader", BuildLoadingScene);
  Resources::RegisterTemplate("Misc/TestObject", [](GameObject&) {});
  KitHooks::clickSound = [] { PlaySound("Audios/GeneralClick"); };
  KitHooks::translate = [](Label& label) { label.text = Localizer().Translate(label.text); };
}

}  // namespace coachline
