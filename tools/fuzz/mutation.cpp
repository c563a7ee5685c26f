/*
 * Makes a randomly spoilt copy of an input file, with a few words on what was done. Raw damage
 * cuts or overwrites bytes. Structured damage parses JSON, changes one value and writes it out
 * again, so the result stays well-formed. The model path lifts the JSON chunk out, sends it
 * through the JSON path, then mends the padding and lengths around it. The choices are all drawn
 * from the caller's generator, so the order of the draws decides the mutant.
 */
#include "mutation.hpp"

#include <fmt/core.h>

#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string_view>

namespace isles::fuzz {
namespace {

using Json = nlohmann::ordered_json;
using Pointer = Json::json_pointer;

constexpr float kShareOfRawDamage = 0.1F;
constexpr int kMostSpoiltBytes = 8;
constexpr std::size_t kLongestQuote = 80;

// A glTF binary starts with the file's header and the JSON chunk's, each with a length.
constexpr std::size_t kFileLengthAt = 8;
constexpr std::size_t kJsonLengthAt = 12;
constexpr std::size_t kJsonAt = 20;

int IndexIn(const auto& list, Random& random) {
  return random.Range(0, static_cast<int>(list.size()));
}

// Walks down at random, so that a short list is as likely to be spoilt as a long one.
Pointer PickValue(const Json& root, Random& random) {
  constexpr float kShareThatStops = 0.08F;
  Pointer path;
  const Json* node = &root;
  // The path stays empty only when the root is a scalar or an empty container, since one step is
  // taken before the draw can stop the walk.
  while (node->is_structured() && !node->empty()) {
    const int index = IndexIn(*node, random);
    const auto child = std::next(node->begin(), index);
    path /= node->is_object() ? child.key() : std::to_string(index);
    node = &*child;
    if (random.Value() < kShareThatStops) break;
  }
  return path;
}

Json Replacement(const Json& root, const Json& old, Random& random) {
  static const Json kNumbers = Json::parse(
      "[0, 0, -1, -1, 1, 2, 7, 0.5, 1e-9, 1e-42, 300, 99999, -99999, 2147483647, -2147483648,"
      " 4294967296, 3e38, -3e38, 1e300]");
  static const Json kOthers = Json::parse(
      R"([null, true, false, "", "?", "{0} {} {", "<color=#", [], [[]], [0, 0, 0], {}, {"": {}}])");
  const float roll = random.Value();
  // A number at 0.8 or above falls through to the mixed list, so it never reaches the copy at the
  // end. An array is emptied below 0.4, and gets a value from elsewhere between 0.4 and 0.5.
  if (old.is_number() && roll < 0.8F) return kNumbers[IndexIn(kNumbers, random)];
  if (old.is_boolean() && roll < 0.8F) return !old.get<bool>();
  if (old.is_array() && roll < 0.4F) return Json::array();
  if (roll > 0.5F) return kOthers[IndexIn(kOthers, random)];
  // Something that is right elsewhere in the file.
  return root[PickValue(root, random)];
}

std::string SpoilOneValue(Json& root, Random& random) {
  const Pointer path = PickValue(root, random);
  const float roll = random.Value();
  // An empty path is the whole document, which can only be replaced. For an array element, a roll
  // of 0.05 repeats it, 0.2 removes it and 0.6 replaces it.
  if (path.empty() || roll > 0.25F) {
    Json value = Replacement(root, root[path], random);
    root[path] = std::move(value);
    // The dump escapes everything beyond ASCII, so cutting the quote short cannot split a
    // character.
    return fmt::format("{} = {:.{}}", path.to_string(), root[path].dump(-1, ' ', true),
                       kLongestQuote);
  }
  // JSON Patch inserts when it copies to an array index, which leaves two equal neighbours. Under
  // an object key the copy would change nothing.
  const bool repeat = roll < 0.1F && root[path.parent_pointer()].is_array();
  root = root.patch({{{"op", repeat ? "copy" : "remove"},
                      {"from", path.to_string()},
                      {"path", path.to_string()}}});
  return path.to_string() + (repeat ? " repeated" : " removed");
}

void WriteLength(std::string& bytes, std::size_t at, std::size_t length) {
  const auto word = static_cast<std::uint32_t>(length);
  std::memcpy(&bytes[at], &word, sizeof word);
}

std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFFU;
  for (const char byte : bytes) {
    crc ^= static_cast<std::uint8_t>(byte);
    // The subtraction gives all ones when the low bit is set and zero otherwise, which applies the
    // polynomial without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1U) ^ (0xEDB88320U & (0U - (crc & 1U)));
  }
  return ~crc;
}

// Rewrites the checksum of every whole chunk after the signature, so that the damage reaches the
// decoder instead of stopping at the first check.
void MakeChecksumsGood(std::string& png) {
  constexpr std::size_t kSignature = 8;
  constexpr std::size_t kFraming = 12;  // Length, type and checksum.
  const auto word = [&png](std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
      value = value << 8U | static_cast<std::uint8_t>(png[at + i]);
    return value;
  };
  for (std::size_t at = kSignature; at + kFraming <= png.size();) {
    const std::size_t length = word(at);
    // The loop condition keeps this subtraction from wrapping, whereas adding to a spoilt length
    // might overflow. Chunks from here on keep their old checksums.
    if (length > png.size() - at - kFraming) return;
    // The checksum covers type and data but not the length. A header chunk of 13 bytes at 8 is
    // summed from 12 to 28, stored big-endian at 29, and the next chunk starts at 33.
    std::uint32_t crc = Crc32(std::string_view(png).substr(at + 4, length + 4));
    for (std::size_t i = 4; i-- > 0; crc >>= 8U) {
      png[at + 8 + length + i] = static_cast<char>(crc & 0xFFU);
    }
    at += length + kFraming;
  }
}

}  // namespace

Mutant MutateBytes(std::string bytes, Random& random) {
  if (random.Value() < 0.25F) {
    bytes.resize(IndexIn(bytes, random));
    return {bytes, fmt::format("cut to {} bytes", bytes.size())};
  }
  std::string change = "overwritten at";
  for (int left = random.Range(1, kMostSpoiltBytes + 1); left > 0; --left) {
    const int at = IndexIn(bytes, random);
    bytes[at] = static_cast<char>(random.Bits());
    change += fmt::format(" {}", at);
  }
  return {bytes, change};
}

Mutant MutatePicture(std::string bytes, Random& random) {
  Mutant mutant = MutateBytes(std::move(bytes), random);
  if (random.Value() < 0.5F) {
    MakeChecksumsGood(mutant.bytes);
    mutant.change += ", with the checksums made good";
  }
  return mutant;
}

Mutant MutateJson(const std::string& text, Random& random) {
  if (random.Value() < kShareOfRawDamage) return MutateBytes(text, random);
  Json root = Json::parse(text);
  std::string change = SpoilOneValue(root, random);
  return {root.dump(), std::move(change)};
}

Mutant MutateModel(const std::string& bytes, Random& random) {
  if (random.Value() < 2 * kShareOfRawDamage) return MutateBytes(bytes, random);
  std::uint32_t json_length = 0;
  std::memcpy(&json_length, &bytes[kJsonLengthAt], sizeof json_length);
  auto [json, change] = MutateJson(bytes.substr(kJsonAt, json_length), random);
  while (json.size() % sizeof json_length != 0) json += ' ';
  // The first 20 bytes keep the chunk's type. JSON of 1021 bytes was padded to 1024, and that
  // padded size is what both lengths must count.
  std::string model = bytes.substr(0, kJsonAt) + json + bytes.substr(kJsonAt + json_length);
  WriteLength(model, kFileLengthAt, model.size());
  WriteLength(model, kJsonLengthAt, json.size());
  return {model, change};
}

}  // namespace isles::fuzz
