/*
 * Lays a route from road point to road point, draws it and follows the bus along it. Starting or
 * restarting sets the markers and the first point; Update then advances the search, and once the
 * target is found the line is drawn. From there the snapper's reports drive the work: a point on
 * the route trims or restores the line, while a run of points off it raises the wrong-way flag,
 * which halts the search until a delay has passed and the route is laid anew. The route's map and
 * its two lists share one numbering and must change together.
 */
#include "traffic/guidance/path_finder.h"

#include "core/the_manager.h"
#include "drive/world_notices.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "traffic/guidance/exit_probe.h"
#include "traffic/guidance/guidance_line.h"
#include "traffic/guidance/snap_closest_point.h"
#include "traffic/traffic_layers.h"

namespace coachline {
namespace {

// Limits each leg of the search, so a long route is spread over several frames.
constexpr int kStepsPerFrame = 10;
constexpr float kDeadEndSeconds = 9;

bool IsSnapped(const GameObject& marker) { return marker.Get<SnapClosestPoint>()->IsSnapped(); }

/// A step stays on its own kind of lane, unless it starts off the lanes.
LayerMask StepLayers(int layer) {
  const LayerMask lanes = MaskOf(kNavIncomingLayer, kNavOutgoingLayer, kNavWalkableLayer);
  return (lanes & MaskOf(layer) ? MaskOf(layer) : lanes) | MaskOf(kNavIntersectionLayer);
}

}  // namespace

SnapClosestPoint& PathFinder::PlayerSnapper() const {
  return *playerSnapObj->Get<SnapClosestPoint>();
}

void PathFinder::Start() {
  Invoke(1, [this] { Instantiate(PlayerFollower, TheManager::carObject->Position()); });
}

// Adds to whatever route and progress exist, so an earlier navigation must be stopped first. The
// search may begin at the player's marker itself, as the snapper is shown only afterwards.
void PathFinder::StartNavigate(const GameObject& target, Ref<GameObject> targetFirst) {
  targetObj->SetPosition(target.Position());
  _isFirstTargetExist = static_cast<bool>(targetFirst);
  if (targetFirst) {
    firstTarget->SetPosition(targetFirst->Position());
    firstTarget->SetActive(true);
  }
  BeginSearch({});
  targetObj->SetActive(true);
  playerSnapObj->SetActive(true);
}

void PathFinder::RestartNavigation(const GameObject& target, Ref<GameObject> targetFirst,
                                   Ref<GameObject> current) {
  // Hiding and showing a marker makes its snapper search anew.
  targetObj->SetActive(false);
  targetObj->SetPosition(target.Position());
  firstTarget->SetActive(false);
  _isFirstTargetExist = static_cast<bool>(targetFirst);
  if (targetFirst) {
    firstTarget->SetPosition(targetFirst->Position());
    firstTarget->SetActive(true);
  }
  RestartNavigation(current);
}

void PathFinder::RestartNavigation(Ref<GameObject> current) {
  // Clearing resets the found and dead-end flags too; with an old found flag the search would not
  // run again.
  ClearRoute();
  targetObj->SetActive(true);
  playerSnapObj->SetActive(true);
  BeginSearch(current);
}

void PathFinder::StopNavigate() {
  ClearRoute();
  for (const Ref<GameObject>& marker : {firstTarget, targetObj, playerSnapObj}) {
    marker->SetActive(false);
  }
  _currentPoint = playerSnapObj;
  _isNavigationStarted = false;
  _isFirstTargetExist = false;
}

void PathFinder::ClearRoute() {
  // The map holds indices into both lists, so clearing one without the others would leave them
  // pointing at the wrong points.
  traveledPoints.clear();
  _traveledTransforms.clear();
  _lrTransforms.clear();
  _lr->Clear();
  _isNavigationRendered = false;
  toFirstTarget = toTarget = {};
  _lastUpdatedIndex = 0;
}

void PathFinder::BeginSearch(Ref<GameObject> current) {
  const SnapClosestPoint& snapper = PlayerSnapper();
  // The marker is the last resort and need not be a road point; TakeNextPoint then turns to the
  // snapper for one.
  _currentPoint = current ? current : snapper.IsSnapped() ? snapper.CurrentSnap() : playerSnapObj;
  _isNavigationCalculating = true;
  _isNavigationStarted = true;
  OpenUINavigationCalculating();
}

void PathFinder::Update() {
  if (!_isNavigationStarted) return;
  if (_isPlayerOnWrongWay) CheckPlayerWay();
  Search();
  // A dead end is not final, since locked roads and snappers can change. The search keeps trying
  // one step a frame, and after 9 s the route is started afresh.
  if (!_isNavigationRendered && toTarget.deadEnd && !ForceToTarget) {
    _noTargetFoundTimer += Time::Delta();
    if (_noTargetFoundTimer > kDeadEndSeconds) {
      _noTargetFoundTimer = 0;
      RestartNavigation();
    }
  }
  if (toTarget.found && !_isNavigationRendered) {
    _noTargetFoundTimer = 0;
    // The target can be found without a single step if the start is already close to it, which
    // leaves nothing to draw.
    if (_lrTransforms.empty()) return;
    DrawLine();
    _isNavigationRendered = true;
    _isNavigationCalculating = false;
    OpenUINavigationCalculating();
  }
}

// With a first target there are two legs, and the second goes on from the point where the first
// arrived. If the first leg arrives on its fourth step, the second can still take ten in the same
// frame.
void PathFinder::Search() {
  const bool viaFirst = IsInEventTriggerArea && _isFirstTargetExist;
  if (viaFirst && !_isPlayerOnWrongWay && IsSnapped(*firstTarget)) {
    for (int i = 0; i < kStepsPerFrame && !toFirstTarget.found; ++i)
      Ray(*firstTarget, toFirstTarget);
  }
  const bool direct = !viaFirst && !_isPlayerOnWrongWay && !toTarget.found && IsSnapped(*targetObj);
  if (!direct && !(IsInEventTriggerArea && toFirstTarget.found)) return;
  for (int i = 0; i < kStepsPerFrame; ++i) {
    Ray(*targetObj, toTarget);
    if (toTarget.found || toTarget.deadEnd) break;
  }
}

void PathFinder::Ray(const GameObject& currentTarget, Progress& progress) {
  // Arrival is tested before stepping, so a found leg leaves the current point in place for the
  // next one.
  if (Distance(_currentPoint->Position(), currentTarget.Position()) < kArrivalDistance) {
    progress.found = true;
    return;
  }
  const Ref<IntersectionPoint> intersection = _currentPoint->Get<IntersectionPoint>();
  if (!(intersection ? TakeBestExit(*intersection, currentTarget.Position()) : TakeNextPoint())) {
    progress.deadEnd = true;
  }
}

bool PathFinder::TakeBestExit(const IntersectionPoint& intersection, Vec3 currentTarget) {
  float nearest = FindNthPointDistance::kDeadEnd;
  RefList<GameObject> walk;
  for (const Ref<GameObject>& exit : intersection.GetPossiblePoints(targetObj->Position())) {
    FindNthPointDistance probe(*this);
    const float distance = probe.CalculateNthPointDistance(intersection.step, *exit, currentTarget);
    // Exits that end 120 m, 80 m and at a dead end yield the second. The strict comparison keeps
    // the earlier of equals and never accepts kDeadEnd, so an empty walk means that no exit leads
    // on.
    if (distance < nearest) {
      nearest = distance;
      walk = std::move(probe.traveledTransforms);
    }
  }
  if (walk.empty()) return false;
  AddTraveledPoints(walk);
  _currentPoint = walk.back();
  return true;
}

bool PathFinder::TakeNextPoint() {
  Ref<GameObject> reference = _currentPoint;
  const std::vector<GameObject*> nodes =
      RoadPointsAround(*reference, radius, StepLayers(reference->Layer()));
  if (nodes.empty()) return false;
  // The search can start from a marker that the container does not know; the point it snapped to
  // then stands in for it.
  if (container->GetPointIndex(*reference) < 0) reference = PlayerSnapper().CurrentSnap();
  if (!reference || container->GetPointIndex(*reference) < 0) {
    LogDebug("Something went wrong! Current index could not be found!!");
    return false;
  }
  CandidateChoice choice(*container, *reference, targetObj->Position());
  for (GameObject* node : nodes) {
    if (node->Layer() == kNavIntersectionLayer) {
      // An intersection in reach wins over the other points. It becomes the current point without
      // joining the route, so the next step chooses an exit and the line curves across the
      // junction.
      _currentPoint = node;
      return true;
    }
    if (!IsPointTraveled(*node)) choice.Judge(*node);
  }
  if (!choice.Best()) return false;
  if (Distance(reference->Position(), targetObj->Position()) > kArrivalDistance) {
    AddTraveledPoints({choice.Best()});
    _currentPoint = choice.Best();
  }
  return true;
}

void PathFinder::AddTraveledPoints(const RefList<GameObject>& points) {
  for (const Ref<GameObject>& point : points) {
    // A point met twice keeps its first index and is not listed again, so the map's size stays
    // equal to the length of both lists.
    if (!traveledPoints.emplace(point.Get(), static_cast<int>(traveledPoints.size())).second)
      continue;
    _traveledTransforms.push_back(point);
    _lrTransforms.push_back(point);
  }
}

void PathFinder::DrawLine() const {
  // The line keeps the point that the bus has just left, so that the curve across a junction stays
  // in sight until the bus is through it.
  const auto next = std::ranges::find_if(
      _lrTransforms, [](const auto& point) { return static_cast<bool>(point); });
  // With A and B of the route A, B, C, D passed, next is C and the line is drawn from B. If no
  // point has been passed there is nothing to step back to.
  const auto from = next - std::min<std::ptrdiff_t>(next - _lrTransforms.begin(), 1);
  RefList<GameObject> ahead(from, _lrTransforms.end());
  // The passed point is empty in this list, so it is taken from the full one, and before the erase
  // that would drop it.
  if (from != next) ahead.front() = _traveledTransforms[from - _lrTransforms.begin()];
  std::erase(ahead, Ref<GameObject>());
  _lr->ShowRoadPoints(ahead);
}

void PathFinder::UpdateTraveledPoints(const GameObject& point, Ref<GameObject> current,
                                      bool fromCity) {
  if (traveledPoints.empty()) return;
  if (const auto found = traveledPoints.find(&point); found != traveledPoints.end()) {
    const int order = found->second;
    if (fromCity) EndWrongWay();
    if (_lrTransforms[order]) {
      // Points that the snapper missed are passed as well: a first report of index 3 empties 0 to
      // 3.
      std::fill_n(_lrTransforms.begin(), order + 1, Ref<GameObject>());
    } else {
      // The bus has come back to a point it had passed. Going from index 5 to 3 restores 5, 4 and
      // 3.
      for (int i = _lastUpdatedIndex; i >= order; --i) _lrTransforms[i] = _traveledTransforms[i];
    }
    DrawLine();
    _lastUpdatedIndex = order;
    _wrongWayCounter = 0;
  } else if (!_isNavigationRendered || fromCity || ForceToTarget) {
    // While no route is drawn or guidance is forced, points off the route do not count as a wrong
    // way; only a dead end or a report from a city starts a new search.
    if (toTarget.deadEnd || fromCity) RestartNavigation(current);
  } else if (++_wrongWayCounter >= wrongWayMaxCounter) {
    _isPlayerOnWrongWay = true;
    _wrongWayCounter = 0;
    LogDebug(" NAV DEBUG : ON WRONG WAY {} Time : {}", _isPlayerOnWrongWay, _wrongWayTime);
  }
}

void PathFinder::CheckPlayerWay() {
  if (_wrongWayTime <= maxWrongWayTime) {
    _wrongWayTime += Time::Delta();
    return;
  }
  // Without this the flag would go on blocking Search, and the expired timer would restart the
  // route every frame.
  EndWrongWay();
  RestartNavigation();
}

void PathFinder::EndWrongWay() {
  _wrongWayTime = 0;
  _isPlayerOnWrongWay = false;
}

void PathFinder::OpenUINavigationCalculating() {
  LogDebug("NAV DEBUG : ON NAVIGATION CALCULATING {}", _isNavigationCalculating);
  if (!_isNavigationCalculating) return;
  const DateTime now = WallClock::Now();
  // The first calculation shows no notice. After that, one opened at second 0 keeps a restart at
  // second 5 quiet, and a restart at second 8 opens it again; by default it has closed at second
  // 3.
  if (ReCalculatinPanelCounter++ > 0 &&
      WrongwayPanelOpenTime.AddSeconds(WrongWayPanelDelayTime) <= now) {
    WrongwayPanelOpenTime = now;
    Drive<WorldNotices>().ReCalculatinNavigation->SetActive(true);
    Invoke(static_cast<float>(CloseRecalculatingPanelTime),
           [] { Drive<WorldNotices>().CloseRecalculatingPanel(); });
  }
}

}  // namespace coachline
