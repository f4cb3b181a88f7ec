/*
 * Checks how sound sources play, pause, loop and end, against WAV files the tests write
 * themselves. Most tests run on simulated sound, where playing time advances with the runtime's
 * frames of 1/30 s, so the end of a clip can be checked to the frame. Configure builds a private
 * data folder before the runtime starts, Source puts a speaker in the scene, and Frames moves time
 * on. The device fixtures at the end ask for a real SDL audio driver instead, one that opens and
 * one that does not exist.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/WavInfo.h"
#include "platform/log/Log.h"

namespace fs = std::filesystem;
using platform::Audio;
using platform::AudioSource;
using platform::Log;

namespace {

// WAV numbers are stored lowest byte first, whatever the machine's own order: 22050 is 0x5622 and
// is written as 22 56 00 00.
void Put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

void Put16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}

/// Silence as 16-bit PCM; `extraChunk` puts an odd-sized chunk before the samples.
void WriteWav(const fs::path& file, double seconds, int rate = 22050, int channels = 1, bool extraChunk = false) {
  // For the 0.5 s clip at 22050 Hz this gives 11025 frames, and with one channel of two bytes
  // 22050 data bytes.
  const auto frames = static_cast<std::uint32_t>(seconds * rate);
  const std::uint32_t dataBytes = frames * static_cast<std::uint32_t>(channels) * 2;
  std::string body = "WAVEfmt ";
  // The format chunk holds 16 bytes: format 1 for PCM, channels, sample rate, bytes per second,
  // bytes per frame and bits per sample. The fields must be written in this order.
  Put32(body, 16);
  Put16(body, 1);
  Put16(body, static_cast<std::uint16_t>(channels));
  Put32(body, static_cast<std::uint32_t>(rate));
  Put32(body, static_cast<std::uint32_t>(rate * channels * 2));
  Put16(body, static_cast<std::uint16_t>(channels * 2));
  Put16(body, 16);
  if (extraChunk) {
    body += "LIST";
    // The chunk states 3 bytes but takes up 4, because RIFF pads odd chunks to an even length and
    // leaves the pad out of the size. A reader that skips just 3 bytes lands on the pad and misses
    // the "data" tag.
    Put32(body, 3);
    body += std::string("abc") + '\0';
  }
  body += "data";
  Put32(body, dataBytes);
  body.append(dataBytes, '\0');
  std::string file_bytes = "RIFF";
  // The RIFF size counts everything after itself, including the "WAVE" tag, which is why the body
  // is built first.
  Put32(file_bytes, static_cast<std::uint32_t>(body.size()));
  std::ofstream(file, std::ios::binary) << file_bytes << body;
}

/// Sets an environment variable for the life of the guard.
class EnvGuard {
public:
  EnvGuard(const char* name, const char* value) : name_(name) {
    // The old value is copied into a string, since the pointer from getenv may not survive the
    // setenv that follows.
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value, 1);
  }
  // A variable that was not set before is removed again, which is different from leaving it set to
  // an empty string.
  ~EnvGuard() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
    else ::unsetenv(name_);
  }

private:
  const char* name_;
  std::optional<std::string> old_;
};

/// A runtime on a private data folder holding "Sound/Half" (0.5 s at 22050 Hz).
class AudioTest : public RuntimeFixture {
protected:
  void Configure(platform::RuntimeOptions& o) override {
    data_ = dir_ / "data";
    fs::create_directories(data_ / "Sound");
    fs::create_directories(data_ / "Config");
    // This folder replaces the game's data folder for the run, so the layer names have to be
    // brought along.
    fs::copy_file(fs::path(TRICKFALL_DATA_DIR) / "Config/Layers.json", data_ / "Config/Layers.json");
    WriteWav(data_ / "Sound/Half.wav", 0.5);
    o.dataDir = data_.string();
  }
  void TearDown() override {
    // Log capture is shared by the whole process. It is ended here so that a test which started it
    // does not affect the next one.
    Log::StopCapture();
    Log::ClearCaptured();
    RuntimeFixture::TearDown();
  }
  AudioSource* Source(const std::string& clip) {
    auto* s = scene().CreateObject("Speaker")->AddComponent<AudioSource>();
    s->SetClip(clip);
    return s;
  }
  Audio& audio() { return *rt->GetService<Audio>(); }

  fs::path data_;
};

TEST_F(AudioTest, PlaysForItsClipLengthInGameTime) {
  struct Case {
    const char* name;
    bool loop;
    float pitch;
    int framesPlaying; ///< 1/30 s frames after which it still plays
  };
  // 0.5 s is 15 frames; pitch 2 halves that (7.5), pitch 0.5 doubles it.
  const Case cases[] = {{"plain", false, 1, 14}, {"fast", false, 2, 7}, {"slow", false, 0.5f, 29}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioSource* s = Source("Sound/Half");
    s->loop = c.loop;
    s->pitch = c.pitch;
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    // The clip still plays after the given frames and is over one frame later. For "plain", 14
    // frames are 0.467 s and 15 are the full 0.5 s; for "fast", the end at 7.5 frames is noticed
    // on the eighth.
    Frames(c.framesPlaying);
    EXPECT_TRUE(s->isPlaying());
    Frames(1);
    EXPECT_FALSE(s->isPlaying());
  }
  AudioSource* looped = Source("Sound/Half");
  looped->loop = true;
  looped->Play();
  // 100 frames are 3.33 s, more than six times the clip's length.
  Frames(100);
  EXPECT_TRUE(looped->isPlaying()) << "a loop never ends by itself";
  looped->Stop();
  EXPECT_FALSE(looped->isPlaying());
  looped->Play();
  EXPECT_TRUE(looped->isPlaying()) << "a stopped source plays again";
}

TEST_F(AudioTest, MuteAndVolumeFollowTheFieldsWhilePlaying) {
  AudioSource* s = Source("Sound/Half");
  s->volume = 0.4f;
  s->Play();
  EXPECT_FLOAT_EQ(s->audibleVolume(), 0.4f);
  s->mute = true;
  // Changes to the fields of a playing source are picked up by the next frame, so one has to pass
  // before audibleVolume is read.
  Frames(1);
  EXPECT_TRUE(s->isPlaying()) << "muted still plays";
  EXPECT_FLOAT_EQ(s->audibleVolume(), 0);
  s->mute = false;
  s->volume = 3;
  Frames(1);
  EXPECT_FLOAT_EQ(s->audibleVolume(), 1) << "volume is clamped to 0..1";
  // With the two frames above this makes 15, the clip's full length.
  Frames(13);
  EXPECT_FALSE(s->isPlaying()) << "muting does not stretch the clip";
}

TEST_F(AudioTest, PauseHoldsThePositionAndDisableStops) {
  AudioSource* s = Source("Sound/Half");
  s->Play();
  Frames(10);
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  // These 30 frames are twice the clip's length. If time went on during a pause, the clip would be
  // over before UnPause.
  Frames(30);
  s->UnPause();
  Frames(4);
  EXPECT_TRUE(s->isPlaying()) << "10 + 4 frames played of 15";
  Frames(1);
  EXPECT_FALSE(s->isPlaying());

  s->Play();
  s->gameObject()->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, PlayOnAwakeFromADataFile) {
  std::ofstream(data_ / "Speaker.json") << R"({"name": "Speaker", "components": [
      {"type": "AudioSource", "clip": "Sound/Half", "loop": true, "volume": 0.5}]})";
  auto tmpl = rt->resources().LoadTemplate("Speaker");
  ASSERT_TRUE(tmpl.ok()) << tmpl.error;
  // Nobody calls Play: the source starts because it was instantiated with a clip. After 40 frames
  // a 15-frame clip still plays thanks to the file's "loop".
  auto* s = scene().Instantiate(*tmpl.value)->GetComponent<AudioSource>();
  ASSERT_NE(s, nullptr);
  Frames(40);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->audibleVolume(), 0.5f);
}

TEST_F(AudioTest, AClipIsLoadedOnceAndSharedByItsPath) {
  AudioSource* a = Source("Sound/Half");
  AudioSource* b = Source("Sound/Half");
  ASSERT_NE(a->audioClip(), nullptr);
  EXPECT_EQ(a->audioClip(), b->audioClip());
  EXPECT_FLOAT_EQ(a->audioClip()->length(), 0.5f);
  // With the file gone, the third source can play only if it gets the clip already loaded for that
  // path.
  fs::remove(data_ / "Sound/Half.wav");
  AudioSource* c = Source("Sound/Half");
  c->Play();
  EXPECT_TRUE(c->isPlaying()) << "the file is not read again";
}

TEST_F(AudioTest, ClipLengthComesFromTheWavHeader) {
  // Stereo, another rate and the odd-sized extra chunk together: the length must come from the
  // data size divided by rate and frame size, and the data chunk must be found behind the other
  // one.
  WriteWav(data_ / "Sound/Stereo.wav", 0.25, 44100, 2, true);
  auto info = platform::WavInfo::Read((data_ / "Sound/Stereo.wav").string());
  ASSERT_TRUE(info.ok()) << info.error;
  EXPECT_EQ(info.value.sampleRate, 44100);
  EXPECT_EQ(info.value.channels, 2);
  EXPECT_FLOAT_EQ(info.value.length(), 0.25f);
  std::ofstream(data_ / "Sound/Bad.wav") << "RIFX0000WAVE";
  EXPECT_FALSE(platform::WavInfo::Read((data_ / "Sound/Bad.wav").string()).ok());
}

TEST_F(AudioTest, AClipThatCannotLoadLogsOnceAndPlaysNothing) {
  std::ofstream(data_ / "Sound/Text.wav") << "not a sound";
  Log::StartCapture();
  // The first path has no file, the second a file that is not a WAV. Setting the clip and playing
  // it twice must leave a single log line between them.
  for (const char* path : {"Sound/Nope", "Sound/Text"}) {
    SCOPED_TRACE(path);
    Log::ClearCaptured();
    AudioSource* s = Source(path);
    s->Play();
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    const std::vector<std::string> lines = Log::Captured();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("audio clip \"" + std::string(path) + "\" not loaded: ", 0), 0u) << lines[0];
  }
}

/// A windowless runtime that asks for a real sound device on the given SDL audio driver.
class DeviceAudioTest : public AudioTest {
protected:
  // The driver variables have to be in place before the runtime opens SDL, so they are set while
  // its options are still being filled in. Capture starts here too, to catch errors logged during
  // start-up.
  void Configure(platform::RuntimeOptions& o) override {
    AudioTest::Configure(o);
    o.headless = false;
    o.window = false;
    video_.emplace("SDL_VIDEODRIVER", "dummy");
    driver_.emplace("SDL_AUDIODRIVER", Driver());
    Log::StartCapture();
  }
  // The base tears the runtime down first, while the variables still name the drivers it was
  // started with; then the guards restore the old values.
  void TearDown() override {
    AudioTest::TearDown();
    driver_.reset();
    video_.reset();
  }
  virtual const char* Driver() const = 0;

  std::optional<EnvGuard> video_;
  std::optional<EnvGuard> driver_;
};

class MixerTest : public DeviceAudioTest {
  const char* Driver() const override { return "dummy"; }
};

class NoDeviceTest : public DeviceAudioTest {
  const char* Driver() const override { return "no-such-driver"; }
};

TEST_F(MixerTest, PlaysMutesResamplesAndStops) {
  // Without this check a fallback to simulated sound would let the test succeed without touching
  // the mixer. Looping keeps isPlaying independent of how much real time passes.
  ASSERT_FALSE(audio().simulated());
  AudioSource* s = Source("Sound/Half");
  s->loop = true;
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  s->mute = true;
  Frames(1);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->audibleVolume(), 0);
  s->pitch = 0.7f;
  s->Play();
  EXPECT_TRUE(s->isPlaying()) << "a resampled copy plays";
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(NoDeviceTest, FallsBackToSimulatedSoundAfterOneError) {
  EXPECT_TRUE(audio().simulated());
  int audioErrors = 0;
  // rfind with position 0 tests for a prefix, and each match adds 1.
  for (const std::string& line : Log::Captured()) audioErrors += line.rfind("audio: no audio driver: ", 0) == 0;
  EXPECT_EQ(audioErrors, 1);
  AudioSource* s = Source("Sound/Half");
  s->Play();
  // After the fallback the clip ends on the fifteenth frame, as it does in a headless run.
  Frames(14);
  EXPECT_TRUE(s->isPlaying());
  Frames(1);
  EXPECT_FALSE(s->isPlaying());
}

} // namespace
