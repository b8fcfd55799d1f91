// The challenges' dashboards, and the pop-ups of stunts, pickups, cameras and ramps.

#include "content/screens/drive/hud.h"
#include "content/screens/drive/hud_parts.h"
#include "drive/bus_condition.h"
#include "drive/bus_recovery.h"
#include "drive/checkpoint_course.h"
#include "drive/free_roam_score.h"
#include "drive/hud_map.h"
#include "drive/passing_events.h"
#include "drive/pickups.h"
#include "drive/stunt_events.h"
#include "engine/ui/widget_tween.h"

namespace coachline {
namespace {
constexpr float kBoardWidth = 240;
constexpr theme::Type kShout{30, Weight::Black};
// Halfway between the cabin buttons and the shop and pause buttons on the narrowest screen, so
// that the dashboard never touches either.
constexpr float kBoardX = 14;

/// Makes something that stays for a while once shown, then fades and hides itself.
template <class T>
Built<T> Fleeting(const Built<T>& notice, float seconds, float fadeSeconds = 0.4f) {
  auto& fade = notice.Object().template Add<AlphaTween>();
  fade.from = 1;
  fade.to = 0;
  fade.delay = seconds;
  fade.duration = fadeSeconds;
  fade.onFinished = [&object = notice.Object()] { object.SetActive(false); };
  return notice.Hidden();
}

/// A panel that lets touches through to the road.
Built<Stack> Plate(const Ui& parent, std::string name) {
  const auto plate = parent.Column(2, std::move(name)).Tint(theme::kPanel).Round(theme::kRadius);
  plate->padding = {16, 10};
  return plate;
}

/// "3 / 8" after an icon. Returns the row.
Ref<GameObject> AddCount(const Ui& parent, const char* icon, Ref<Label>& count,
                         const char* countName, Ref<Label>& total, const char* totalName,
                         float width = 40) {
  const auto row = parent.Row(2);
  row.Icon(icon, 24, theme::kAmber);
  count = row.Value(countName, width, theme::kHeading, "0").Right();
  row.Value("slash", 18, theme::kHeading, "/").Tint(theme::kMuted);
  total = row.Value(totalName, width, theme::kHeading, "0").Left();
  return row;
}

/// Adds the pieces of one dashboard.
class BoardBuilder {
 public:
  BoardBuilder(const Ui& hud, ChallengeBoard& fields, const char* name, const char* title)
      : board(fields),
        root(hud.Group(name).Hidden()),
        plate(Plate(root.Corner(edge::kTop).Column().Pivot({0, 1}).At(kBoardX, -16), "dashboard")) {
    board.root = root;
    plate.Text(title, kBoardWidth, theme::kCaption);
  }

  BoardBuilder& Timer(const char* name) {
    const auto label = plate.Value(name, kBoardWidth, {36, Weight::Black});
    board.timer = label;
    board.timeParent = label;
    return *this;
  }
  BoardBuilder& Checkpoints(const char* count, const char* total) {
    board.checkpointParent =
        AddCount(plate, "flag", board.checkpoint, count, board.totalCheckpoints, total);
    return *this;
  }
  BoardBuilder& Laps() {
    board.lapParent =
        AddCount(plate, "loop", board.lap, "currentLapLabel", board.totalLaps, "totalLapLabel");
    return *this;
  }
  BoardBuilder& Points(const char* count, const char* total, const char* bar) {
    AddCount(plate, "star", board.points, count, board.requiredPoints, total, 84);
    board.progress = plate.Bar(bar, kBoardWidth);
    return *this;
  }
  /// Without a caption, the button says how many seconds it adds.
  void Boost(const char* name, const char* caption, Ui::Action buy) {
    const auto button = root.Tile(name, {150, 64}, std::move(buy)).Pin(edge::kRight, -93, 100);
    board.boostButton = button;
    if (caption) {
      button.Text(caption, 134, theme::kStrong).At(0, 14);
    } else {
      board.boostAmount = button.Value("boostAmount", 134).At(0, 14);
    }
    board.boostPrice =
        button.Price(Currency::Diamond, "boostPrice", 100, theme::kStrong).At(0, -14);
  }

 private:
  ChallengeBoard& board;
  Ui root;
  Ui plate;
};

void BuildDashboards(const Ui& hud, MenuController& menu) {
  auto& setup = menu.Topic<ChallengeSetup>();
  auto& course = menu.Topic<CheckpointCourse>();
  auto& stunts = menu.Topic<StuntEvents>();
  const auto extraTime = [&setup] { setup.ExtraTime(); };
  BoardBuilder(hud, course.timeTrial, "timeTrialDashboardParent", "TIME TRIAL")
      .Timer("timeTrialTimerLabel")
      .Checkpoints("completedCheckpointLabel", "totalCheckpointLabel")
      .Laps()
      .Boost("ExtraTime", nullptr, extraTime);
  BoardBuilder(hud, course.parkour, "parkourDashboardParent", "PARKOUR CHALLENGE")
      .Checkpoints("parkourCompleted", "parkourTotal")
      .Boost("NextParkourCheckpoint", "SKIP", [&course] { course.NextParkourCheckpoint(); });
  BoardBuilder(hud, stunts.streetShow, "streetShowDashboardParent", "SMASH-X")
      .Timer("streetShowTimerLabel")
      .Points("streetShowCurrentPointsLabel", "streetShowRequiredPointsLabel", "streetShowSlider")
      .Boost("ExtraTimeSmash", nullptr, extraTime);
  BoardBuilder(hud, stunts.drift, "driftExtremeDashboardParent", "DRIFT-X")
      .Timer("driftExtremeTimerLabel")
      .Checkpoints("driftCurrentCheckpointLabel", "driftTotalCheckpointsLabel")
      .Points("driftExtremeCurrentPointsLabel", "driftExtremeRequiredPointsLabel",
              "driftExtremeSlider")
      .Boost("DoubleDrift", "DOUBLE SCORE", [&stunts] { stunts.DoubleDrift(); });
  BoardBuilder(hud, stunts.drag, "dragDashboardParent", "DRAG-RACE")
      .Checkpoints("dragCurrentCheckpointLabel", "dragTotalCheckpointsLabel");

  const auto doubled = hud.Group("doubleDriftParent").Pin(edge::kRight, -93, 100).Hidden();
  stunts.doubleDriftParent = doubled;
  doubled.Value("doubleDriftLabel", 150, theme::kHuge, "x2")
      .Tint(theme::kAmber)
      .Shadowed()
      .At(0, 10)
      .Pulses();
  stunts.doubleDriftSliderDecrease =
      doubled.Bar("doubleDriftSlider", 130).At(0, -30).Object().Add<SliderDecreaseValueOverTime>();
  const auto smash = Plate(hud, "smashPointParent").At(0, 160).Pops().Hidden();
  stunts.smashPointParent = smash;
  stunts.smashPointLabel = smash.Value("smashPointLabel", 240, kShout);
  const auto banner = Fleeting(Plate(hud, "extraTimeParent").At(0, 60), 1.6f);
  setup.extraTimeParent = banner;
  banner.Object().Get<AlphaTween>()->onFinished = [&setup] { setup.DisableExtraTimeParent(); };
  setup.extraTimeLabel = banner.Value("extraTimeLabel", 460, theme::kHeading);
}

void BuildWaysBack(const Ui& hud, MenuController& menu) {
  auto& course = menu.Topic<CheckpointCourse>();
  auto& recovery = menu.Topic<BusRecovery>();
  // Under the camera button, in the map's corner, so that they follow the HUD's size.
  GameObject& corner = *menu.Topic<HudMap>().MinimapMiniParent->Parent();
  const auto add = [&corner](const char* name, const char* icon, Ui::Action action) -> GameObject& {
    return hud::IconButton(corner, name, icon, {-224, -152}, Vec2(56), std::move(action),
                           {Key::Backspace})
        .Owner();
  };
  course.restartCarButton = add("ResetCar", "refresh", [&recovery] { recovery.ResetCar(); });
  course.returnParkourButton = add("ReturnParkour", "undo", [&course] { course.ReturnParkour(); });
  course.returnParkourButton->Add<ScaleTween>().from = Vec3(1.4f);
  course.returnParkourButton->SetActive(false);
  const auto advisor =
      Plate(hud, "returnParkourAdvisorParent").Pin(edge::kTopRight, -420, -165).Hidden();
  advisor.Text("Back to the last checkpoint", 280);
  course.returnParkourAdvisorParent = advisor;
}

void BuildScorePopups(const Ui& hud, MenuController& menu) {
  auto& score = menu.Topic<FreeRoamScore>();
  const auto popup = hud.Group("scorePopupParent").At(0, 140).Pops().Hidden();
  const auto inner = Plate(popup, "scorePopupParentScale").Tint(theme::kDialog);
  inner->padding.y = 4;
  score.scorePopupParent = popup;
  score.scorePopupParentScale = inner;
  score.scoreTypeLabel = inner.Value("scoreTypeLabel", 250, theme::kHeading);
  score.scoreLabel = inner.Value("scoreLabel", 250, kShout);
  score.extraNosLabel = Fleeting(hud.Value("extraNosLabel", 130, theme::kHeading)
                                     .Tint(theme::kDiamond)
                                     .WithIcon("bolt")
                                     .Shadowed()
                                     .Pin(edge::kLeft, 190, -20),
                                 1.2f);
  const auto best = Fleeting(Plate(hud, "bestScoreParent").Pin(edge::kLeft, 190, 50), 2.5f);
  score.bestScoreParent = best;
  best.Text("BEST DRIFT!", 170, theme::kStrong).Tint(theme::kAmber);
  score.bestScoreLabel = best.Value("bestScoreLabel", 170, theme::kTitle);

  const auto notice = [&](const char* name, const char* text, const char* icon, Color color) {
    const auto plate = Fleeting(Plate(hud, name).At(0, 60).Pops(), 1.5f);
    plate.Text(text, 260, theme::kHeading).WithIcon(icon, color);
    return plate;
  };
  auto& pickups = menu.Topic<Pickups>();
  const auto cash = Fleeting(Plate(hud, "generalCashParent").At(0, 60).Pops(), 1);
  pickups.generalCashParent = cash;
  pickups.generalCashLabel = cash.Price(Currency::Cash, "generalCashLabel", 130, theme::kTitle);
  pickups.diamondCollectParent =
      notice("diamondCollectParent", "DIAMOND FOUND", "diamond", theme::kDiamond);
  pickups.mapCollectedParent =
      notice("mapCollectedParent", "MAP PIECE FOUND", "map", theme::kAmber);
  auto& condition = menu.Topic<BusCondition>();
  condition.tireCollectedEffect = notice("tireCollectedEffect", "NEW TYRES", "album", theme::kCash);
  condition.repairedEffect = notice("repairedEffect", "REPAIRED", "build", theme::kCash);
  condition.doubleScoreEffect = notice("doubleScoreEffect", "DOUBLE SCORE", "star", theme::kAmber);
  menu.Topic<PassingEvents>().jumpXFailedParent =
      notice("jumpXFailedParent", "TOO SHORT", "flight_land", theme::kDanger);
}

void BuildPassingPanels(const Ui& hud, const Ui& screen, MenuController& menu) {
  auto& passing = menu.Topic<PassingEvents>();
  // A plate over the ramp's own sign, which would show through bare lettering, and high enough
  // to clear a ramp jump's larger score.
  const auto jump = Plate(hud, "jumpXStartedParent").At(0, 243).Pops().Hidden();
  passing.jumpXStartedParent = jump;
  jump.Value("jumpXName", 330, {48, Weight::Black}, "JUMP-X")
      .Tint(theme::kAmber)
      .WithIcon("flight_takeoff", theme::kAmber);

  // Low enough to clear the camera's own sign, which passes overhead as the plate shows.
  const auto slow = Fleeting(Plate(hud, "tooSlowParent").At(0, 112).Pops(), 2.5f);
  passing.tooSlowParent = slow;
  slow.Text("TOO SLOW", 230, theme::kHeading).Tint(theme::kDanger);
  AddCount(slow, "photo_camera", passing.tooSlowCapturedSpeedLabel, "tooSlowCapturedSpeedLabel",
           passing.tooSlowRequiredSpeedLabel, "tooSlowRequiredSpeedLabel", 56);

  const auto captured =
      screen.Sheet("speedCapturedParent", 4).Pin(edge::kBottomRight, -200, 170).Fades().Hidden();
  passing.speedCapturedParent = captured;
  captured.Text("SPEED CAMERA", 280, theme::kHeading).WithIcon("photo_camera", theme::kAmber);
  passing.speedCapturedSpeedLabel = captured.Value("speedCapturedSpeedLabel", 280, theme::kHuge);
  passing.speedCamCapturedCashLabel = captured.Price(Currency::Cash, "speedCamCapturedCashLabel");
  captured
      .Primary(
          "DisableCapturedSpeed", "CONTINUE", [&passing] { passing.DisableCapturedSpeed(); },
          "play_arrow")
      .Width(280)
      .Keys({Key::Enter, Key::Escape});
  passing.flash =
      Fleeting(screen.Box("flash", Vec2(0), kWhite.WithAlpha(0.7f)).FullScreen(), 0, 0.3f);
}

}  // namespace

void BuildChallengeScreens(GameObject& hudRoot, GameObject& screen, MenuController& menu) {
  const Ui hud(hudRoot);
  BuildDashboards(hud, menu);
  BuildWaysBack(hud, menu);
  BuildScorePopups(hud, menu);
  BuildPassingPanels(hud, Ui(screen), menu);
}

}  // namespace coachline
