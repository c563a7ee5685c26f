/*
 * Plays clips through OpenAL, to a sound device or into samples that the caller asks for.
 * `OpenAlOutput` makes the voices: short clips share one decoded buffer each, and long ones are
 * decoded in pieces as they play. A voice owns its source and does its work in `Update`, which
 * starts the sound and, for a streamed one, refills the queue. The macro has alext.h declare the
 * extension functions that are called here.
 */
#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <map>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_output.hpp"

namespace isles {
namespace {

// Clips that are not held are decoded as they play, into buffers that together hold about 1.5 s
// of stereo: enough to play through the longest frame of a scene load.
constexpr int kStreamBuffers = 16;
// Counted across both channels: 4096 stereo frames, or about 0.09 s at 44100 Hz. It is even, so a
// full buffer never splits a stereo frame.
constexpr int kStreamBufferSamples = 8192;

// Owns one OpenAL buffer. The library refuses to delete or refill a buffer that a source still
// uses, so the source has to let go first.
class Buffer {
 public:
  Buffer() { alGenBuffers(1, &id_); }
  Buffer(const Buffer&) = delete;
  Buffer& operator=(const Buffer&) = delete;
  ~Buffer() { alDeleteBuffers(1, &id_); }

  ALuint id() const { return id_; }

  void Fill(const AudioClip& clip, std::span<const std::int16_t> samples) const {
    // The library copies the samples, so the caller may drop them at once.
    alBufferData(id_, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), clip.sample_rate);
  }

 private:
  ALuint id_ = 0;
};

class Source {
 public:
  // When no more sources can be had, the id stays 0. `NewVoice` checks for that, and the
  // destructor then deletes nothing.
  Source() { alGenSources(1, &id_); }
  Source(const Source&) = delete;
  Source& operator=(const Source&) = delete;
  ~Source() { alDeleteSources(id_ != 0 ? 1 : 0, &id_); }

  ALuint id() const { return id_; }

  ALint Get(ALenum property) const {
    ALint value = 0;
    alGetSourcei(id_, property, &value);
    return value;
  }

  // The library's listener stays at its origin, and looks down -z.
  void Apply(const VoiceSettings& settings) const {
    alSourcef(id_, AL_GAIN, settings.gain);
    alSourcef(id_, AL_PITCH, settings.pitch);
    // The z axis is flipped to suit: (0, 0, 1) becomes (0, 0, -1), straight ahead of the library's
    // listener. A zero direction puts the sound on the listener itself.
    alSource3f(id_, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);
  }

 private:
  ALuint id_ = 0;
};

class BufferedVoice : public Voice {
 public:
  BufferedVoice(std::unique_ptr<Source> source, const Buffer& buffer, bool loop)
      : source_(std::move(source)) {
    alSourcei(source_->id(), AL_BUFFER, static_cast<ALint>(buffer.id()));
    alSourcei(source_->id(), AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  }

  void Update(const VoiceSettings& settings) override {
    source_->Apply(settings);
    // Only a source that has never played is in the initial state, so a finished sound is not
    // started again. The settings go in first, so that it does not begin at the default gain.
    if (source_->Get(AL_SOURCE_STATE) == AL_INITIAL) alSourcePlay(source_->id());
  }

 private:
  std::unique_ptr<Source> source_;
};

// Keeps a reference to the clip, which therefore has to outlive the voice.
class StreamedVoice : public Voice {
 public:
  StreamedVoice(std::unique_ptr<Source> source, const AudioClip& clip, bool loop)
      : clip_(clip), decoder_(clip), loop_(loop), source_(std::move(source)) {}

  void Update(const VoiceSettings& settings) override {
    source_->Apply(settings);
    // Played buffers still count as queued until they are taken off, so this comes before the
    // refill.
    for (ALint played = source_->Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
      ALuint unqueued = 0;
      alSourceUnqueueBuffers(source_->id(), 1, &unqueued);
    }
    while (source_->Get(AL_BUFFERS_QUEUED) < kStreamBuffers && QueueNext()) {
    }
    // A source that has run dry stays stopped until it is told to play again.
    if (source_->Get(AL_SOURCE_STATE) != AL_PLAYING && source_->Get(AL_BUFFERS_QUEUED) > 0) {
      alSourcePlay(source_->id());
    }
  }

 private:
  bool QueueNext() {
    std::array<std::int16_t, kStreamBufferSamples> samples{};
    std::size_t count = decoder_.Read(samples);
    // A loop fills the rest of the buffer from the start, without a gap: if 3000 samples are left,
    // 5192 follow from the beginning.
    if (count < samples.size() && loop_) {
      decoder_.Rewind();
      count += decoder_.Read(std::span(samples).subspan(count));
    }
    if (count == 0) return false;
    // Buffers leave the queue in the order they joined it, and fewer than 16 are queued here, so
    // the next in the ring is free. The 17th fill reuses the first buffer.
    const Buffer& buffer = buffers_[queued_++ % buffers_.size()];
    buffer.Fill(clip_, std::span(samples).first(count));
    const ALuint id = buffer.id();
    alSourceQueueBuffers(source_->id(), 1, &id);
    return true;
  }

  const AudioClip& clip_;
  AudioDecoder decoder_;
  bool loop_;
  std::size_t queued_ = 0;
  std::array<Buffer, kStreamBuffers> buffers_;
  // Last, so that it lets go of the buffers before they are deleted.
  std::unique_ptr<Source> source_;
};

class OpenAlOutput : public LoopbackOutput {
 public:
  // Takes over `device`, which may be null.
  static std::unique_ptr<OpenAlOutput> Open(ALCdevice* device, const ALCint* attributes) {
    if (device == nullptr) return nullptr;
    auto output = std::make_unique<OpenAlOutput>();
    // Owned before anything can fail, so that every early return closes the device.
    output->device_.reset(device);
    output->context_.reset(alcCreateContext(device, attributes));
    if (!output->context_) return nullptr;
    alcMakeContextCurrent(output->context_.get());
    // The gain already allows for distance, so the library must not fade the sound as well.
    alDistanceModel(AL_NONE);
    return output;
  }

  std::unique_ptr<Voice> NewVoice(const AudioClip& clip, bool loop) override {
    auto source = std::make_unique<Source>();
    if (source->id() == 0) return nullptr;
    if (clip.seconds() > AudioClip::kLongestHeldSeconds) {
      return std::make_unique<StreamedVoice>(std::move(source), clip, loop);
    }
    // Decoded on first use and kept as long as the output. The key is the clip's address, so a
    // clip has to stay in place and unchanged.
    const auto [buffer, is_new] = buffers_.try_emplace(&clip);
    if (is_new) buffer->second.Fill(clip, clip.Decode());
    return std::make_unique<BufferedVoice>(std::move(source), buffer->second, loop);
  }

  void SetPaused(bool paused) override {
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device_.get());
  }

  void Render(std::span<std::int16_t> samples) override {
    // The library counts frames, not samples: 960 samples are 480 frames, or 10 ms.
    alcRenderSamplesSOFT(device_.get(), samples.data(), static_cast<ALCsizei>(samples.size() / 2));
  }

 private:
  struct Closer {
    void operator()(ALCdevice* device) const { alcCloseDevice(device); }
    void operator()(ALCcontext* context) const {
      // A context must not be current when it is destroyed.
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
  };

  // Members are destroyed from the last up, and the order matters: buffers need the context, and
  // the context needs its device.
  std::unique_ptr<ALCdevice, Closer> device_;
  std::unique_ptr<ALCcontext, Closer> context_;
  std::map<const AudioClip*, Buffer> buffers_;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenSoundDevice() {
  return OpenAlOutput::Open(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<LoopbackOutput> OpenLoopback() {
  // Pairs of a key and a value, ended by a zero.
  constexpr std::array<ALCint, 7> kFormat{ALC_FORMAT_CHANNELS_SOFT,
                                          ALC_STEREO_SOFT,
                                          ALC_FORMAT_TYPE_SOFT,
                                          ALC_SHORT_SOFT,
                                          ALC_FREQUENCY,
                                          LoopbackOutput::kSampleRate,
                                          0};
  return OpenAlOutput::Open(alcLoopbackOpenDeviceSOFT(nullptr), kFormat.data());
}

}  // namespace isles
