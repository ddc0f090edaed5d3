#include <gtest/gtest.h>

#include <set>

#include "autodrive/AutoDriver.h"
#include "levelplay/passengers/StationAnouncement.h"
#include "levelplay/track/AllstationsContainer.h"
#include "levelplay/train/Engine.h"
#include "levelplay/world/AItrain.h"
#include "levelplay/world/AItrainhitcheck.h"
#include "levelplay/world/Trainpassound.h"
#include "menus/pages/Levelselction.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/storage/PlayerPrefs.h"

using namespace platform;

namespace {

class WorldAudio : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetStderrEnabled(false);
    PlayerPrefs::OpenInMemory();
    game::Levelselction::Initializedata();
    Random::InitState(3);
    ASSERT_EQ(driver.Launch(30), "");
    ears = audio().ActiveListener();
    ASSERT_TRUE(ears) << "the level scene has no active listener";
  }
  AudioSystem& audio() { return rt.Service<AudioSystem>(); }
  std::vector<AudioSource*> Announcers() {
    std::vector<AudioSource*> out;
    for (auto& a : game::AllstationsContainer::Obj->_Allstationanouncements)
      if (a)
        for (auto& s : a->Sources()) out.push_back(s.get());
    return out;
  }
  Runtime rt;
  autodrive::AutoDriver driver{rt};
  AudioListener* ears = nullptr;
};

// Walks the listener away from a station's announcer, facing along +z with the station on its right.
TEST_F(WorldAudio, AStationFadesWithDistanceToSilenceAndIsHeardOnItsSide) {
  std::vector<AudioSource*> stations = Announcers();
  ASSERT_FALSE(stations.empty());
  AudioSource* s = stations.front();
  ASSERT_TRUE(s->spatial());
  const float lo = s->minDistance(), hi = s->maxDistance();
  const Vector3 at = s->transform()->position();
  ears->transform()->SetRotation(Quaternion::Identity());
  s->SetMute(false);
  s->SetVolume(1.0f);

  float last = 2.0f;
  for (float d : {0.0f, lo * 0.5f, lo, lo * 2, lo * 4, (lo + hi) / 2, hi * 0.9f, hi * 0.99f, hi, hi * 1.5f, hi * 10}) {
    ears->transform()->SetPosition(at - Vector3(d, 0, 0));
    AudioHearing h = audio().Hear(*s);
    EXPECT_NEAR(h.distance, d, 1e-2f + d * 1e-5f);
    if (d <= lo) {
      EXPECT_FLOAT_EQ(h.gain, 1.0f) << d;
    }
    if (d > lo && d < hi) {
      EXPECT_TRUE(h.gain > 0 && h.gain < 1) << d << ": " << h.gain;
    }
    if (d >= hi) {
      EXPECT_EQ(h.gain, 0.0f) << d;
    }
    EXPECT_LE(h.gain, last) << d;
    if (d > lo && d < hi) {
      EXPECT_LT(h.gain, last) << d;
    }
    last = h.gain;
    if (d > 0) {
      EXPECT_GT(h.pan, 0.99f) << d;  // on the right
    }
  }
  // Halfway out the sound has fallen well below half: distance is heard, not a gentle slope.
  ears->transform()->SetPosition(at - Vector3((lo + hi) / 2, 0, 0));
  EXPECT_LT(audio().Hear(*s).gain, 0.3f);
  // Turned round, the same station is on the left.
  ears->transform()->SetPosition(at - Vector3(lo * 2, 0, 0));
  ears->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
  EXPECT_LT(audio().Hear(*s).pan, -0.99f);
}

// At the start only the start station is heard; the stations down the line are silent until the
// listener comes near them.
TEST_F(WorldAudio, OnlyTheStationsNearTheListenerAreHeard) {
  const Vector3 ear = ears->transform()->position();
  int heard = 0, silent = 0;
  for (AudioSource* s : Announcers()) {
    ASSERT_TRUE(s->spatial());
    const float d = Vector3::Distance(ear, s->transform()->position());
    const float g = audio().Hear(*s).gain;
    if (d < s->maxDistance()) {
      EXPECT_GT(g, 0.0f) << s->gameObject()->name();
      ++heard;
    } else {
      EXPECT_EQ(g, 0.0f) << s->gameObject()->name();
      ++silent;
    }
  }
  EXPECT_GE(heard, 1);
  EXPECT_GE(silent, 3);
}

// World sounds are spatial; the train's own and the HUD's sounds are flat. All computer trains share
// one synthesised clip.
TEST_F(WorldAudio, WorldSoundsAreSpatialTheTrainAndHudAreFlat) {
  std::set<const AudioSource*> world;
  std::set<const AudioClip*> ai_clips;
  for (auto* ai : rt.FindObjectsOfType<game::AItrain>(true)) {
    ai_clips.insert(ai->_Passtrainclip.get());
    ASSERT_FALSE(ai->_Allbogies.empty());
    if (auto* s = ai->_Allbogies[0]->gameObject()->GetComponent<AudioSource>()) world.insert(s);
  }
  for (auto* p : rt.FindObjectsOfType<game::Trainpassound>(true))
    if (p->Passsoundsource) world.insert(p->Passsoundsource.get());
  for (AudioSource* s : Announcers()) world.insert(s);
  ASSERT_FALSE(ai_clips.empty());
  EXPECT_EQ(ai_clips.size(), 1u);
  for (const AudioSource* s : world) EXPECT_TRUE(s->spatial()) << s->gameObject()->name();

  for (auto* h : rt.FindObjectsOfType<game::AItrainhitcheck>(true))
    if (auto* s = h->gameObject()->GetComponent<AudioSource>()) {
      EXPECT_TRUE(s->spatial()) << s->gameObject()->name();
    }

  // Everything else (the train's engine, wheels, horn, brakes; the HUD's pages) is heard the same anywhere.
  game::Engine* e = game::Engine::Obj.get();
  ASSERT_TRUE(e && e->_Enginsoundsource && e->_HornSoundsource);
  EXPECT_FALSE(e->_Enginsoundsource->spatial());
  EXPECT_FALSE(e->_HornSoundsource->spatial());
  for (AudioSource* s : audio().sources()) {
    if (world.count(s) || s->gameObject()->GetComponent<game::AItrainhitcheck>()) continue;
    EXPECT_FALSE(s->spatial()) << s->gameObject()->name();
  }
}

// The world is heard from the camera the player looks through. The cab view turns the rig's listener off
// and shows the cab's interior; the interior's listener then hears, and only then.
TEST_F(WorldAudio, TheCabViewHearsFromTheCab) {
  GameObject* interior = game::Engine::Obj->InteriorObject.get();
  ASSERT_TRUE(interior);
  EXPECT_FALSE(interior->activeSelf());
  AudioListener* outside = ears;
  outside->SetEnabled(false);
  interior->SetActive(true);
  AudioListener* cab = audio().ActiveListener();
  ASSERT_TRUE(cab);
  EXPECT_EQ(cab->gameObject()->name(), "CabListener");
  EXPECT_TRUE(cab->transform()->IsChildOf(interior->transform()));
  outside->SetEnabled(true);
  interior->SetActive(false);
  EXPECT_EQ(audio().ActiveListener(), outside);
}

}  // namespace
