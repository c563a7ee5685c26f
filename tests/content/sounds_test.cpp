/*
 * Plays clips through the sound pool and checks how many sources are idle and which clips are
 * heard.
 */
#include "content/audio/sounds.hpp"

#include <set>

#include "engine/audio/audio_source.hpp"
#include "support/world_test.hpp"

namespace isles {
namespace {

class SoundPoolTest : public WorldTest {
 protected:
  SoundPoolTest() {
    world.Build([this] { pool = &BuildSoundPool(world); });
  }

  std::set<const AudioClip*> Playing() {
    std::set<const AudioClip*> playing;
    for (const AudioSource* source : world.FindAll<AudioSource>()) {
      if (source->playing()) playing.insert(source->clip);
    }
    return playing;
  }

  SoundPool* pool = nullptr;
  const ClipSet clips = LoadClipSet(world, "skills");
};

TEST_F(SoundPoolTest, GrowsWhenItRunsDryAndTakesEverySourceBack) {
  // The pool begins with ten sources, so the eleventh sound makes it add one, and all eleven are
  // idle again once the clips end.
  for (int i = 0; i < 11; ++i) pool->PlaySound(clips[0], {});
  EXPECT_EQ(pool->idle_count(), 0);
  RunSeconds(5.0F);
  EXPECT_EQ(pool->idle_count(), 11);
}

TEST_F(SoundPoolTest, ALoopPlaysUntilItIsStoppedAndASecondStopDoesNothing) {
  AudioSource* loop = pool->PlayLoopSound(clips[0], {});
  RunSeconds(5.0F);
  EXPECT_TRUE(loop->playing());

  // The first pass is the real stop; the repeat and the null must leave the count at 10 rather
  // than hand the source back twice.
  for (AudioSource* stopped : {loop, loop, static_cast<AudioSource*>(nullptr)}) {
    pool->ManualStopLoopAudioSource(stopped);
    EXPECT_EQ(pool->idle_count(), 10);
  }
  EXPECT_FALSE(loop->playing());

  // Nor does it cut off the sound that has the source by then.
  for (int i = 0; i < 10; ++i) pool->PlaySound(clips[1], {});
  // Ten sounds have taken all ten sources, so the old pointer now belongs to one of them.
  pool->ManualStopLoopAudioSource(loop);
  EXPECT_TRUE(loop->playing());
}

TEST_F(SoundPoolTest, ARandomPickNeverTakesTheLastOfSeveralClips) {
  // Forty picks make it all but certain that both allowed clips turn up. The call after them shows
  // that a lone clip is still played.
  for (int i = 0; i < 40; ++i) pool->PlayRandomSound({clips[0], clips[1], clips[2]}, {});
  pool->PlayRandomSound({clips[3]}, {});
  EXPECT_THAT(Playing(), testing::UnorderedElementsAre(clips[0], clips[1], clips[3]));
}

}  // namespace
}  // namespace isles
