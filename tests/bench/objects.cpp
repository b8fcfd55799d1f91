// What a tick costs with 20,000 idle objects, 2,000 of them with an `Update`.

#include <fmt/core.h>

#include <chrono>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

// Times 6,000 ticks in each of two passes, first with no updating object and then with 2,000, so
// that the gap between the two printed means is what the updates cost.
int main() {
  using namespace coachline;
  struct Busy : Component {
    void Update() override { ++ticks; }
    int ticks = 0;
  };
  constexpr int kTicks = 6000;

  for (const int updating : {0, 2000}) {
    Engine engine({});
    for (int i = 0; i < 20'000; ++i) {
      GameObject& object = GameObject::Create("object");
      object.Add<Component>();
      // Over i = 0, 10 and so on to 19,990 the quotient runs from 0 to 1,999, so 2,000 picks every
      // tenth object and 0 picks none.
      if (i % 10 == 0 && i / 10 < updating) object.Add<Busy>();
    }
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kTicks; ++i) engine.Tick();
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    fmt::print("20000 objects, {} updating: {:.4f} ms a tick\n", updating, spent.count() / kTicks);
  }
}
