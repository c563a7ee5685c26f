#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace isles {

class Assets;

// An Ogg Vorbis asset, kept compressed. Only a mono one can be placed in the world.
struct AudioClip {
  // A longer clip, such as a song, is played as it is read from its file, and so is not held.
  static constexpr float kLongestHeldSeconds = 10.0F;

  static AudioClip Load(Assets& assets, std::string_view name);

  float seconds() const { return static_cast<float>(frames) / static_cast<float>(sample_rate); }
  // All of it, the channels interleaved.
  std::vector<std::int16_t> Decode() const;

  std::string name;
  std::string bytes;           // Empty where the clip is read from `file`.
  std::filesystem::path file;  // The clip's own, where it is not held.
  int channels = 1;
  int sample_rate = 1;
  std::size_t frames = 0;
};

// Reads a clip piece by piece.
class AudioDecoder {
 public:
  // Throws `LoadError` if the bytes are not Ogg Vorbis.
  explicit AudioDecoder(const AudioClip& clip);
  AudioDecoder(const AudioDecoder&) = delete;
  AudioDecoder& operator=(const AudioDecoder&) = delete;
  ~AudioDecoder();

  // Returns how many samples were written: fewer than asked for only at the end.
  std::size_t Read(std::span<std::int16_t> samples);
  void Rewind();

 private:
  friend struct AudioClip;
  struct Stream;

  std::unique_ptr<Stream> stream_;
};

}  // namespace isles
