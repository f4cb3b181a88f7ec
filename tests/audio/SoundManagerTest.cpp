/*
 * Exercises SoundManager inside a test runtime: how many effects can sound at once, when a channel
 * is free again, and how stored switches take effect. Settings have to be written before Make(),
 * because the manager takes them up while it is created and run for its first frame.
 */
#include <gtest/gtest.h>

#include "audio/SoundManager.h"
#include "platform/RuntimeFixture.h"
#include "platform/log/Log.h"
#include "platform/settings/Settings.h"

namespace {

class Sounds : public RuntimeFixture {
protected:
  SoundManager* Make() {
    auto* m = scene().CreateObject("SoundManager")->AddComponent<SoundManager>();
    Frames(1);
    return m;
  }
};

TEST_F(Sounds, EleventhEffectInOneFrameIsDropped) {
  SoundManager* m = Make();
  platform::Log::StartCapture();
  // Ten plays within one frame each get a channel, so the next one finds none, returns null and
  // logs the message.
  for (int i = 0; i < 10; ++i) EXPECT_NE(m->PlayAudio("Success1", false, 1), nullptr);
  EXPECT_EQ(m->PlayAudio("Success1", false, 1), nullptr);
  EXPECT_TRUE(platform::Log::WasWritten("null == audio source"));
  platform::Log::StopCapture();
  Frames(40);
  EXPECT_NE(m->PlayAudio("Jump", false, 1), nullptr) << "channels free up when their clip ends";
}

TEST_F(Sounds, LoopingEffectHoldsItsChannel) {
  SoundManager* m = Make();
  platform::AudioSource* looping = m->PlayAudio("Jump", true, 1);
  Frames(60);
  EXPECT_TRUE(looping->isPlaying());
  EXPECT_NE(m->FindAudioChannel(), looping);
}

TEST_F(Sounds, StoredSwitchesApplyAtStartAndThePauseButtonFlowStoresBoth) {
  rt->settings().SetInt("SoundTovu", 2);
  // The stored 2 means off here; the resume calls below put 1 back.
  SoundManager* m = Make();
  EXPECT_FALSE(m->soundOpen);
  EXPECT_TRUE(m->PlayAudio("Jump", false, 1)->mute) << "effects still run, muted";
  m->ResumeMusic();
  m->ResumeSound();
  EXPECT_EQ(rt->settings().GetInt("SoundTovu"), 1);
  EXPECT_EQ(rt->settings().GetInt("MusicKey"), 1);
  EXPECT_TRUE(m->soundOpen);
}

TEST_F(Sounds, UnknownStoredValueLeavesTheSwitchOnAndStoresNothing) {
  rt->settings().SetInt("SoundTovu", 7);
  SoundManager* m = Make();
  EXPECT_TRUE(m->soundOpen);
  EXPECT_EQ(rt->settings().GetInt("SoundTovu"), 7);
}

} // namespace
