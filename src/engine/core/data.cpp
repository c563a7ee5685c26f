/*
 * Turns JSON text into light nodes that check what is read from them. A node shares ownership of
 * its parsed document, points at one value inside it and carries the path that led there. Parsing
 * yields the root, indexing steps to children that may be absent, and the typed reads convert a
 * value or refuse it. Refusals end in `Fail`, which puts the source name and the path in front of
 * the message. An absent value is treated as JSON null throughout, so optional fields can be
 * walked without checks.
 */
#include "engine/core/data.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/error.hpp"

namespace isles {

using Json = nlohmann::ordered_json;

// Nodes hold raw pointers into `root`, so it must neither change nor move once a node exists; they
// share it as const.
struct DataNode::Document {
  std::string source;
  Json root;
};

struct DataNode::Access {
  // Stands in a shared null for an absent value, so callers can query the result without testing
  // the pointer.
  static const Json& Value(const DataNode& node) {
    static const Json kNothing;
    return node.value_ != nullptr ? *static_cast<const Json*>(node.value_) : kNothing;
  }

  static DataNode Root(std::string source, Json root) {
    DataNode node;
    node.document_ = std::make_shared<Document>(Document{std::move(source), std::move(root)});
    // Taken only after the move to the heap: a pointer into the parameter would dangle.
    node.value_ = &node.document_->root;
    return node;
  }

  // A null `value` makes an absent node, which still has its path, so a later read can name the
  // field that is lacking.
  static DataNode Child(const DataNode& parent, const Json* value, std::string path) {
    DataNode node;
    node.document_ = parent.document_;
    node.value_ = value;
    node.path_ = std::move(path);
    return node;
  }
};

namespace {

// Copying and printing a document recurse, so depth without limit would overflow the stack.
constexpr int kMaxDepth = 64;
// No length, time or force comes near it, and products of a few such numbers stay finite.
constexpr double kLargestFloat = 1e6;

std::string Describe(const Json& value) {
  if (value.is_null()) return "nothing";
  if (value.is_array()) return fmt::format("a list of {}", value.size());
  return value.is_object() ? "an object" : value.dump();
}

template <typename V>
V ReadVector(const DataNode& node) {
  // The kind is tested before `Items`, which would otherwise refuse a non-list itself with a
  // message that lacks the count.
  const auto count = static_cast<std::size_t>(V::length());
  if (!node.IsArray() || node.Items().size() != count) {
    node.Expected(fmt::format("a list of {} numbers", count));
  }
  V vector;
  for (int i = 0; i < V::length(); ++i) vector[i] = node.At(i).As<float>();
  return vector;
}

// Takes six or eight hex digits after the '#'. With eight, the lowest byte is the opacity:
// "#ff000080" reads as 0xff000080, so the colour is 0xff0000 and the opacity 128 / 255, about 0.5.
Color ReadHexColor(const DataNode& node, std::string_view text) {
  constexpr std::size_t kOpaqueLength = 7;
  constexpr std::size_t kLengthWithOpacity = 9;
  unsigned hex = 0;
  const char* const end = text.data() + text.size();
  // The length is tested first, so `text[0]` is not reached for an empty text. Parsing has to stop
  // exactly at the end: "#12g456" stops at the 'g' and is refused.
  if ((text.size() != kOpaqueLength && text.size() != kLengthWithOpacity) || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, hex, 16).ptr != end) {
    node.Expected("a colour such as \"#ffcc00\"");
  }
  if (text.size() == kOpaqueLength) return Rgb(hex);
  return Rgb(hex >> 8U, static_cast<float>(hex & 0xFFU) / 255.0F);
}

template <typename T>
T ReadWithin(const DataNode& node, T min, T max) {
  const T value = node.As<T>();
  if (value < min || value > max) node.Expected(fmt::format("a number from {} to {}", min, max));
  return value;
}

}  // namespace

std::string ReadFile(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) throw LoadError(fmt::format("{}: {}", file.string(), error.message()));
  std::string bytes(size, '\0');
  // Asks for exactly the measured size, so a file that has become shorter since then counts as a
  // failed read.
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    throw LoadError(fmt::format("{}: cannot be read", file.string()));
  }
  return bytes;
}

DataNode DataNode::Load(const std::filesystem::path& file) {
  return Parse(ReadFile(file), file.string());
}

DataNode DataNode::Parse(std::string_view text, std::string source) {
  // Runs while the parser works, so a document that is too deep is dropped before it is complete.
  // Returning true keeps the value. The `LoadError` is not a `Json::exception` and passes the
  // catch below unchanged.
  const auto limit_depth = [&source](int depth, Json::parse_event_t, const Json&) {
    if (depth > kMaxDepth) throw LoadError(fmt::format("{}: nested too deeply", source));
    return true;
  };
  try {
    return Access::Root(source, Json::parse(text, limit_depth));
  } catch (const Json::exception& error) {
    const std::string_view message = error.what();
    // Cuts the library's bracketed error tag, which ends at the first space. Without a space,
    // `find` gives `npos`, adding 1 wraps to 0 and the whole message stays.
    throw LoadError(fmt::format("{}: {}", source, message.substr(message.find(' ') + 1)));
  }
}

// An absent node gives an absent child instead of a fault, so `node["a"]["b"]` works where "a" is
// missing, and reading the result reports the path "a.b". A value that exists but is no object is
// refused at once.
DataNode DataNode::operator[](std::string_view key) const {
  if (exists() && !IsObject()) Expected("an object");
  const Json& value = Access::Value(*this);
  const auto member = value.find(key);
  return Access::Child(*this, member != value.end() ? &*member : nullptr,
                       path_.empty() ? std::string(key) : fmt::format("{}.{}", path_, key));
}

// Stricter than the lookup by key: an absent node is refused here. An index past the end still
// gives an absent child, with a path such as "waves[3]".
DataNode DataNode::At(std::size_t index) const {
  if (!IsArray()) Expected("a list");
  const Json& value = Access::Value(*this);
  return Access::Child(*this, index < value.size() ? &value[index] : nullptr,
                       fmt::format("{}[{}]", path_, index));
}

bool DataNode::exists() const { return !Access::Value(*this).is_null(); }
bool DataNode::IsBool() const { return Access::Value(*this).is_boolean(); }
bool DataNode::IsNumber() const { return Access::Value(*this).is_number(); }
bool DataNode::IsString() const { return Access::Value(*this).is_string(); }
bool DataNode::IsArray() const { return Access::Value(*this).is_array(); }
bool DataNode::IsObject() const { return Access::Value(*this).is_object(); }

template <>
bool DataNode::As() const {
  if (!IsBool()) Expected("true or false");
  return Access::Value(*this).get<bool>();
}

template <>
double DataNode::As() const {
  if (!IsNumber()) Expected("a number");
  return Access::Value(*this).get<double>();
}

template <>
float DataNode::As() const {
  const auto value = As<double>();
  // Compared as a double, before narrowing could round the value or overflow.
  if (std::abs(value) > kLargestFloat) Expected("a smaller number");
  return static_cast<float>(value);
}

template <>
int DataNode::As() const {
  // `ToInt` truncates and saturates, so a changed value shows that it did not fit: 2.5 becomes 2
  // and 3e9 becomes 2147483647, both refused, while 2.0 passes. The kind is tested first, so that
  // a text is also reported as "a whole number".
  if (!IsNumber() || ToInt(As<double>()) != As<double>()) Expected("a whole number");
  return ToInt(As<double>());
}

template <>
std::string DataNode::As() const {
  if (!IsString()) Expected("a text");
  return Access::Value(*this).get<std::string>();
}

template <>
Vec2 DataNode::As() const {
  return ReadVector<Vec2>(*this);
}

template <>
Vec3 DataNode::As() const {
  return ReadVector<Vec3>(*this);
}

template <>
Vec4 DataNode::As() const {
  return IsString() ? ReadHexColor(*this, As<std::string>()) : ReadVector<Vec4>(*this);
}

int DataNode::Within(int min, int max) const { return ReadWithin(*this, min, max); }

float DataNode::Within(float min, float max) const { return ReadWithin(*this, min, max); }

std::size_t DataNode::IndexIn(const std::vector<std::string_view>& names) const {
  // A value that is no string counts as not found, so both faults list the accepted names. Of
  // equal names the first wins.
  const auto found = IsString() ? std::ranges::find(names, As<std::string>()) : names.end();
  if (found == names.end()) Expected(fmt::format("one of {}", fmt::join(names, ", ")));
  return static_cast<std::size_t>(found - names.begin());
}

std::vector<DataNode> DataNode::Items() const {
  if (exists() && !IsArray()) Expected("a list");
  // An absent node has size 0, so the loop never reaches `At`, which would refuse it.
  std::vector<DataNode> items(Access::Value(*this).size());
  for (std::size_t i = 0; i < items.size(); ++i) items[i] = At(i);
  return items;
}

std::vector<std::pair<std::string, DataNode>> DataNode::Members() const {
  if (exists() && !IsObject()) Expected("an object");
  std::vector<std::pair<std::string, DataNode>> members;
  for (const auto& member : Access::Value(*this).items()) {
    // Goes through `operator[]` so that the member gets its full path for messages.
    members.emplace_back(member.key(), (*this)[member.key()]);
  }
  return members;
}

// Fails on the unknown member itself, so the message carries that member's path. An absent node
// has no members and passes.
void DataNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, member] : Members()) {
    if (std::ranges::find(keys, key) == keys.end()) {
      member.Fail(fmt::format("unknown field; expected one of {}", fmt::join(keys, ", ")));
    }
  }
}

// Neither input changes: the result is a new document. Merge-patch rules apply, so a null removes
// a member and a list is replaced whole: {"a": 1, "b": {"c": 2, "d": 3}} with {"b": {"c": 5, "d":
// null}} gives {"a": 1, "b": {"c": 5}}.
DataNode DataNode::MergedWith(const DataNode& overrides) const {
  if (!exists()) return overrides;
  if (!overrides.exists()) return *this;
  if (!IsObject()) Expected("an object");
  if (!overrides.IsObject()) overrides.Expected("an object");
  Json merged = Access::Value(*this);
  merged.merge_patch(Access::Value(overrides));
  // Compares identity, not names: two parses of the same file count as two documents.
  const bool one_file = document_ == overrides.document_;
  const std::string& source = document_->source;
  DataNode node = Access::Root(
      one_file ? source : fmt::format("{} over {}", overrides.document_->source, source),
      std::move(merged));
  // Faults in the merged node are reported under the path of the overrides, even for members that
  // came from the base.
  node.path_ = overrides.path_;
  return node;
}

std::string DataNode::ToJson() const { return Access::Value(*this).dump(); }

void DataNode::Fail(std::string_view fault) const {
  // A default node has no document to take a name from. At the root the path is empty, and its
  // colon is left out too.
  throw LoadError(fmt::format("{}: {}{}{}", document_ ? document_->source : "no data", path_,
                              path_.empty() ? "" : ": ", fault));
}

void DataNode::Expected(std::string_view what) const {
  Fail(fmt::format("expected {}, found {}", what, Describe(Access::Value(*this))));
}

}  // namespace isles
