#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/AudioClipCache.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Runtime.h"

using namespace platform;

namespace {

TEST(AudioClipTest, LengthFollowsSamplesAndRate) {
  auto tone = AudioSynth::Tone("horn", 440, 1.5f);
  ASSERT_NE(tone, nullptr);
  EXPECT_EQ(tone->samples(), 33075);
  EXPECT_FLOAT_EQ(tone->length(), 1.5f);
  auto stereo = AudioClip::Create("s", 48000, 2, 48000);
  EXPECT_FLOAT_EQ(stereo->length(), 1.0f);
  EXPECT_EQ(stereo->pcm().size(), 96000u);
  EXPECT_EQ(AudioClip::Create("bad", 0, 1, 44100), nullptr);
  EXPECT_EQ(AudioClip::Create("bad", 10, 0, 44100), nullptr);
  EXPECT_EQ(AudioClip::FromSamples("odd", {0.1f, 0.2f, 0.3f}, 2, 8000)->samples(), 1);
  // Stored as 16-bit: within half a step of the input, and out-of-range input clips instead of wrapping.
  const std::vector<float> in = {-2.0f, -1.0f, -0.3f, 0.0f, 1e-6f, 0.5f, 0.99999f, 1.0f, 3.0f};
  auto pcm = AudioClip::FromSamples("q", in, 1, 8000);
  for (size_t i = 0; i < in.size(); ++i)
    EXPECT_NEAR(pcm->sample(i), std::clamp(in[i], -1.0f, 32767.0f / 32768.0f), 0.5f / 32768) << in[i];

  auto chime =
      AudioSynth::Concat("chime", {AudioSynth::Tone("a", 660, 0.25f), AudioSynth::Tone("b", 550, 0.5f)});
  EXPECT_NEAR(chime->length(), 0.75f, 1.0f / 22050);
  auto env = AudioSynth::Envelope(AudioSynth::Noise("n", 1.0f, 0.5f, 7), 0.1f, 0.1f);
  EXPECT_FLOAT_EQ(env->sample(0), 0.0f);
  for (float v : env->floats()) EXPECT_LE(std::abs(v), 0.5f);
  EXPECT_EQ(AudioSynth::Noise("n", 0.1f, 0.5f, 7)->pcm(), AudioSynth::Noise("n", 0.1f, 0.5f, 7)->pcm());
  auto mix = AudioSynth::Mix("m", {AudioSynth::Tone("a", 100, 1, 0.9f), AudioSynth::Tone("b", 100, 2, 0.9f)});
  EXPECT_FLOAT_EQ(mix->length(), 2.0f);
  for (float v : mix->floats()) EXPECT_LE(std::abs(v), 1.0f);
}

// Every sample of every wave over several seconds, against the wave computed directly: a phase that
// drifts or wraps wrongly shows up late in the clip.
TEST(AudioClipTest, TonesHoldTheirWaveToTheLastSample) {
  using W = AudioSynth::Wave;
  auto frac = [](double x) { return x - std::floor(x); };
  struct Case {
    W wave;
    float hz;
    double (*f)(double phase);
  };
  const Case cases[] = {
      {W::Sine, 441.0f, [](double p) { return std::sin(2 * std::numbers::pi * p); }},
      {W::Sine, 3.7f, [](double p) { return std::sin(2 * std::numbers::pi * p); }},
      {W::Square, 48.0f, [](double p) { return p < 0.5 ? 1.0 : -1.0; }},
      {W::Saw, 48.0f, [](double p) { return 2 * p - 1; }},
      {W::Triangle, 180.0f, [](double p) { return 1 - 4 * std::fabs(p - 0.5); }},
  };
  for (const Case& c : cases) {
    auto clip = AudioSynth::Tone("t", c.hz, 5.0f, 0.5f, c.wave);
    ASSERT_TRUE(clip);
    ASSERT_EQ(clip->samples(), 5 * AudioSynth::kRate);
    int off = 0;
    for (int i = 0; i < clip->samples(); ++i) {
      double phase = frac(static_cast<double>(c.hz) * i / AudioSynth::kRate);
      // Square and saw jump at a wrap; a sample rounding to either side of it is right.
      if (c.wave != W::Sine && c.wave != W::Triangle && (phase < 1e-6 || phase > 1 - 1e-6 ||
                                                         std::fabs(phase - 0.5) < 1e-6))
        continue;
      off += std::fabs(clip->sample(i) - 0.5 * c.f(phase)) > 1e-3;
    }
    EXPECT_EQ(off, 0) << static_cast<int>(c.wave) << " at " << c.hz << " Hz";
  }
  EXPECT_EQ(AudioSynth::Tone("t", 440, 0.0f), nullptr);
  EXPECT_EQ(AudioSynth::Tone("t", 440, -1.0f), nullptr);
}

TEST(AudioClipCacheTest, ARecipeIsMadeOnceAndSharedAFailedOneIsTriedAgain) {
  AudioClipCache::Clear();
  int made = 0;
  auto make = [&] {
    ++made;
    return AudioSynth::Tone("hum", 55, 1.0f);
  };
  AudioClipPtr a = AudioClipCache::Get("hum55", make);
  AudioClipPtr b = AudioClipCache::Get("hum55", make);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(a, b);
  EXPECT_NE(AudioClipCache::Get("hum56", make), a);
  EXPECT_EQ(made, 2);
  EXPECT_EQ(AudioClipCache::Get("none", [] { return AudioClipPtr(); }), nullptr);
  EXPECT_TRUE(AudioClipCache::Get("none", make));
  EXPECT_EQ(AudioClipCache::size(), 3u);
  AudioClipCache::Clear();
}

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSource* MakeSource(float seconds, GameObject* go = nullptr) {
    if (!go) go = GameObject::Create("speaker");
    auto* s = go->AddComponent<AudioSource>();
    s->SetPlayOnAwake(false);
    s->SetClip(AudioSynth::Tone("t", 300, seconds));
    return s;
  }
  Runtime rt;
};

TEST_F(AudioSourceTest, PlayingEndsAfterTheClipLengthInRealTimeEvenWhenPaused) {
  GameObject::Create("ears")->AddComponent<AudioListener>();
  auto* s = MakeSource(1.0f);
  EXPECT_FALSE(s->isPlaying());
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  rt.SetTimeScale(0);  // audio ignores the time scale
  rt.RunFrames(59, 1 / 60.f);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 59 / 60.f, 1e-4f);
  rt.RunFrames(2, 1 / 60.f);
  EXPECT_FALSE(s->isPlaying());
  // Play restarts from the beginning.
  s->Play();
  rt.RunFrames(30, 1 / 60.f);
  s->Play();
  EXPECT_FLOAT_EQ(s->time(), 0);
  rt.RunFrames(50, 1 / 60.f);
  EXPECT_TRUE(s->isPlaying());
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
}

// Sources that stop, start again or go away while others play leave the others' time as it is.
TEST_F(AudioSourceTest, SourcesStoppedRestartedOrDestroyedLeaveTheOthersTimeAlone) {
  auto* a = MakeSource(2.0f);
  auto* b = MakeSource(2.0f);
  auto* c = MakeSource(2.0f);
  for (auto* s : {a, b, c}) s->Play();
  rt.RunFrames(30, 1 / 60.f);
  b->Stop();
  Destroy(c->gameObject());
  rt.RunFrames(15, 1 / 60.f);
  b->Play();
  rt.RunFrames(15, 1 / 60.f);
  EXPECT_NEAR(a->time(), 1.0f, 1e-4f);
  EXPECT_NEAR(b->time(), 0.25f, 1e-4f);
  a->gameObject()->SetActive(false);  // stops it
  rt.RunFrames(15, 1 / 60.f);
  EXPECT_FALSE(a->isPlaying());
  EXPECT_NEAR(b->time(), 0.5f, 1e-4f);
}

TEST_F(AudioSourceTest, MutedSourceKeepsPlayingSilentlyAndVolumeStaysItsOwn) {
  GameObject::Create("ears")->AddComponent<AudioListener>();
  auto* s = MakeSource(1.0f);
  s->SetVolume(1.0f);
  s->SetMute(true);
  s->Play();
  rt.RunFrames(30, 1 / 60.f);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_TRUE(s->volume() == 1.0f);
  auto voices = rt.Service<AudioSystem>().Voices();
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_EQ(voices[0].gain, 0.0f);
  s->SetMute(false);
  EXPECT_EQ(rt.Service<AudioSystem>().Voices()[0].gain, 1.0f);
  rt.RunFrames(31, 1 / 60.f);
  EXPECT_FALSE(s->isPlaying());
  s->SetVolume(3);
  EXPECT_EQ(s->volume(), 1.0f);
}

TEST_F(AudioSourceTest, SeveralSourcesPerObjectLoopAndPlayOnAwake) {
  auto* go = GameObject::Create("station");
  auto* once = MakeSource(0.5f, go);
  auto* looped = MakeSource(0.5f, go);
  looped->SetLoop(true);
  once->Play();
  looped->Play();
  rt.RunFrames(120, 1 / 60.f);
  EXPECT_FALSE(once->isPlaying());
  EXPECT_TRUE(looped->isPlaying());
  EXPECT_LT(looped->time(), 0.5f);
  // Hiding the object stops its sources; a play-on-awake source starts when shown.
  go->SetActive(false);
  EXPECT_FALSE(looped->isPlaying());
  looped->SetPlayOnAwake(true);
  go->SetActive(true);
  EXPECT_TRUE(looped->isPlaying());
  EXPECT_FALSE(once->isPlaying());
  // A disabled source does not start.
  once->SetEnabled(false);
  once->Play();
  EXPECT_FALSE(once->isPlaying());
}

TEST_F(AudioSourceTest, NothingIsHeardWithoutAnEnabledListener) {
  auto* s = MakeSource(1.0f);
  s->Play();
  EXPECT_EQ(rt.Service<AudioSystem>().Voices()[0].gain, 0.0f);
  auto* ears = GameObject::Create("cab")->AddComponent<AudioListener>();
  EXPECT_EQ(rt.Service<AudioSystem>().Voices()[0].gain, 1.0f);
  ears->SetEnabled(false);
  EXPECT_EQ(rt.Service<AudioSystem>().Voices()[0].gain, 0.0f);
  EXPECT_TRUE(s->isPlaying());
}

// A flat source ignores where it is; a spatial one fades by its roll-off and pans by its side, both
// computed headless from the listener's pose.
TEST_F(AudioSourceTest, SpatialSourcesFadeAndPanFromTheListenerFlatOnesDoNot) {
  auto* ears = GameObject::Create("ears");
  ears->AddComponent<AudioListener>();
  ears->transform()->SetPosition({100, 0, 100});
  auto* flat = MakeSource(1.0f, GameObject::Create("hud"));
  flat->gameObject()->transform()->SetPosition({5000, 0, 0});
  auto* world = MakeSource(1.0f, GameObject::Create("bell"));
  world->SetSpatial(true);
  world->SetDistances(10, 110);
  world->SetRolloffMode(AudioRolloffMode::Linear);
  world->SetVolume(0.5f);
  AudioSystem& a = rt.Service<AudioSystem>();

  AudioHearing f = a.Hear(*flat);
  EXPECT_EQ(f.gain, 1.0f);
  EXPECT_EQ(f.pan, 0.0f);
  struct Case {
    Vector3 at;
    float gain, pan;
  };
  const Case cases[] = {
      {{100, 0, 105}, 0.5f, 0.0f},     // inside the minimum, straight ahead
      {{160, 0, 100}, 0.25f, 1.0f},    // halfway out, on the right
      {{40, 0, 100}, 0.25f, -1.0f},    // halfway out, on the left
      {{100, 0, 210}, 0.0f, 0.0f},     // at the maximum
      {{100, 0, -900}, 0.0f, 0.0f},    // far beyond
  };
  for (const Case& c : cases) {
    world->gameObject()->transform()->SetPosition(c.at);
    AudioHearing h = a.Hear(*world);
    EXPECT_NEAR(h.gain, c.gain, 1e-5f) << c.at.x << "," << c.at.z;
    EXPECT_NEAR(h.pan, c.pan, 1e-5f) << c.at.x << "," << c.at.z;
  }
  // The voice handed to a device carries the same figures, and the source in the listener's frame.
  world->gameObject()->transform()->SetPosition({160, 0, 100});
  world->Play();
  auto voices = a.Voices();
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_NEAR(voices[0].gain, 0.25f, 1e-5f);
  EXPECT_NEAR(voices[0].relative.x, 60.0f, 1e-3f);
  // Turning the listener round puts the sound on the other side.
  ears->transform()->SetEulerAngles({0, 180, 0});
  EXPECT_NEAR(a.Hear(*world).pan, -1.0f, 1e-5f);
  world->SetMute(true);
  EXPECT_EQ(a.Hear(*world).gain, 0.0f);

  // Distances stay usable whatever is asked.
  world->SetDistances(50, 20);
  EXPECT_GT(world->maxDistance(), world->minDistance());
  world->SetDistances(-1, std::nanf(""));
  EXPECT_GT(world->minDistance(), 0.0f);
  EXPECT_GT(world->maxDistance(), world->minDistance());
  EXPECT_EQ(world->DistanceGain(std::nanf("")), 1.0f);
}

}  // namespace
