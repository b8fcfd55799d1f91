/*
 * Builds the passengers, the conductor and the roadside crowd from a few coloured shapes, with no
 * model files. Body parts become meshes shared by name, AddWalker hangs them on joints, and one
 * common set of clips moves those joints by number. FigureLook wraps a walking body, a seated one
 * and a suitcase into a template, while the crowd uses only the walking body. The joint numbers,
 * clip names and look ids tie these steps together and must stay in agreement.
 */
#include "content/models/people.h"

#include <fmt/core.h>

#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/animator.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "world/figure.h"

namespace coachline {
namespace {

enum class Headgear { ShortHair, LongHair, Cap };

struct Look {
  // `hair` also colours the cap, since AddTorso draws the peak with the same tint.
  uint32_t skin, hair, top, legs;
  Headgear headgear;
};

constexpr Look kLooks[] = {
    {0xf0c4a0, 0x4a2f1d, 0xd9534f, 0x2f3e5c, Headgear::ShortHair},
    {0x8d5a3b, 0x1b1512, 0xf2c14e, 0x3a3f4a, Headgear::LongHair},
    {0xe8b48c, 0xd9a441, 0x3f9bd8, 0xe6dcc8, Headgear::LongHair},
    {0xc68a5c, 0x2e8b6a, 0xf4f1e8, 0x36588c, Headgear::Cap},
    {0x6b4430, 0x15110f, 0x59b36b, 0x23262e, Headgear::ShortHair},
    {0xf3cdb0, 0xa8432a, 0x9a6bc9, 0x39435a, Headgear::LongHair},
    {0xdca67e, 0xb9bcc2, 0x8a6a4a, 0x565b63, Headgear::ShortHair},
    {0xa86f48, 0xe2572b, 0xee8fb0, 0x4a78b0, Headgear::Cap},
};
constexpr Look kConductor{0xe0ab82, 0x1c2c55, 0x27408b, 0x1a2340, Headgear::Cap};
constexpr uint32_t kSuitcases[] = {0xc8452f, 0x2d6fb5, 0xd9a321, 0x3c8a62};

constexpr float kHip = 0.86f;       // m above the feet
constexpr float kShoulder = 0.54f;  // m above the hips
constexpr float kThigh = 0.44f;     // m from the hip to the knee
constexpr float kVisibleRange = 95;

// These are the indices that clip tracks use, and they must match the order in which AddWalker
// calls AddJoint.
enum Joint { kBody, kLeftArm, kRightArm, kLeftLeg, kRightLeg, kLeftShin, kRightShin };

// The pieces hang from their joint at the origin, and face +z.

void AddTorso(MeshBuilder& b, const Look& look) {
  // Squeezes the round body from front to back: the 0.23 m radius at the shoulders becomes about
  // 0.14 m in depth.
  b.Tint(Rgb(look.top)).Push(kZero, kZero, {1, 1, 0.62f});
  b.Lathe({{0.19f, -0.06f}, {0.23f, kShoulder - 0.04f}, {0.06f, kShoulder + 0.07f}}, 6).Pop();
  const Vec3 head{0, kShoulder + 0.2f, 0.01f};
  b.Tint(Rgb(look.skin)).Ellipsoid(head, {0.115f, 0.135f, 0.12f}, 6, 4);
  // A little larger than the head but moved up and back. It covers the crown, while in front it
  // reaches only 0.10 m against the head's 0.12 m, which leaves the face bare.
  b.Tint(Rgb(look.hair)).Ellipsoid(head + Vec3(0, 0.055f, -0.03f), {0.128f, 0.105f, 0.13f}, 6, 3);
  if (look.headgear == Headgear::LongHair)
    b.Box(head + Vec3(0, -0.08f, -0.1f), {0.22f, 0.26f, 0.08f});
  if (look.headgear == Headgear::Cap) b.Box(head + Vec3(0, 0.06f, 0.14f), {0.18f, 0.025f, 0.13f});
  // The eyes must stand just clear of the skin: 0.04 m off centre the head reaches 0.1125 m
  // forward, and the panel lies at 0.114 m.
  b.Tint(Rgb(0x221a16)).BothSides([&] {
    b.Panel(head + Vec3(0.04f, 0, 0.114f), Vec2(0.025f), kForward);
  });
}

void AddArm(MeshBuilder& b, const Look& look) {
  b.Tint(Rgb(look.top).Shaded(0.92f)).Cylinder(kUp * 0.03f, kUp * -0.32f, 0.065f, 0.055f, 4);
  b.Tint(Rgb(look.skin)).Cylinder(kUp * -0.32f, kUp * -0.6f, 0.045f, 0.04f, 4, false);
}

// Runs 3 cm past the knee, as the shin starts 3 cm above it, so that the overlap hides the gap
// when the knee bends.
void AddThigh(MeshBuilder& b, const Look& look) {
  b.Tint(Rgb(look.legs)).Cylinder(kZero, kUp * -(kThigh + 0.03f), 0.095f, 0.077f, 5, false);
}

void AddShin(MeshBuilder& b, const Look& look) {
  // 0.42 m. The shoe is 0.08 m high and centred 0.04 m above the end, so its sole lies 0.86 m
  // below the hips, which is ground level for a straight leg.
  const float length = kHip - kThigh;
  b.Tint(Rgb(look.legs)).Cylinder(kUp * 0.03f, kUp * (0.06f - length), 0.077f, 0.06f, 5, false);
  b.Tint(Rgb(0x26242a)).Box(Vec3(0, 0.04f - length, 0.04f), {0.11f, 0.08f, 0.24f});
}

// One rigid mesh that ends at the knees, with its origin at the seat and not at the feet. The
// torso leans back a little and the arms reach forward.
void AddSeated(MeshBuilder& b, const Look& look) {
  b.Push({0, 0.08f, -0.06f}, {-6, 0, 0}, Vec3(0.94f));
  AddTorso(b, look);
  b.BothSides([&] {
    b.Push({0.24f, kShoulder - 0.04f, 0}, {-28, 0, -6});
    AddArm(b, look);
    b.Pop();
  });
  // Ends the torso's lean before the thighs are drawn, or they would tilt with it.
  b.Pop().BothSides([&] {
    const Vec3 knee{0.1f, 0.08f, 0.32f};
    b.Tint(Rgb(look.legs)).Cylinder({0.1f, 0.07f, -0.06f}, knee, 0.09f, 0.085f, 4);
  });
}

template <class Draw>
MeshPtr SharedMesh(const std::string& name, Draw draw) {
  return Resources::Shared<Mesh>("People/" + name, [draw] {
    MeshBuilder builder;
    draw(builder);
    return builder.Build();
  });
}

GameObject& AddPiece(GameObject& parent, std::string name, Vec3 at, MeshPtr mesh, bool shadow) {
  GameObject& piece = parent.AddChild(std::move(name), at);
  MeshRenderer& renderer = AddMesh(piece, std::move(mesh));
  renderer.maxDistance = kVisibleRange;
  renderer.castShadows = shadow;
  return piece;
}

std::shared_ptr<const std::vector<AnimationClip>> Clips() {
  return Resources::Shared<std::vector<AnimationClip>>("People/Clips", [] {
    // Four keys make one cycle, from `degrees` through zero to the opposite angle and back.
    // Opposite signs for the left and right limb put them half a cycle apart.
    const auto swing = [](int joint, float degrees) {
      return AnimationClip::Track{joint, {{degrees, 0, 0}, kZero, {-degrees, 0, 0}, kZero}};
    };
    // A knee bends most as its foot swings through, which `lift` says is a quarter-cycle in.
    const auto knee = [](int joint, int lift) {
      // `lift` may be at most 2, since the key after it is written too. The left knee (0) gets 10,
      // 42, 5, 5 degrees and the right one (2) gets 5, 5, 10, 42.
      std::vector<Vec3> bend(4, Vec3(5, 0, 0));
      bend[lift] = {10, 0, 0};
      bend[lift + 1] = {42, 0, 0};
      return AnimationClip::Track{joint, bend};
    };
    // Lowers the body by 3 cm at the first and third key, when the legs are furthest apart and
    // reach less far down.
    const AnimationClip::Track bob{kBody, {}, {kUp * -0.03f, kZero, kUp * -0.03f, kZero}};
    const AnimationClip::Track sway{kBody, {{0, -7, 0}, {0, 7, 0}}};
    return std::make_shared<std::vector<AnimationClip>>(std::vector<AnimationClip>{
        {"idle", 4, {sway, swing(kLeftArm, 3), swing(kRightArm, -3)}},
        {"walk",
         1.1f,
         {bob, swing(kLeftArm, -26), swing(kRightArm, 26), swing(kLeftLeg, 28),
          swing(kRightLeg, -28), knee(kLeftShin, 0), knee(kRightShin, 2)}},
        {"watch", 3, {sway, {kLeftArm, {{-75, 45, 0}, {-80, 50, 0}}}}},
        {"wave", 0.9f, {{kLeftArm, {{0, 0, -135}, {0, 0, -165}}}}},
        {"cheer",
         0.7f,
         {{kBody, {}, {kZero, kUp * 0.1f}},
          {kLeftArm, {{0, 0, -140}, {0, 0, -170}}},
          {kRightArm, {{0, 0, 140}, {0, 0, 170}}}}},
        // Knocked over: the arms fly up and the legs fold as the body tumbles, then all of it
        // settles loose and flat enough to lie on either side.
        {"fall",
         0.9f,
         {{kBody, {kZero, {-15, 0, 6}, {0, 0, 8}}},
          {kLeftArm, {kZero, {-70, 0, -150}, {-10, 0, -95}}},
          {kRightArm, {kZero, {-45, 0, 140}, {-5, 0, 70}}},
          {kLeftLeg, {kZero, {-50, 0, -14}, {-25, 0, -16}}},
          {kRightLeg, {kZero, {-20, 0, 12}, {-10, 0, 14}}},
          {kLeftShin, {kZero, {65, 0, 0}, {42, 0, 0}}},
          {kRightShin, {kZero, {25, 0, 0}, {18, 0, 0}}}},
         false},
    });
  });
}

/// A standing, jointed body under `root`.
Animator& AddWalker(GameObject& root, const Look& look, const std::string& id) {
  const MeshPtr arm = SharedMesh(id + "Arm", [look](MeshBuilder& b) { AddArm(b, look); });
  const MeshPtr thigh = SharedMesh(id + "Thigh", [look](MeshBuilder& b) { AddThigh(b, look); });
  const MeshPtr shin = SharedMesh(id + "Shin", [look](MeshBuilder& b) { AddShin(b, look); });
  const MeshPtr torso = SharedMesh(id + "Torso", [look](MeshBuilder& b) { AddTorso(b, look); });
  GameObject& body = AddPiece(root, "Body", kUp * kHip, torso, true);
  Animator& animator = root.Add<Animator>();
  animator.clips = Clips();
  animator.AddJoint(body);
  // Left before right, as in Joint.
  for (const float side : {-1.f, 1.f}) {
    animator.AddJoint(AddPiece(body, "Arm", {side * 0.26f, kShoulder - 0.04f, 0}, arm, false));
  }
  GameObject* legs[2];
  for (const float side : {-1.f, 1.f}) {
    GameObject& leg = AddPiece(body, "Leg", kRight * side * 0.095f, thigh, true);
    animator.AddJoint(leg);
    legs[side > 0] = &leg;
  }
  // The shins wait until both legs are in. Added inside the loop above, the left shin would become
  // joint 4 and be moved by the right leg's track.
  for (GameObject* leg : legs) animator.AddJoint(AddPiece(*leg, "Shin", kUp * -kThigh, shin, true));
  return animator;
}

// `number` must be a valid index into kSuitcases. The case stands on its origin: the body fills 0
// to 0.38 m, and the handle sits on top of it.
MeshPtr Suitcase(int number) {
  return SharedMesh(fmt::format("Suitcase{}", number), [number](MeshBuilder& b) {
    b.Tint(Rgb(kSuitcases[number])).BevelBox(kUp * 0.19f, {0.17f, 0.38f, 0.5f}, 0.03f);
    b.Tint(Rgb(0x24242a)).Box(kUp * 0.41f, {0.03f, 0.06f, 0.15f});
  });
}

Template FigureLook(const Look& look, const std::string& id) {
  // The look and id are copied into the builder, which may run long after this call has returned.
  return Template(id, [look, id](GameObject& root) {
    root.SetLayer(physics::kIgnoreRaycastLayer);
    Figure& figure = root.Add<Figure>();
    // Only chooses between the two sets of screams: long hair takes the women's, short hair and
    // caps the men's.
    figure._sex = look.headgear == Headgear::LongHair ? PassengerSounds::Sex::woman
                                                      : PassengerSounds::Sex::man;
    figure.nm = root.Add<NavMeshAgent>();
    figure.nm->speed = 1.2f;
    figure.characterMesh = root.AddChild("Walking");
    figure.anim = AddWalker(*figure.characterMesh, look, id);
    figure.sittingPassenger =
        AddPiece(root, "Seated", kZero,
                 SharedMesh(id + "Seated", [look](MeshBuilder& b) { AddSeated(b, look); }), false);
    // The figure starts out walking. Its seated body and its luggage exist from the beginning but
    // stay hidden until they are switched on.
    figure.sittingPassenger->SetActive(false);
    figure.suitcase = root.AddChild("Suitcase", {0.34f, 0.34f, 0});
    // All four colours stand in the same spot, in the order of kSuitcases, so showing more than
    // one at a time would make them overlap.
    for (int i = 0; i < std::ssize(kSuitcases); ++i)
      AddPiece(*figure.suitcase, "Model", kZero, Suitcase(i), false);
    figure.suitcase->Add<Bags>();
    figure.suitcase->SetActive(false);

    // Starts disabled, so a figure sets off no trigger until something enables the collider.
    root.Add<CapsuleCollider>(0.45f, 1.7f, kUp * 0.95f).SetTrigger().SetEnabled(false);
    root.Add<AudioSource>().spatial = true;
    auto& screams = root.Add<PassengerSounds>();
    screams.hitScreamsMan = Resources::LoadAll<AudioClip>("Audios/Screams/Man");
    screams.hitScreamsWoman = Resources::LoadAll<AudioClip>("Audios/Screams/Woman");
  });
}

// Passengers and the crowd both build their ids here, which lets a fan reuse the meshes of the
// passenger with the same look.
std::string LookId(int number) { return fmt::format("Person{}", number); }

}  // namespace

std::vector<Template> PassengerLooks() {
  std::vector<Template> looks;
  for (int i = 0; i < std::ssize(kLooks); ++i) looks.push_back(FigureLook(kLooks[i], LookId(i)));
  return looks;
}

Template ConductorLook() { return FigureLook(kConductor, "Conductor"); }

// "idle" is listed twice, so an even random pick gives it half the time. Each name must be that of
// a clip in Clips().
std::vector<std::string> WaitingPoses() { return {"idle", "idle", "watch", "wave"}; }

Template CrowdLook(int side) {
  return Template("Crowd", [side](GameObject& root) {
    // The fixed seed, made anew for each build, is 6 or 4 depending on the side, so crowds on one
    // side of the road all come out alike.
    Rng rng(side + 5);
    // Seven fans 1.1 m apart, from z = -3.3 to 3.3. Numbers 0, 3 and 6 wave and the other four
    // cheer.
    for (int i = 0; i < 7; ++i) {
      const int look = rng.Range(0, static_cast<int>(std::size(kLooks)));
      GameObject& fan = root.AddChild("Fan", {rng.Range(-0.6f, 0.6f), 0, (i - 3) * 1.1f},
                                      Euler(0, side * 90 + rng.Range(-25.f, 25.f), 0));
      Animator& animator = AddWalker(fan, kLooks[look], LookId(look));
      animator.SetTrigger(i % 3 == 0 ? "wave" : "cheer");
      // A random starting point keeps the fans from moving in step.
      animator.time = rng.Value();
    }
  });
}

void RegisterLuggage() {
  for (int i = 0; i < std::ssize(kSuitcases); ++i) {
    // Uses the same mesh as the case a figure carries, so number N has the same colour in the hand
    // and in the hold.
    Resources::RegisterTemplate(fmt::format("People/Luggage/{}", i), [i](GameObject& root) {
      AddPiece(root, "Model", kZero, Suitcase(i), false);
    });
  }
}

}  // namespace coachline
