/*
 * Builds the scene objects that guide the player: chains of road points, the path finder with its
 * snappers and lines, and trigger volumes at yards and campuses. `BuildGuidance` lays the points
 * first, since the fuel stations and the station triggers refer to points in the finished chains.
 * Chains are looked up by `Way::Index`, so they must be stored in that order. The snappers and the
 * station triggers are created inactive and wait for other code to switch them on.
 */
#include "content/traffic/guidance_content.h"

#include "core/layers.h"
#include "drive/road_locks.h"
#include "drive/road_services.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/canvas.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "traffic/guidance/city_triggers.h"
#include "traffic/guidance/guidance_line.h"
#include "traffic/guidance/nav_controller.h"
#include "traffic/guidance/nav_markers.h"
#include "traffic/guidance/path_finder.h"
#include "traffic/guidance/road_points.h"
#include "traffic/guidance/snap_closest_point.h"
#include "traffic/traffic_layers.h"

namespace coachline {
namespace {

constexpr float kPointSpacing = 6;       // m; the finder reaches 7 and its probes 14
constexpr float kPointRadius = 0.1f;     // m
constexpr float kPointLift = 0.12f;      // m
constexpr float kIntersectionAside = 5;  // m right of a chain's end: out of reach of all others
constexpr int kYardTargetRange = 115;    // m from a yard's first point to any target in it
constexpr Color kRouteColor = Rgb(0x19c8ff);

/// The chains of road points, by way.
using Chains = std::vector<RefList<GameObject>>;

RefList<GameObject> AddChain(GameObject& parent, PathPointContainer& container, const WorldMap& map,
                             Way way) {
  GameObject& lane = parent.AddChild(map.roads[way.road].name);
  lane.SetLayer(way.forward ? kNavOutgoingLayer : kNavIncomingLayer);
  // A reference into the container's list, where adding another chain could move the record, so it
  // is not used beyond this call.
  PathPointContainer::PointContainer& record = container.pointContainer.emplace_back();
  record.parent = lane;
  record.type =
      way.forward ? PathPointContainer::RoadType::Outgoing : PathPointContainer::RoadType::Incoming;
  const Polyline line = map.WayLine(way).Resampled(kPointSpacing);
  // Points follow the way's direction and face along it, so the front of a chain is where a
  // vehicle enters the road and the back where it leaves.
  for (size_t i = 0; i < line.Points().size(); ++i) {
    GameObject& point = lane.AddChild("Point", line.Points()[i] + kUp * kPointLift,
                                      LookRotation(line.DirectionAt(line.DistanceOf(i))));
    point.Add<SphereCollider>(kPointRadius).SetTrigger();
    record.points.push_back(point);
  }
  return record.points;
}

void AddIntersection(GameObject& parent, const WorldMap& map, const Chains& chains, Way way) {
  const GameObject& last = *chains[way.Index()].back();
  GameObject& object =
      parent.AddChild("Intersection", last.TransformPoint({kIntersectionAside, 0, 1}));
  object.SetLayer(kNavIntersectionLayer);
  object.Add<SphereCollider>(kPointRadius).SetTrigger();
  IntersectionPoint& intersection = object.Add<IntersectionPoint>();
  for (const Way exit : map.ExitsAfter(way)) {
    intersection.possiblePoints.push_back(chains[exit.Index()].front());
    // Of the exits, a forward way onto a yard's road becomes the special one; if there are
    // several, the last wins.
    if (exit.forward && map.roads[exit.road].yard != kNone) {
      intersection.specialPoint = intersection.possiblePoints.back();
      intersection.specialPointDistance = kYardTargetRange;
    }
  }
}

/// A locked road's points hang under its lock's "open" piece, so the finder can't see them until
/// then.
Chains AddRoadPoints(GameObject& root, const WorldMap& map, PathFinder& finder,
                     RoadLocking& locks) {
  GameObject& points = root.AddChild("RoadPoints");
  finder.container = points.Add<PathPointContainer>();
  for (int lock = 0; lock < kRoadLockCount; ++lock) {
    // Appended in lock order and then read by lock number below, so the lists have to be empty
    // when this starts.
    locks.RoadLocksForNavigationOpen.push_back(points.AddChild("Open" + std::to_string(lock)));
    locks.RoadLocksForNavigationClose.push_back(points.AddChild("Closed" + std::to_string(lock)));
  }
  Chains chains;
  for (int road = 0; road < std::ssize(map.roads); ++road) {
    const int lock = map.roads[road].lock;
    GameObject& parent = lock == kNone ? points : *locks.RoadLocksForNavigationOpen[lock];
    // Stores road 0 forward, road 0 backward, road 1 forward and so on; `Way::Index` has to count
    // the same way.
    for (const bool forward : {true, false})
      chains.push_back(AddChain(parent, *finder.container, map, {road, forward}));
  }
  // A second pass, because an intersection may lead to a road with a higher number, whose chain
  // must exist by then. Intersections hang under "RoadPoints" itself, whatever the road's lock.
  for (int road = 0; road < std::ssize(map.roads); ++road) {
    for (const bool forward : {true, false}) AddIntersection(points, map, chains, {road, forward});
  }
  return chains;
}

// A trigger on a kinematic body detects overlaps without pushing anything or being pushed.
BoxCollider& AddSensor(GameObject& object) {
  object.SetLayer(kNavSensorLayer);
  object.Add<RigidBody>().SetKinematic();
  BoxCollider& box = object.Add<BoxCollider>();
  box.SetTrigger();
  return box;
}

GameObject& AddSnapper(GameObject& parent, const char* name, bool isTarget) {
  GameObject& object = parent.AddChild(name);
  object.SetActive(false);
  AddSensor(object);
  SnapClosestPoint& snapper = object.Add<SnapClosestPoint>();
  // Takes in the road points of both directions and the walkable layer, but not the intersections.
  snapper.layer = MaskOf(kNavIncomingLayer, kNavOutgoingLayer, kNavWalkableLayer);
  snapper.isTarget = isTarget;
  return object;
}

GuidanceLine& AddLine(GameObject& parent, const char* name, Color color) {
  GameObject& object = parent.AddChild(name);
  LineRenderer& onRoad = object.Add<LineRenderer>();
  const TexturePtr chevrons = Texture::Painted(128, 64, [](Canvas& canvas) {
    canvas.Rect(0, 8, 128, 48, kWhite.WithAlpha(0.3f));
    canvas.Polygon({{30, 2}, {62, 2}, {98, 32}, {62, 62}, {30, 62}, {66, 32}},
                   kWhite.WithAlpha(0.9f));
  });
  onRoad.material = Material::Make(Shader::Unlit, color, chevrons, Blend::Alpha);
  onRoad.material->depthBias = 0.3f;
  onRoad.width = 1.7f;
  onRoad.metresPerRepeat = 4;

  // The map's ribbon needs an object of its own, because a layer applies to a whole object. It is
  // more than seven times as wide as the one on the road.
  GameObject& mapped = object.AddChild("OnMap");
  mapped.SetLayer(layers::kMinimap);
  LineRenderer& onMap = mapped.Add<LineRenderer>();
  onMap.material = Material::Make(Shader::Unlit, color.Shaded(0.85f));
  onMap.width = 13;
  GuidanceLine& line = object.Add<GuidanceLine>();
  line.ribbons = {onRoad, onMap};
  line.Clear();
  return line;
}

GameObject& AddVolume(GameObject& parent, const char* name, const Plot& plot) {
  GameObject& object = parent.AddChild(name, plot.centre.position, plot.centre.Rotation());
  object.SetLayer(kNavSensorLayer);
  // The plot's flat size gives width and depth, with `size.y` running along the object's z axis;
  // the height is 24 m whatever the plot.
  object.Add<BoxCollider>(Vec3(plot.size.x, 24, plot.size.y)).SetTrigger();
  return object;
}

/// To the guidance a station's yard is a city: the mesh line leads through it, and the route begins
/// at its gate.
GameObject& AddStationTriggers(GameObject& parent, const WorldMap& map, const Station& station,
                               const Chains& chains) {
  const Yard& yard = map.yards[station.yard];
  GameObject& triggers = parent.AddChild(station.name);
  triggers.SetActive(false);
  // The box is 16 m wider than the paved yard, 8 on either side, and its centre lies half the
  // yard's length plus 16 m from the gate.
  AddVolume(triggers, "Force",
            {yard.gate.Moved(0, yard.length / 2 + 16), yard.Paved().size + Vec2(16, 0)})
      .Add<NavForceToTargetTrigger>();
  TriggerCityNav& city =
      AddVolume(triggers, "Exit", {station.stopZone, {8, 30}}).Add<TriggerCityNav>();
  const RefList<GameObject>& outbound = chains[Way{yard.road, false}.Index()];
  // The open and the closed list get the same single point: the one on the way out of the yard
  // that is nearest to a spot 24 m from the gate. The chain must not be empty, or there would be
  // no nearest point to take.
  city.cityExitLevelOpenPoints = city.cityExitLevelClosedPoints = {
      *std::ranges::min_element(outbound, {}, [&](const Ref<GameObject>& point) {
        return Distance(point->Position(), yard.gate.At(0, 24));
      })};
  return triggers;
}

}  // namespace

void BuildGuidance(GameObject& world, const WorldMap& map, MenuController& menu) {
  GameObject& root = world.AddChild("Guidance");
  PathFinder& finder = root.Add<PathFinder>();
  const Chains chains = AddRoadPoints(root, map, finder, menu.Topic<RoadLocking>());
  finder.targetObj = AddSnapper(root, "Target", true);
  finder.firstTarget = AddSnapper(root, "FirstTarget", true);
  finder.playerSnapObj = AddSnapper(root, "PlayerSnapper", false);
  finder._lr = AddLine(root, "RouteLine", kRouteColor);
  finder.PlayerFollower = Template("PlayerFollowerNav", [](GameObject& object) {
    object.tag = "PlayerFollowerNav";
    AddSensor(object);
    object.Add<PlayerFollowerNav>();
  });

  NavController& nav = root.Add<NavController>();
  nav.LR = AddLine(root, "MeshLine", kRouteColor);
  for (const FuelStation& station : map.fuelStations) {
    nav.OilStations.push_back(root.AddChild(station.name, station.pumps.centre.position));
    // Index 3 is the fourth point of the way in, some 18 m along at the 6 m spacing, so that chain
    // must have at least four. Both lists grow together, so one index finds a station in each.
    nav.OilStationsCityEnterPoints.push_back(
        chains[Way{map.yards[station.yard].road, true}.Index()].at(3));
  }
  for (const Station& station : map.stations) {
    menu.Topic<RoadServices>().NavForceTargetTrigger.push_back(
        AddStationTriggers(root, map, station, chains));
  }

  // No road of this map is kept for the campus alone, so its alternative road has no points.
  finder.TechValleyAlternaviveRoad = root.AddChild("CampusRoad");
  finder.TechValleyAlternaviveRoad->SetActive(false);
  for (const District& district : map.land.districts) {
    if (district.kind == DistrictKind::Campus)
      AddVolume(root, "Campus", district.plot).tag = "TechValley";
  }
}

void RegisterGuidanceResources() {
  Resources::RegisterTemplate("Misc/NavArrow", [](GameObject& root) {
    MeshBuilder b;
    // The outline is symmetrical about x = 0: a shaft 0.8 wide, a head 2 wide and a tip at 1.4,
    // given a thickness of 0.3.
    b.Tint(kRouteColor)
        .Prism({{-0.4f, -1.2f}, {-0.4f, 0}, {-1, 0}, {0, 1.4f}, {1, 0}, {0.4f, 0}, {0.4f, -1.2f}},
               0, 0.3f);
    AddMesh(root, b.Build(), Material::Make(Shader::SelfLit));
    root.Add<NavArrow>().above = {0, 5, 0};
  });
}

}  // namespace coachline
