/*
 * Checks the table that describes a player's bus to others, both ways: GetPlayerProperties writes
 * it from the saved keys of the current bus, and BusDescription reads it back with the stock bus
 * to fall back on.
 */
#include "online/bus_table.h"

#include "core/save_keys.h"
#include "core/the_manager.h"
#include "support/game_test.h"
#include "vehicle/stock_car_properties.h"

namespace coachline {
namespace {

using namespace std::string_literals;
using BusTable = GameTest;

TEST_F(BusTable, ThePlayersLookSurvivesTheTrip) {
  TheManager::currentCarID = "010";
  keys::BodyColor("010").Set({1, 0.5f, 0, 1});
  keys::NitroLevel("010").Set(8);
  const WireTable table = GetPlayerProperties();
  EXPECT_EQ(table.size(), 43u);
  // Half of 255 is 127.5, which rounds up to 128, or 80 in hex.
  EXPECT_EQ(*Lookup<std::string>(table, "CurrentBodyColor"), "FF8000FF");
  const BusDescription bus(table, StockCarProperties::Of("010"));
  EXPECT_EQ(bus.body.color, Rgb(0xff8000));
  EXPECT_EQ(bus.levels.nitro, 8);
}

TEST_F(BusTable, AHostileTableGivesAStockBus) {
  const StockCarProperties& stock = StockCarProperties::Of("030");
  const BusDescription bus({{"CurrentRimID", "../../Events/CargoPark"s},
                            {"CurrentTireSizeID", 7},
                            {"CurrentEngineLevel", 1'000'000},
                            {"CurrentCamberValue", NAN},
                            {"CurrentBodyColor", "red"s}},
                           stock);
  EXPECT_EQ(bus.rimID, stock.stockRimID);
  EXPECT_EQ(bus.tireSizeID, stock.stockTireSizeID);
  // A number beyond the range is cut to the top level, 20, whereas unusable text, types or NaN
  // give the stock value, or no colour.
  EXPECT_EQ(bus.levels.engine, 20);
  EXPECT_EQ(bus.camber, stock.stockCamber);
  EXPECT_FALSE(bus.body.color);
}

}  // namespace
}  // namespace coachline
