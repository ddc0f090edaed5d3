/*
 * Runs a station announcer through simulated time and checks when its three audio sources start,
 * what they play and whether they are muted. SetUp registers short clips, Build assembles the
 * announcer, and the tests then tick the runtime and read the sources. The order of src fixes the
 * roles: 0 announcement, 1 ambience, 2 advert. The mute flag is static, so a test sets it before
 * Build and the fixture resets it on both sides.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levelplay/passengers/StationAnouncement.h"
#include "levelplay/track/AllstationsContainer.h"
#include "menus/pages/Settingspage.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"

using namespace platform;
using game::StationAnouncement;

namespace {

constexpr float kStep = 0.02f;

struct StationAudioTest : ::testing::Test {
  Runtime rt;
  StationAnouncement* ann = nullptr;
  AudioSource* src[3] = {};

  void SetUp() override {
    game::Settingspage::isMute = false;
    // The fixed seed makes the ambience and advert draws repeatable, which the variety check in
    // the cycle test depends on.
    Random::InitState(11);
    // Announcement 2 s; ambience n lasts n s; advert n lasts n / 2 s.
    rt.AddResource<AudioClip>("StationSounds/Delhi", AudioClip::Create("Delhi", 200, 1, 100));
    for (int n = 1; n <= 3; ++n)
      rt.AddResource<AudioClip>("StationAmbienceSounds/STATIONAMBIENCE" + std::to_string(n),
                                AudioClip::Create("STATIONAMBIENCE" + std::to_string(n), 100 * n, 1, 100));
    for (int n = 1; n <= 6; ++n)
      rt.AddResource<AudioClip>("StationAmbienceSounds/SWACHBHARATAD" + std::to_string(n),
                                AudioClip::Create("SWACHBHARATAD" + std::to_string(n), 50 * n, 1, 100));
  }
  void TearDown() override { game::Settingspage::isMute = false; }

  void Build() {
    Runtime::BuildScope scope(rt);
    GameObject* g = GameObject::Create("DelhiAnnouncer");
    for (auto*& s : src) s = g->AddComponent<AudioSource>();
    ann = g->AddComponent<StationAnouncement>();
    ann->StationName = "Delhi";
  }
};

struct Start {
  int source;
  double time;
  std::string clip;
};

TEST_F(StationAudioTest, CyclePlaysAnnouncementAmbienceAndAdvertWithFiveSecondGaps) {
  Build();
  std::vector<Start> starts;
  uint64_t voices[3] = {};
  // 60 s of play. A round takes 18.5 to 23 s (clips of 2, 1 to 3 and 0.5 to 3 s plus three 5 s
  // gaps), so the seventh start is due by about 46 s.
  for (int i = 0; i < 50 * 60; ++i) {
    rt.Tick(kStep);
    for (int s = 0; s < 3; ++s) {
      // A changed voice number marks a new start; a clip that sounds on over later ticks is
      // recorded once.
      if (src[s]->isPlaying() && src[s]->voice() != voices[s]) {
        voices[s] = src[s]->voice();
        starts.push_back({s, rt.time(), src[s]->clip()->name()});
      }
    }
  }
  ASSERT_GE(starts.size(), 7u);
  EXPECT_EQ(src[1]->volume(), 0.35f);
  EXPECT_EQ(src[2]->volume(), 0.35f);
  EXPECT_EQ(src[0]->volume(), 1.0f);
  EXPECT_LE(starts[0].time, 2 * kStep);
  for (size_t i = 0; i < starts.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(starts[i].source, static_cast<int>(i % 3));
    const char* prefix[] = {"Delhi", "STATIONAMBIENCE", "SWACHBHARATAD"};
    EXPECT_EQ(starts[i].clip.rfind(prefix[i % 3], 0), 0u) << starts[i].clip;
    if (i == 0) continue;
    const auto clip = Resources::Load<AudioClip>(
        (starts[i - 1].source == 0 ? "StationSounds/" : "StationAmbienceSounds/") + starts[i - 1].clip);
    ASSERT_TRUE(clip);
    // Starts are seen only at tick ends, hence the tolerance of 0.03 s: after the 2 s announcement
    // the ambience is due 7 s later.
    EXPECT_NEAR(starts[i].time - starts[i - 1].time, clip->length() + 5.0, 1.5 * kStep);
  }
  // A fresh draw each cycle: with this seed the ambience and advert are not all the same.
  bool varied = false;
  // Index 3 would compare Delhi with Delhi; 4 is the first ambience that has an earlier one to
  // differ from.
  for (size_t i = 4; i < starts.size(); ++i)
    if (starts[i].clip != starts[i - 3].clip) varied = true;
  EXPECT_TRUE(varied);
}

TEST_F(StationAudioTest, LevelEndMutesEverySourceWithoutStoppingTheCycle) {
  GameObject* route = GameObject::Create("Stations");
  auto* container = route->AddComponent<game::AllstationsContainer>();
  Build();
  container->_Allstationanouncements = {ann};
  rt.RunSeconds(1.0f, kStep);
  ASSERT_TRUE(src[0]->isPlaying());
  container->Allstaionsanouncementsstatus(true);
  for (auto* s : src) EXPECT_TRUE(s->mute());
  EXPECT_TRUE(src[0]->isPlaying());
  // 8 s in all: the ambience is due near 7 s, after the 2 s clip and its gap, so it starts when
  // the mute is already set.
  rt.RunSeconds(7.0f, kStep);
  EXPECT_TRUE(src[1]->isPlaying());
  EXPECT_TRUE(src[1]->mute());
}

TEST_F(StationAudioTest, MutedGameMutesTheAnnouncementOnlyAndStartsNoCycle) {
  game::Settingspage::isMute = true;
  Build();
  // A running cycle would reach its advert by about 15 s, so 20 s is long enough to show that none
  // began.
  rt.RunSeconds(20.0f, kStep);
  EXPECT_TRUE(src[0]->mute());
  EXPECT_FALSE(src[1]->mute());
  EXPECT_FALSE(src[2]->mute());
  EXPECT_EQ(src[1]->volume(), 0.35f);
  ASSERT_TRUE(src[0]->clip());
  EXPECT_EQ(src[0]->clip()->name(), "Delhi");
  for (auto* s : src) EXPECT_FALSE(s->isPlaying());
  EXPECT_FALSE(ann->IsInvoking("Playagain"));
}

TEST_F(StationAudioTest, UnknownStationOrMissingSourcesKeepTheCycleGoing) {
  AudioSource* only;
  StationAnouncement* a;
  {
    Runtime::BuildScope scope(rt);
    GameObject* g = GameObject::Create("Nowhere");
    only = g->AddComponent<AudioSource>();
    a = g->AddComponent<StationAnouncement>();
    a->StationName = "Atlantis";
  }
  rt.RunSeconds(12.0f, kStep);
  EXPECT_FALSE(only->clip());
  EXPECT_FALSE(only->isPlaying());
  // Announcement (no clip), ambience and advert (no sources) take 5 s each; the next round is due.
  EXPECT_TRUE(a->IsInvoking("Playagain"));
}

}  // namespace
