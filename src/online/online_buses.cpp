#include "online/online_buses.h"

#include "online/ai_controller.h"
#include "online/network.h"
#include "online/online_car_manager.h"
#include "online/online_manager.h"
#include "vehicle/stock_car_properties.h"
#include "world/game_play_manager.h"

namespace coachline::OnlineBuses {

GameObject& Spawn(const std::string& path, const Pose& pose) {
  return TheNetwork().Spawn(path, pose);
}

int Count() {
  // Those who joined earlier have their places, even if their buses have not arrived yet.
  const RoomClient& client = TheNetwork().client;
  const auto earlier = std::ranges::count_if(
      client.Members(), [&](const RoomMember& member) { return member.number < client.Number(); });
  return std::max(OnlineCarManager::GetCarCount(), static_cast<int>(earlier));
}

Pose StartPoint(int index) {
  return GamePlayManager::Instance->carStartPositionOnline->Child(index % OnlineCarManager::kSeats)
      .WorldPose();
}

void AddBotDriver(GameObject& bus, int level) {
  using Kind = AIController::GameEvents;
  constexpr Kind kKindOfRoom[] = {Kind::FreeRoam, Kind::TimeTrial, Kind::Drag, Kind::Drift};
  bus.Add<AIController>(static_cast<float>(level),
                        kKindOfRoom[static_cast<int>(OnlineManager::Instance->eventTypeOnline)]);
}

void HandOver(GameObject& bus, const std::string& userId) {
  // The server lets no client speak for another, so this one goes on driving it in their name.
  TheNetwork().Adopt(bus, BusTemplatePath(bus.Get<StockCarProperties>()->carID));
  bus.Get<NetworkView>()->ownerId = userId;
}

}  // namespace coachline::OnlineBuses
