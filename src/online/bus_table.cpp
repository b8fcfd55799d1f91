/*
 * Turns a bus into a flat table of named entries for the other clients, and turns such a table
 * back into a description that can be shown. `GetPlayerProperties` fills the table from the save
 * keys, and `RandomBotProperties` starts from that and overwrites part of it for a bot. The
 * `BusDescription` constructor reads a table through `Entries`, which limits or replaces what it
 * can't use. Writer and reader share no list of entries, so a key's name and its value type must
 * be kept the same on both sides.
 */
#include "online/bus_table.h"

#include <fmt/core.h>

#include "core/bot_names.h"
#include "core/save_key.h"
#include "core/the_manager.h"
#include "engine/base/random.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "vehicle/bus_look.h"
#include "vehicle/stock_car_properties.h"

namespace coachline {
namespace {

// Each of these has a softness, a metallic and a color entry. The constructor of `BusDescription`
// names the same six by hand, so a new part has to be added there too.
constexpr const char* kPaintedParts[] = {"Body", "Hood", "Roof", "Caliper", "Rim", "Spoiler"};
constexpr int kTopLevel = 20;
constexpr float kMaxCamber = 40;  // degrees
constexpr std::size_t kMaxNicknameBytes = 24;

constexpr Color kBotBodyColors[] = {Rgb(0xffffff), Rgb(0xff2100), Rgb(0xff3400), Rgb(0x00abff),
                                    Rgb(0x9a00b7), Rgb(0x00a7b7), Rgb(0x000000)};
constexpr Color kBotLedColors[] = {Rgb(0x76ff00), Rgb(0xff3400), Rgb(0x00abff), Rgb(0x9a00b7),
                                   Rgb(0x00a7b7)};

// Builds an entry's name: "Engine" with "Level" gives "CurrentEngineLevel", and "RimID" alone
// gives "CurrentRimID".
std::string Current(std::string_view part, std::string_view suffix = "") {
  return fmt::format("Current{}{}", part, suffix);
}

/// Reads a peer's table with a fallback for each entry.
struct Entries {
  std::string Text(const std::string& key) const {
    const auto* text = Lookup<std::string>(table, key);
    return text ? *text : "";
  }
  // A camber of 90 with limits of -40 and 40 comes out as 40. NaN and infinity take the fallback
  // instead, since NaN compares false with both limits and clamping can't be relied on to stop it.
  // The fallback itself is returned unclamped.
  float Number(const std::string& key, float low, float high, float fallback) const {
    const float* number = Lookup<float>(table, key);
    return number && std::isfinite(*number) ? Clamp(*number, low, high) : fallback;
  }
  int Level(const char* name) const {
    const int* level = Lookup<int>(table, Current(name, "Level"));
    // A missing level counts as 0; 99 is cut to 20 and -3 is raised to 0.
    return level ? std::clamp(*level, 0, kTopLevel) : 0;
  }
  std::optional<Color> Tint(const char* part) const {
    return ParseColor(Text(Current(part, "Color")));
  }
  BusDescription::Finish Finish(const char* part, float stockSoftness,
                                float stockMetallic = 0) const {
    // The values are positional: color, softness, metallic. Only the rim passes a stock metallic,
    // so the other parts fall back to 0.
    return {Tint(part), Number(Current(part, "Softness"), 0, 1, stockSoftness),
            Number(Current(part, "Metallic"), 0, 1, stockMetallic)};
  }

  // Held by reference, so an `Entries` must not outlive the table it reads.
  const WireTable& table;
};

}  // namespace

std::string ColorText(Color color) {
  // Clamping first keeps each channel within two hex digits, so the text is always eight digits
  // long, in the order red, green, blue, alpha.
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b),
                     byte(color.a));
}

WireTable GetPlayerProperties() {
  const std::string& bus = TheManager::currentCarID;
  // The LED switch travels as an int, because the reader looks it up as an int and takes other
  // types for off. Save keys start with the bus's ID, but table keys leave it out: the value saved
  // under `bus + "CurrentRimID"` is sent as "CurrentRimID".
  WireTable table{
      {"ready", false}, {"carID", bus}, {"CarLedEnabled", IntKey{{bus + "CarLedEnabled"}}.Get()}};
  const auto addFloat = [&](const std::string& key) { table[key] = FloatKey{{bus + key}}.Get(); };
  const auto addColor = [&](const std::string& key) {
    table[key] = ColorText(ColorKey{{bus + key}}.Get());
  };
  for (const char* name : {"TireSizeID", "TireType", "RimID", "RimType", "VinylType", "VinylName",
                           "HoodID", "RoofScoopID", "SpoilerID", "WindowStickerID", "TireSideID"}) {
    table[Current(name)] = TextKey{{bus + Current(name)}}.Get();
  }
  for (const char* name : {"Engine", "Transmission", "Nitro", "Turbo", "Tire", "Suspension"}) {
    table[Current(name, "Level")] = IntKey{{bus + Current(name, "Level")}}.Get();
  }
  for (const char* name : {"Camber", "SuspensionHeight"}) addFloat(Current(name, "Value"));
  for (const char* part : kPaintedParts) {
    addFloat(Current(part, "Softness"));
    addFloat(Current(part, "Metallic"));
    addColor(Current(part, "Color"));
  }
  for (const char* part : {"CarLed", "Vinyl", "Window"}) addColor(Current(part, "Color"));
  return table;
}

WireTable RandomBotProperties(const std::string& carID) {
  Rng& rng = Random();
  // Whatever isn't overwritten below stays as the local player has it, so a bot gets the upgrade
  // levels, tire type, softness and spoiler of the player's current bus.
  WireTable table = GetPlayerProperties();
  table["carID"] = carID;
  table["nickname"] = rng.Pick(NamesToList::Instance->nameList);
  // Only the first three characters of the template's name are kept, as a tire size ID has three,
  // like "040".
  table["CurrentTireSizeID"] =
      rng.Pick(Resources::List<Template>("Wheels/Tires/Standard")).substr(0, 3);
  table["CurrentRimID"] = rng.Pick(Resources::List<Template>("Wheels/Rims"));
  // The cast matters: `Number` looks for a float, and an int stored here would not be read as one.
  table["CurrentCamberValue"] = static_cast<float>(rng.Range(0, 25));
  table["CarLedEnabled"] = 0;
  table["CurrentVinylType"] = std::string("Plain");
  table["CurrentVinylName"] = rng.Pick(Resources::List<Texture>("Vinyls/Plain"));
  // Drawn once and shared, so that all the painted parts of a bot shine alike.
  const float metallic = rng.Range(0.f, 0.6f);
  for (const char* part : kPaintedParts) table[Current(part, "Metallic")] = metallic;

  std::vector<Color> paints(std::begin(kBotBodyColors), std::end(kBotBodyColors));
  // Taking the first two of a shuffled list gives the body and the vinyl different colors, which
  // two separate picks would not ensure.
  rng.Shuffle(paints);
  table["CurrentBodyColor"] = ColorText(paints[0]);
  table["CurrentVinylColor"] = ColorText(paints[1]);
  table["CurrentCarLedColor"] = ColorText(rng.Pick(kBotLedColors));
  // The alpha of 0.04 becomes 0.04 * 255 = 10.2, rounded to 10 and written as "0A".
  table["CurrentWindowColor"] = ColorText({rng.Value(), rng.Value(), rng.Value(), 0.04f});
  return table;
}

BusDescription::BusDescription(const WireTable& table, const StockCarProperties& stock) {
  const Entries entries{table};
  // Names are plain ASCII, so that a peer can put nothing odd on the screen.
  nickname = entries.Text("nickname").substr(0, kMaxNicknameBytes);
  // The cut to 24 bytes has already been made, so a name can end up shorter: if 4 of its 24 bytes
  // are outside the range from space to tilde, 20 remain.
  std::erase_if(nickname, [](unsigned char c) { return c < ' ' || c > '~'; });

  tireType = entries.Text("CurrentTireType");
  tireSizeID = entries.Text("CurrentTireSizeID");
  // Type and size together name one template, so they are replaced together. Keeping one of them
  // could give a pair for which there is no tire.
  if (!Resources::LoadTemplate(TirePath(tireType, tireSizeID))) {
    tireType = "Standard";
    tireSizeID = stock.stockTireSizeID;
  }
  rimID = entries.Text("CurrentRimID");
  if (!Resources::LoadTemplate(RimPath(rimID))) rimID = stock.stockRimID;
  vinylPath = "Vinyls/" + entries.Text("CurrentVinylType") + "/" + entries.Text("CurrentVinylName");
  if (!Resources::Load<Texture>(vinylPath)) vinylPath = "Vinyls/Plain/000";

  // Positional as well, and in another order than the writer's list: turbo comes third and nitro
  // last.
  levels = {entries.Level("Engine"), entries.Level("Transmission"), entries.Level("Turbo"),
            entries.Level("Tire"),   entries.Level("Suspension"),   entries.Level("Nitro")};
  camber = entries.Number("CurrentCamberValue", -kMaxCamber, kMaxCamber, stock.stockCamber);
  suspensionHeight =
      entries.Number("CurrentSuspensionHeightValue", 0.06f, 0.5f, stock.stockSuspensionHeight);
  const int* led = Lookup<int>(table, "CarLedEnabled");
  // Only an int of exactly 1 turns the LEDs on; a missing entry or another number leaves them off.
  ledEnabled = led && *led == 1;

  // The five parts up to the spoiler share the stock body softness, while the rim has stock values
  // of its own.
  body = entries.Finish("Body", stock.stockBodySoftness);
  hood = entries.Finish("Hood", stock.stockBodySoftness);
  roof = entries.Finish("Roof", stock.stockBodySoftness);
  caliper = entries.Finish("Caliper", stock.stockBodySoftness);
  spoiler = entries.Finish("Spoiler", stock.stockBodySoftness);
  rim = entries.Finish("Rim", stock.stockRimSoftness, stock.stockRimMetallic);
  ledColor = entries.Tint("CarLed");
  vinylColor = entries.Tint("Vinyl");
  windowColor = entries.Tint("Window");
}

}  // namespace coachline
