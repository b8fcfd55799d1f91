/*
 * Looks the record up on the template's own prototype, so reading a model's figures spawns no bus.
 */
#include "vehicle/stock_car_properties.h"

#include "engine/scene/resources.h"

namespace coachline {

const StockCarProperties& StockCarProperties::Of(const std::string& carID) {
  return *Resources::RequireTemplate(BusTemplatePath(carID)).Prototype().Get<StockCarProperties>();
}

}  // namespace coachline
