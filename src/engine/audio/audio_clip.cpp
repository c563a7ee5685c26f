/*
 * Decodes Ogg Vorbis sound to 16-bit samples through vorbisfile, which pulls its input through the
 * callbacks in `Stream`, from memory or from an open file alike. `AudioClip::Load` opens a decoder
 * on the compressed bytes to learn the format and length, then keeps either the bytes or only the
 * path. A later decoder picks its input by which of the two is there, so `Decode` and piecewise
 * reading work the same for both.
 */
#include "engine/audio/audio_clip.hpp"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstdio>

#include "engine/assets/assets.hpp"
#include "engine/core/error.hpp"

namespace isles {

// The clip's bytes, or its file, as the file that the library thinks it is reading.
struct AudioDecoder::Stream {
  static std::size_t Read(void* to, std::size_t size, std::size_t count, void* self) {
    auto& stream = *static_cast<Stream*>(self);
    if (stream.disk) return std::fread(to, size, count, stream.disk.get());
    // `copy` throws if the offset is past the end, which the clamp in `Seek` rules out. At the end
    // it copies nothing, and the 0 returned tells the library so.
    const std::size_t read = stream.bytes.copy(static_cast<char*>(to), size * count, stream.offset);
    stream.offset += read;
    return read / size;
  }

  static int Seek(void* self, ogg_int64_t offset, int from) {
    auto& stream = *static_cast<Stream*>(self);
    if (stream.disk) return fseeko(stream.disk.get(), static_cast<off_t>(offset), from);
    const ogg_int64_t end = std::ssize(stream.bytes);
    // Other origins count from the present offset. With 100 bytes, SEEK_END and -30 give 70, while
    // SEEK_END and 5 give 105, clamped to 100.
    const ogg_int64_t origin = from == SEEK_SET ? 0 : from == SEEK_END ? end : Tell(self);
    stream.offset = static_cast<std::size_t>(std::clamp<ogg_int64_t>(origin + offset, 0, end));
    return 0;
  }

  static long Tell(void* self) {
    auto& stream = *static_cast<Stream*>(self);
    if (stream.disk) return static_cast<long>(ftello(stream.disk.get()));
    return static_cast<long>(stream.offset);
  }

  // Only a view, so a clip that holds its bytes has to outlive the decoder and leave them alone.
  std::string_view bytes;
  std::size_t offset = 0;
  std::unique_ptr<std::FILE, decltype(&std::fclose)> disk{nullptr, &std::fclose};
  OggVorbis_File file{};
};

AudioDecoder::AudioDecoder(const AudioClip& clip) : stream_(std::make_unique<Stream>()) {
  stream_->bytes = clip.bytes;
  if (clip.bytes.empty() && !clip.file.empty()) {
    stream_->disk.reset(std::fopen(clip.file.c_str(), "rb"));
    if (!stream_->disk) throw LoadError(clip.name + ": cannot be read");
  }
  // There is no close callback, because `disk` owns the file: `ov_clear` runs first in the
  // destructor, and the file closes after it with the stream.
  const ov_callbacks callbacks{&Stream::Read, &Stream::Seek, nullptr, &Stream::Tell};
  if (ov_open_callbacks(stream_.get(), &stream_->file, nullptr, 0, callbacks) != 0) {
    throw LoadError(clip.name + ": not an Ogg Vorbis file");
  }
}

AudioDecoder::~AudioDecoder() { ov_clear(&stream_->file); }

std::size_t AudioDecoder::Read(std::span<std::int16_t> samples) {
  constexpr int kBigEndian = std::endian::native == std::endian::big ? 1 : 0;
  constexpr int kSampleBytes = sizeof(std::int16_t);
  constexpr int kSigned = 1;
  std::size_t written = 0;
  // `ov_read` may return far less than was asked for, hence the loop. 4096 bytes returned count as
  // 2048 samples; zero is the end and a negative value an error, and both stop it.
  while (written < samples.size()) {
    const std::span<std::int16_t> rest = samples.subspan(written);
    const long bytes =
        ov_read(&stream_->file, reinterpret_cast<char*>(rest.data()),
                static_cast<int>(rest.size_bytes()), kBigEndian, kSampleBytes, kSigned, nullptr);
    if (bytes <= 0) break;
    written += static_cast<std::size_t>(bytes) / kSampleBytes;
  }
  return written;
}

void AudioDecoder::Rewind() { ov_pcm_seek(&stream_->file, 0); }

AudioClip AudioClip::Load(Assets& assets, std::string_view name) {
  constexpr ogg_int64_t kLongestSeconds = 3600;
  AudioClip clip{.name = std::string(name), .bytes = ReadFile(assets.PathOf(name))};
  const AudioDecoder decoder(clip);
  const vorbis_info& info = *ov_info(&decoder.stream_->file, -1);
  const ogg_int64_t frames = ov_pcm_total(&decoder.stream_->file, -1);
  // The library reports a failed total as a negative number, so that is refused here too. At 44100
  // Hz the limit is 158,760,000 frames.
  if (info.channels > 2 || frames <= 0 || frames > kLongestSeconds * info.rate) {
    throw LoadError(clip.name + ": expected up to an hour of mono or stereo sound");
  }
  clip.channels = info.channels;
  clip.sample_rate = static_cast<int>(info.rate);
  clip.frames = static_cast<std::size_t>(frames);
  // `seconds()` divides the frames by the rate, so both have to be set by now.
  if (clip.seconds() > kLongestHeldSeconds) {
    clip.file = assets.PathOf(name);
    // Empty bytes are what send later decoders to the file. The decoder above still views the old
    // bytes, so it must not be read after this.
    clip.bytes = {};
  }
  return clip;
}

std::vector<std::int16_t> AudioClip::Decode() const {
  std::vector<std::int16_t> samples(frames * channels);
  // The length was a forecast; the vector shrinks to what was really decoded.
  samples.resize(AudioDecoder(*this).Read(samples));
  return samples;
}

}  // namespace isles
