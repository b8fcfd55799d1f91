/*
 * Translates room messages to and from MessagePack, in which a message is a list of two: the
 * kind's number and the table of fields. Encoding builds a JSON tree and lets the library write
 * it. Decoding builds no such tree: the parser reports each item to `Reader`, which assembles the
 * values on a stack of open containers and ends the parse at the first unfit item.
 */
#include "engine/net/wire.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

namespace coachline {
namespace {

using Json = nlohmann::json;

// Counts the message's own list and its table of fields. A member's properties in `RoomJoined` are
// at depth 5: message, fields, members, member, properties.
constexpr int kMaxDepth = 6;

// Vectors and rotations travel as binary runs of three and four floats.
Json ToJson(const WireValue& value) {
  const auto binary = [](std::initializer_list<float> floats) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(floats.begin());
    // The floats go in the machine's own byte order, so both ends must share it.
    return Json::binary({bytes, bytes + floats.size() * sizeof(float)});
  };
  if (const auto* v = value.As<bool>()) return *v;
  if (const auto* v = value.As<int>()) return *v;
  // Written as a float even when whole, so 2.0 doesn't come back as an int.
  if (const auto* v = value.As<float>()) return *v;
  if (const auto* v = value.As<std::string>()) return *v;
  if (const auto* v = value.As<Vec3>()) return binary({v->x, v->y, v->z});
  if (const auto* v = value.As<Quat>()) return binary({v->x, v->y, v->z, v->w});
  if (const auto* list = value.As<WireList>()) {
    Json items = Json::array();
    for (const WireValue& item : *list) items.push_back(ToJson(item));
    return items;
  }
  Json entries = Json::object();
  for (const auto& [key, entry] : *value.As<WireTable>()) entries[key] = ToJson(entry);
  return entries;
}

/// Builds a value from the parser's events, and stops it at anything that a value can't be.
class Reader : public nlohmann::json_sax<Json> {
 public:
  bool null() override { return false; }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(int64_t value) override {
    return std::in_range<int>(value) && Put(static_cast<int>(value));
  }
  // The parser reports non-negative integers here and negative ones above. One that an int can't
  // hold, such as 3000000000, ends the parse.
  bool number_unsigned(uint64_t value) override {
    return std::in_range<int>(value) && Put(static_cast<int>(value));
  }
  // No honest peer sends a number that is not finite, and one would poison whatever it touched.
  bool number_float(double value, const std::string&) override {
    // Checked after narrowing, since 1e300 is finite as a double but not as a float.
    return std::isfinite(static_cast<float>(value)) && Put(static_cast<float>(value));
  }
  bool string(std::string& value) override { return Put(std::move(value)); }
  bool binary(Json::binary_t& bytes) override {
    float f[4] = {};
    // The length alone tells the types apart: 12 bytes are a vector, 16 a rotation.
    if (bytes.size() != 3 * sizeof(float) && bytes.size() != sizeof f) return false;
    std::memcpy(f, bytes.data(), bytes.size());
    if (!std::all_of(f, f + bytes.size() / sizeof(float), [](float x) { return std::isfinite(x); }))
      return false;
    // The constructor takes w first, while the bytes hold it last.
    return bytes.size() == sizeof f ? Put(Quat(f[3], f[0], f[1], f[2]))
                                    : Put(Vec3(f[0], f[1], f[2]));
  }
  bool start_object(std::size_t) override { return Open(WireTable()); }
  bool start_array(std::size_t) override { return Open(WireList()); }
  bool key(std::string& name) override {
    // Waits here until `Put` stores the value that follows, which may be a whole container closed
    // much later.
    open.back().key = std::move(name);
    return true;
  }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const Json::exception&) override {
    return false;
  }

  WireValue result;

 private:
  struct Container {
    WireValue value;
    std::string key;
  };

  bool Open(WireValue container) {
    open.push_back({std::move(container), {}});
    return open.size() <= kMaxDepth;
  }
  bool Close() {
    WireValue done = std::move(open.back().value);
    // Popped before `Put`, so that the finished container lands in its parent, or in `result` if
    // it was the outermost.
    open.pop_back();
    return Put(std::move(done));
  }
  bool Put(WireValue value) {
    if (open.empty()) {
      result = std::move(value);
    } else if (auto* list = std::get_if<WireList>(&open.back().value)) {
      list->push_back(std::move(value));
    } else {
      // If a key comes twice, the later value wins.
      std::get<WireTable>(open.back().value)[open.back().key] = std::move(value);
    }
    return true;
  }

  std::vector<Container> open;
};

}  // namespace

std::optional<RoomMessage> RoomMessage::Decode(std::string_view bytes) {
  Reader reader;
  // The size is checked first, so that too long a message is never parsed.
  if (bytes.size() > kMaxMessageBytes ||
      !Json::sax_parse(bytes.begin(), bytes.end(), &reader, Json::input_format_t::msgpack)) {
    return {};
  }
  auto* pair = std::get_if<WireList>(&reader.result);
  if (!pair || pair->size() != 2) return {};
  const int* op = pair->front().As<int>();
  auto* fields = std::get_if<WireTable>(&pair->back());
  // The range is checked before the cast, with `State` as the last kind; a kind added after it
  // must take its place here.
  if (!op || !fields || *op < 0 || *op > static_cast<int>(RoomOp::State)) return {};
  return RoomMessage{static_cast<RoomOp>(*op), std::move(*fields)};
}

std::string RoomMessage::Encode() const {
  std::string bytes;
  // `Sync` without fields becomes [2, {}]. The length is not limited here, but `Decode` refuses
  // more than 8192 bytes.
  Json::to_msgpack(Json::array({static_cast<int>(op), ToJson(fields)}), bytes);
  return bytes;
}

}  // namespace coachline
