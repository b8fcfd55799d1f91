// What a frame costs at 1280x720: a street of 40,000 triangles with shadows, under 100 widgets.

#include <fmt/core.h>

#include <chrono>

#include "content/screens/kit/ui.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/sky.h"
#include "engine/scene/engine.h"

// Builds a sky, a camera, a road and 20 rows of blocks with a grid of 50 buttons, then draws one
// frame for its triangle count and times 200 more. The printed rate is those 200 frames divided by
// the seconds they took.
int main() {
  using namespace coachline;
  constexpr int kFrames = 200;
  Engine engine({});
  GameObject::Create("sky").Add<Sky>();
  GameObject& eye = GameObject::Create("camera");
  eye.SetPose({0, 6, 0}, Euler(10, 0, 0));
  eye.Add<Camera>();

  AddMesh(GameObject::Create("road"),
          MeshBuilder().Tint(Rgb(0x55585e)).Panel({0, 0, 150}, {200, 320}, kUp).Build());
  // z takes 20, 35 and so on up to 305, which makes the 20 rows.
  for (float z = 20; z < 320; z += 15) {
    MeshBuilder block;
    block.BothSides([&] {
      block.Tint(Rgb(0xd9b99b)).Box({18, 9, z}, {12, 18, 13});
      for (float dz : {-4.f, 4.f})
        block.Tint(Rgb(0x4f9a4a)).Ellipsoid({8, 4, z + dz}, Vec3(2), 19, 13);
    });
    AddMesh(GameObject::Create("block"), block.Build());
  }
  const auto grid = Ui::Root("widgets").Cells("grid", 25, {48, 48}).Pin(edge::kBottom, 0, 56);
  for (int i = 0; i < 50; ++i) grid.IconButton("button", "directions_bus", {}, 44);

  engine.Tick();
  RenderSystem& renderer = GetSystem<RenderSystem>();
  // Drawn before the clock starts, so that whatever a first frame does just once stays out of the
  // rate.
  const DrawStats cost = renderer.DrawFrame();
  renderer.Finish();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kFrames; ++i) {
    renderer.DrawFrame();
    renderer.Finish();
  }
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  fmt::print("{} triangles over all passes: {:.0f} frames/s\n", cost.triangles,
             kFrames / spent.count());
}
