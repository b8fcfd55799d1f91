/*
 * Turns the entries of buses.json into BusDesign records, once, when the list is first asked for.
 * Three readers fill each record in turn: its figures, its body's measures and its look. Settings
 * read with a second argument are optional and fall back to it. A bad value is reported by Fail on
 * the node that holds it, and the steps after such a check count on Fail not returning.
 */
#include "content/models/bus/bus_design.h"

#include "engine/base/json.h"

namespace coachline {
namespace {

/// The index of a text among `names`.
template <class Enum = int>
Enum Choice(const JsonNode& node, std::initializer_list<std::string_view> names) {
  // The position in the list becomes the enum's value, so callers must list the names in the
  // enum's own order: "swoosh" is third among the liveries, which gives 2, Livery::Swoosh.
  const auto found = std::ranges::find(names, node.Text());
  if (found == names.end()) node.Fail("unknown name");
  return static_cast<Enum>(found - names.begin());
}

void ReadFigures(const JsonNode& entry, BusDesign& bus) {
  BusFigures& figures = bus.figures;
  figures.carID = entry["id"].Text();
  figures.carName = entry["name"].Text();
  figures.carType = entry["type"].Text();
  figures.price = entry["price"].Int();
  figures.diamondPrice = entry.Bool("diamonds", false);
  bus.offer = entry.Bool("offer", false);
  figures.passengerCount = entry["passengers"].Int();
  figures.weight = entry["weight"].Float();
  figures.torque = entry["shownTorque"].Float();
  figures.stockLevelPointMultiplier = entry["pointMultiplier"].Float();

  const JsonNode drive = entry["drive"];
  figures.stockTorque = drive["torque"].Float();
  figures.stockTopSpeed = drive["topSpeed"].Float();
  figures.stockHandling = drive["handling"].Float();
  figures.stockGearDelay = drive["gearDelay"].Float();
  figures.stockOffroadAbility = drive["offroad"].Float();
  if (figures.stockOffroadAbility <= 0) drive["offroad"].Fail("must be above 0");
  bus.enginePitch = drive["enginePitch"].Float();
  figures.CarCanSwim = drive.Bool("swims", false);
}

void ReadBody(const JsonNode& body, BusDesign& bus) {
  bus.length = body["length"].Float();
  if (bus.length < 7 || bus.length > 13) body["length"].Fail("the stops fit 7 to 13 m");
  bus.bonnet = body.Float("bonnet", 0);
  // z counts from the middle of the whole bus, bonnet included. At a length of 10 with a bonnet of
  // 1.5, the shell runs from -5 to 3.5 and the bonnet takes the rest up to 5. Without a tailCorner
  // the rear corners get 0.8 of the front radius.
  bus.shell = {.front = bus.length / 2 - bus.bonnet,
               .back = -bus.length / 2,
               .width = body["width"].Float(),
               .height = body["height"].Float(),
               .skirt = body.Float("skirt", 0.34f),
               .waist = body["screenBottom"].Float(),
               .corner = body["corner"].Float(),
               .tailCorner = body.Float("tailCorner", 0.8f * body["corner"].Float()),
               .roofRadius = body["roofRadius"].Float(),
               .rake = body["rake"].Float(),
               .tailRake = body["tailRake"].Float(),
               .cowl = body.Float("cowl", 0),
               .cowlRise = body.Float("cowlRise", 0),
               .chin = body.Float("chin", 0.04f),
               .bow = body["bow"].Float()};
  bus.sill = body["sill"].Float();
  bus.windowTop = body["windowTop"].Float();
  bus.screenTop = body["screenTop"].Float();
  bus.pane = body["pane"].Float();
  if (body.Has("upperDeck")) bus.upperDeck = body["upperDeck"].Vector2();
  bus.wheelRadius = body["wheelRadius"].Float();
  for (const JsonNode& axle : body["axles"].Items()) bus.axles.push_back(axle.Float());
  // The fittings take the first axle as the front one and the last as the rear one, so the list
  // runs from nose to tail.
  if (bus.axles.size() < 2) body["axles"].Fail("expected two or more");
  bus.doors = body["doors"].Vector2();
  bus.doorWidth = body["doorWidth"].Float();
  bus.doorLeaves = body["doorLeaves"].Int();
  if (bus.doorLeaves != 1 && bus.doorLeaves != 2) body["doorLeaves"].Fail("expected 1 or 2");
  bus.hold = body["hold"].Vector2();
  // The figures repeat the length and the number of axles, taken from the body so that the two
  // can't disagree.
  bus.figures.lenght = bus.length;
  bus.figures.axle = static_cast<int>(bus.axles.size());
}

void ReadLook(const JsonNode& look, const JsonNode& style, BusDesign& bus) {
  bus.paint = look["paint"].Rgba();
  bus.rimColor = look["rimColor"].Rgba();
  bus.windows = look["windows"].Rgba();
  bus.rim = look["rim"].Text();
  bus.tire = look["tire"].Text();

  bus.livery =
      Choice<BusDesign::Livery>(style["livery"], {"band", "wave", "swoosh", "rails", "sea"});
  bus.lamps = Choice<BusDesign::Lamps>(style["lamps"], {"twin", "swept", "round"});
  bus.grille = Choice<BusDesign::Grille>(style["grille"], {"smile", "bars", "upright", "none"});
  bus.accent = style["accent"].Rgba();
  bus.trim = style["trim"].Rgba();
  bus.seats = style["seats"].Rgba();
  bus.framed = style.Bool("framed", false);
  bus.twoTone = style.Bool("twoTone", false);
  bus.chrome = style.Bool("chrome", false);
  for (const JsonNode& extra : style.Items("extras")) {
    // The index is thrown away; the call is there to reject a misspelt extra, which Has would
    // otherwise just never find.
    Choice(extra, {"aircon", "antennaMirrors", "boat", "hatches", "poles", "rack", "spoiler",
                   "warningLamps"});
    bus.extras.push_back(extra.Text());
  }
}

}  // namespace

// Compares whole names, case included. A name that no bus carries gives false, not an error.
bool BusDesign::Has(std::string_view extra) const {
  return std::ranges::find(extras, extra) != extras.end();
}

const std::vector<BusDesign>& BusDesigns() {
  // A static local is filled on the first call and kept, so references to the designs stay valid
  // afterwards. If reading throws, the next call tries again.
  static const std::vector<BusDesign> designs = [] {
    std::vector<BusDesign> read;
    for (const JsonNode& entry : JsonNode::LoadAsset("buses.json")["buses"].Items()) {
      // This reference lasts only until the next emplace_back, which may move the records; it must
      // not be kept beyond its own round.
      BusDesign& bus = read.emplace_back();
      ReadFigures(entry, bus);
      ReadBody(entry["body"], bus);
      ReadLook(entry["look"], entry["style"], bus);
    }
    return read;
  }();
  return designs;
}

}  // namespace coachline
