/*
 * Plays the game's clips through the real mixer and measures what comes out, without a sound
 * device. After `Listen` has put a loopback output into the mixer, `Play` starts a source and
 * `Hear` runs frames, rendering one frame's worth of samples after each. Tests that skip `Listen`
 * cover playing time without an output, the levels and lengths of the shipped clips, and the
 * refusal of a bad file.
 */
#include "engine/assets/assets.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/temp_folder.hpp"
#include "support/world_test.hpp"

namespace isles {
namespace {

class Audio : public WorldTest {
 protected:
  struct Loudness {
    double left = 0.0;
    double right = 0.0;
  };

  void Listen() {
    std::unique_ptr<LoopbackOutput> output = OpenLoopback();
    ASSERT_NE(output, nullptr);
    ears_ = output.get();
    // The mixer now owns the output; `ears_` only borrows it, so it is good for as long as the
    // mixer keeps this output.
    mixer.SetOutput(std::move(output));
  }

  AudioSource& Play(std::string_view clip, bool loop) {
    auto& source = world.AddRoot("source").Add<AudioSource>();
    source.clip = &world.Get<Assets>().Get<AudioClip>(clip);
    source.loop = loop;
    source.Play();
    return source;
  }

  // The mean size of a sample, from 0 to 32768.
  Loudness Hear(int frames) {
    Loudness sum;
    // Left and right samples alternate, for a sixtieth of a second: at a rate of 48000 that would
    // be 1600 values, 800 for each ear.
    std::vector<std::int16_t> samples(2 * LoopbackOutput::kSampleRate / 60);
    for (int frame = 0; frame < frames; ++frame) {
      RunFrames();
      ears_->Render(samples);
      for (std::size_t i = 0; i < samples.size(); ++i) {
        (i % 2 == 0 ? sum.left : sum.right) += std::abs(samples[i]);
      }
    }
    const double count = frames * static_cast<double>(samples.size()) / 2;
    return {sum.left / count, sum.right / count};
  }

  // The mixer dithers, so that even silence is not all zeros.
  static constexpr double kSilence = 1.0;
  AudioMixer& mixer = world.Get<AudioMixer>();

 private:
  LoopbackOutput* ears_ = nullptr;
};

TEST_F(Audio, ASourceOnTheRightIsHeardOnTheRightAndNotAtAllAtTheLowestLevel) {
  Listen();
  Object& listener = world.AddRoot("listener");
  listener.transform().SetRotation(FromYaw(90));
  mixer.SetListener(listener);
  // At yaw 90 the listener faces +x and its right is -z. A mixer that ignored the rotation would
  // hear this source from behind, equally in both ears.
  Play("audio/effects/razor_loop.ogg", true).transform().SetPosition(listener.transform().right());
  const Loudness heard = Hear(100);
  EXPECT_GT(heard.right, 100);
  EXPECT_GT(heard.right, 3 * heard.left);

  mixer.SetLevel(AudioGroup::kMusic, -80);
  EXPECT_GT(Hear(30).right, 100);
  mixer.SetLevel(AudioGroup::kSound, -80);
  // These frames are thrown away, to keep the change of level out of the measurement.
  Hear(5);
  EXPECT_LT(Hear(30).right, kSilence);
}

TEST_F(Audio, StreamedMusicLoopsWithoutAGap) {
  Listen();
  const AudioSource& music = Play("audio/music/harbour.ogg", true);
  // Skips to one second before the end; the 180 frames after it then run from there to two seconds
  // into the repeat. They are measured singly, since a mean over them all would hide a short gap.
  Hear(ToInt((music.clip->seconds() - 1) * 60));
  for (int frame = 0; frame < 180; ++frame) ASSERT_GT(Hear(1).left, 50) << frame;
}

TEST_F(Audio, WithoutADeviceAOneShotStillLastsAsLongAsItsClip) {
  const AudioSource& source = Play("audio/effects/crash_land.ogg", false);
  // With the game's clock stopped, the source can only end if it counts real time.
  world.clock().SetTimeScale(0);
  RunSeconds(source.clip->seconds() - 0.1F);
  EXPECT_TRUE(source.playing());
  RunSeconds(0.2F);
  EXPECT_FALSE(source.playing());
}

TEST_F(Audio, EveryClipOfTheGameIsAudibleAndUnclipped) {
  auto& assets = world.Get<Assets>();
  int clips = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(assets.PathOf("audio"))) {
    if (file.is_directory()) continue;
    const AudioClip& clip = assets.Get<AudioClip>(file.path().string());
    // `minmax` returns copies of the two samples, so they outlive the decoded buffer.
    const auto [lowest, highest] = std::ranges::minmax(clip.Decode());
    // Negating happens in `int`, where -(-32768) fits.
    const int peak = std::max<int>(-lowest, highest);
    EXPECT_GT(peak, 2000) << file;
    EXPECT_LT(peak, 32000) << file;
    const bool is_tune = file.path().parent_path().filename() == "music";
    EXPECT_TRUE(is_tune ? clip.seconds() >= 45 : clip.channels == 1) << file;
    // A tune is read from its file as it plays, so that none is held.
    EXPECT_EQ(clip.bytes.empty(), is_tune) << file;
    ++clips;
  }
  // Without this, an empty or misplaced folder would pass.
  EXPECT_GT(clips, 100);
}

TEST_F(Audio, AFileThatIsNotSoundIsRefusedByName) {
  const TempFolder folder;
  folder.Write("noise.ogg", "not a sound");
  EXPECT_THAT([&] { Assets(folder.path()).Get<AudioClip>("noise.ogg"); },
              testing::ThrowsMessage<LoadError>(testing::HasSubstr("noise.ogg")));
}

}  // namespace
}  // namespace isles
