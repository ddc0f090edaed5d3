/*
 * Builds the trains, props, announcers and scenery around the track out of boxes, meshes,
 * kinematic bodies, animator clips and synthesised sound. The Make functions create the objects,
 * attach the game component that drives them and return pointers to what the caller may need.
 * Trains move by keys on their root's local position with the cars as children, so a root must
 * stay without a parent for those keys to be world positions. AddTestLevelWorld places everything
 * for the test level and finds the passengers' and stations' objects by name, so these must exist
 * before it runs.
 */
#include "content/LevelWorld.h"

#include <cstdint>

#include "content/Boarding.h"
#include "content/Builders.h"
#include "content/art/MeshKit.h"
#include "content/art/Scenery.h"
#include "levelplay/passengers/Charactermove.h"
#include "levelplay/passengers/CharactersHandler.h"
#include "levelplay/hud/UIcontrols.h"
#include "levelplay/passengers/StationAnouncement.h"
#include "levelplay/track/AllstationsContainer.h"
#include "levelplay/world/AItrain.h"
#include "levelplay/world/AItrainhitcheck.h"
#include "levelplay/world/Enableallnow.h"
#include "levelplay/world/Spawners.h"
#include "levelplay/world/Trainpassound.h"
#include "platform/audio/AudioClipCache.h"
#include "platform/audio/AudioSource.h"

namespace content {
using namespace platform;
using W = AudioSynth::Wave;

namespace {

constexpr float kAICarLength = 11.0f;
// Cars stand 11 + 2 = 13 apart from centre to centre, so a train of three has them at local z 0,
// -13 and -26.
constexpr float kAICarGap = 2.0f;

AudioSource* QuietSource(GameObject* g) {
  auto* s = g->AddComponent<AudioSource>();
  s->SetPlayOnAwake(false);
  return s;
}

// How far the world's sounds carry: a station is heard on its platform and as the train draws in, a
// train in motion from a little further; both are gone long before the next station (1.3 km or more).
constexpr float kStationNear = 20.0f, kStationFar = 300.0f;
constexpr float kTrainNear = 15.0f, kTrainFar = 400.0f;

AudioSource* WorldSource(GameObject* g, float near, float far) {
  AudioSource* s = QuietSource(g);
  s->SetSpatial(true);
  s->SetDistances(near, far);
  return s;
}

// Every train with the same seed sounds the same, so they all share one clip.
AudioClipPtr Rumble(uint32_t seed) {
  // The seed is part of the cache key, which keeps Rumble(17) and Rumble(23) apart as two clips.
  const std::string name = "Rumble" + std::to_string(seed);
  return AudioClipCache::Get(name, [&] {
    // All three layers last the same 2 seconds, so none drops out before the mix ends.
    return AudioSynth::Mix(name, {AudioSynth::Noise(name + "n", 2.0f, 0.25f, seed),
                                  AudioSynth::Tone(name + "t", 48, 2.0f, 0.3f, W::Saw),
                                  AudioSynth::Tone(name + "w", 11, 2.0f, 0.2f, W::Square)});
  });
}

// Turns local +z towards `to`, which is why cars are hung at negative z to trail behind. Equal
// points give no direction to look along, so they keep the identity rotation.
Quaternion Heading(const Vector3& from, const Vector3& to) {
  Vector3 d = to - from;
  return d.SqrMagnitude() > 0 ? Quaternion::LookRotation(d) : Quaternion::Identity();
}

// A board whose arm swings down when "Shownow" fires.
Animator* SignalBoard(const std::string& name, const Vector3& at) {
  GameObject* post = GameObject::Create(name);
  post->transform()->SetPosition(at);
  BoxLook(post, {0.3f, 5, 0.3f}, {0.2f, 0.2f, 0.2f, 1});
  GameObject* arm = Child(post, "Arm", {0, 2.5f, 0});
  BoxLook(arm, {0.3f, 0.3f, 2.5f}, {0.9f, 0.1f, 0.1f, 1});
  auto c = std::make_shared<AnimatorController>();
  // The track finds the arm by its child name, so "Arm" here and in the Child call must change
  // together. The arm turns 45 degrees about x in one second.
  c->AddClip("Show", 1.0f).Track("Arm", TrackProperty::LocalEulerAngles).Key(0, {0, 0, 0}).Key(1, {45, 0, 0});
  c->AddState("Off", "");
  c->AddState("Shown", "Show");
  c->default_state = "Off";
  c->AddTransition("Off", "Shown").OnTrigger("Shownow");
  auto* a = post->AddComponent<Animator>();
  a->SetController(c);
  a->SetEnabled(false);
  return a;
}

std::string Decimal(int n) { return std::to_string(n); }

}  // namespace

AITrainParts MakeAITrain(const std::string& name, const Vector3& from, const Vector3& to, float seconds,
                         int cars, const Vector3& trigger_at, int signal_boards) {
  AITrainParts p;
  p.root = GameObject::Create(name);
  p.root->transform()->SetPosition(from);
  p.root->transform()->SetRotation(Heading(from, to));

  auto c = std::make_shared<AnimatorController>();
  AnimationClip& run = c->AddClip("Run", seconds);
  // The empty path means the animator's own object, here the train's root.
  run.Track("", TrackProperty::LocalPosition).Key(0, from).Key(seconds, to);
  // The event sits at the very end of the clip, so it fires as the train arrives at `to`.
  run.Event(seconds, "StopSoundNow");
  c->AddState("Wait", "");
  c->AddState("Run", "Run");
  c->default_state = "Wait";
  c->AddTransition("Wait", "Run").OnTrigger("Startnow");
  p.path = p.root->AddComponent<Animator>();
  p.path->SetController(c);
  // The train is held back twice: the animator is disabled, and once enabled it still waits in a
  // state without a clip until "Startnow".
  p.path->SetEnabled(false);

  for (int i = 0; i < cars; ++i) {
    GameObject* car =
        Child(p.root, name + "Car" + Decimal(i + 1), {0, 1.5f, -i * (kAICarLength + kAICarGap)});
    car->SetTag("AITrain");
    auto* body = car->AddComponent<Rigidbody>();
    body->SetMass(10);
    // Kinematic bodies are not pushed by collisions, so the root's animation alone decides where
    // the cars are.
    body->SetIsKinematic(true);
    car->AddComponent<BoxCollider>()->SetSize({3, 3, kAICarLength});
    BoxLook(car, {3, 3, kAICarLength}, {0.2f, 0.55f, 0.25f, 1});
    // Only the front car gets a source; the hit check at the rear carries the other, so a long
    // train can be heard from both ends.
    if (i == 0) WorldSource(car, kTrainNear, kTrainFar);
    p.cars.push_back(body);
  }
  // The hit check plates the last car's side, clear of the car so that the two never touch.
  const float last_z = -(cars - 1) * (kAICarLength + kAICarGap);
  // The plate spans x -2.3 to -1.7 and the car's side is at -1.5, which leaves a gap of 0.2. The
  // offset is local: a train heading towards -z, like the test level's, has this side facing world
  // +x, towards the main line.
  p.hitcheck = Child(p.root, name + "Hitcheck", {-2.0f, 1.5f, last_z});
  p.hitcheck->AddComponent<Rigidbody>()->SetIsKinematic(true);
  p.hitcheck->AddComponent<BoxCollider>()->SetSize({0.6f, 3, kAICarLength});
  WorldSource(p.hitcheck, kTrainNear, kTrainFar);
  p.hitcheck->AddComponent<game::AItrainhitcheck>();

  p.start = Child(p.root, "AIStartTrigger");
  p.start->SetTag("AIStartTrigger");
  // Position and rotation are set in world space after parenting, because the root is already
  // moved and turned. The identity rotation keeps the box 8 wide across x whatever the train's
  // heading.
  p.start->transform()->SetPosition(trigger_at);
  p.start->transform()->SetRotation(Quaternion::Identity());
  auto* t = p.start->AddComponent<BoxCollider>();
  t->SetIsTrigger(true);
  t->SetSize({8, 6, 4});

  for (int b = 0; b < signal_boards; ++b) {
    // Boards divide the run evenly and never stand at its ends: two boards on a run from z 600 to
    // -300 are at 300 and 0. The shift of 4 is along world x and does not turn with the train.
    Vector3 at = Vector3::Lerp(from, to, (b + 1.0f) / (signal_boards + 1.0f)) + Vector3(4, 0, 0);
    p.boards.push_back(SignalBoard(name + "Signal" + Decimal(b + 1), at));
  }

  p.ai = p.root->AddComponent<game::AItrain>();
  for (auto* car : p.cars) p.ai->_Allbogies.push_back(car);
  p.ai->_Passtrainclip = Rumble(17);
  p.ai->_Thisanim = p.path;
  for (auto* b : p.boards) p.ai->_Signalboards.push_back(b);
  return p;
}

GameObject* MakePassByTrain(const std::string& name, const Vector3& from, const Vector3& to) {
  constexpr float kRun = 20.0f;
  GameObject* root = GameObject::Create(name);
  root->transform()->SetPosition(from);
  root->transform()->SetRotation(Heading(from, to));
  auto c = std::make_shared<AnimatorController>();
  c->AddClip("Pass", kRun).Track("", TrackProperty::LocalPosition).Key(0, from).Key(kRun, to);
  // There is no waiting state or trigger here, and the animator stays enabled, unlike the one in
  // MakeAITrain.
  c->AddState("Pass", "Pass");
  auto* anim = root->AddComponent<Animator>();
  anim->SetController(c);

  GameObject* car = Child(root, name + "Car", {0, 1.5f, 0});
  auto* body = car->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  car->AddComponent<BoxCollider>()->SetSize({3, 3, 30});
  BoxLook(car, {3, 3, 30}, {0.55f, 0.35f, 0.2f, 1});
  auto* pass = car->AddComponent<game::Trainpassound>();
  pass->Passsoundsource = WorldSource(car, kTrainNear, kTrainFar);
  pass->Passsoundsource->SetClip(Rumble(23));
  pass->_Thisanimator = anim;

  GameObject* mark = GameObject::Create("Trainpasssoundtrigger");
  // The mark is not a child of the train, so it stays at the midpoint while the train runs through
  // it. The lift of 1.5 matches the height of the car's centre.
  mark->transform()->SetPosition(Vector3::Lerp(from, to, 0.5f) + Vector3(0, 1.5f, 0));
  auto* box = mark->AddComponent<BoxCollider>();
  box->SetIsTrigger(true);
  box->SetSize({6, 6, 2});
  return root;
}

GameObject* MakeProp(const std::string& name, const Vector3& at, const Vector3& size) {
  GameObject* g = GameObject::Create(name);
  g->transform()->SetPosition(at);
  auto* body = g->AddComponent<Rigidbody>();
  body->SetMass(1);
  // While the body is kinematic it stays put and its mass has no effect; the mass counts only once
  // it is released.
  body->SetIsKinematic(true);
  g->AddComponent<BoxCollider>()->SetSize(size);
  BoxLook(g, size, {0.6f, 0.45f, 0.3f, 1});
  g->AddComponent<game::TriggerEnter>();
  return g;
}

void RegisterStationSounds(Runtime& rt) {
  // The announcement: a three-note chime, then one short tone per letter of the station's name.
  rt.AddResourceLoader<AudioClip>("StationSounds/", [](const std::string& path) -> AudioClipPtr {
    const std::string station = path.substr(std::string("StationSounds/").size());
    // A path that ends at the prefix names no station and gets no clip.
    if (station.empty()) return nullptr;
    return AudioClipCache::Get(path, [&] {
      std::vector<AudioClipPtr> parts;
      for (float hz : {659.0f, 523.0f, 784.0f})
        parts.push_back(AudioSynth::Envelope(AudioSynth::Tone("chime", hz, 0.35f, 0.3f), 0.01f, 0.2f));
      // Taking the letter modulo 32 gives both cases one pitch: 'A' (65) and 'a' (97) both give 1,
      // so 187 Hz. The unsigned type keeps bytes above 127 from making the remainder negative.
      for (unsigned char ch : station)
        parts.push_back(AudioSynth::Envelope(
            AudioSynth::Tone("syllable", 180.0f + 7.0f * (ch % 32), 0.12f, 0.25f, W::Triangle), 0.01f, 0.04f));
      return AudioSynth::Concat(station, parts);
    });
  });
  // The numbered ambience and advert clips are made once, up front, so no cycle waits on one.
  const std::string dir = "StationAmbienceSounds/";
  // Clip n lasts 3 + n seconds with its hum at 60n Hz, so the first is 4 seconds at 60 Hz. The
  // seed changes with n too, so the crowd noise differs between clips.
  for (int n = 1; n <= game::StationAnouncement::kAmbienceClips; ++n) {
    const std::string name = "STATIONAMBIENCE" + Decimal(n);
    rt.AddResource<AudioClip>(dir + name, AudioClipCache::Get(dir + name, [&] {
      return AudioSynth::Mix(name, {AudioSynth::Noise(name + "crowd", 3.0f + n, 0.08f, 100 + n),
                                    AudioSynth::Tone(name + "hum", 60.0f * n, 3.0f + n, 0.03f)});
    }));
  }
  for (int n = 1; n <= game::StationAnouncement::kAdvertClips; ++n) {
    const std::string name = "SWACHBHARATAD" + Decimal(n);
    rt.AddResource<AudioClip>(dir + name, AudioClipCache::Get(dir + name, [&] {
      std::vector<AudioClipPtr> notes;
      // Each advert steps through seven pitches by n + 2: n = 1 gives steps 0, 3, 6, 2, so 330,
      // 495, 660, 440 Hz and on. The tune varies as long as n + 2 is not a multiple of 7.
      for (int k = 0; k < 8; ++k)
        notes.push_back(AudioSynth::Envelope(
            AudioSynth::Tone("jingle", 330.0f + 55.0f * ((k * (n + 2)) % 7), 0.3f, 0.25f, W::Square), 0.01f,
            0.1f));
      return AudioSynth::Concat(name, notes);
    }));
  }
}

game::StationAnouncement* MakeAnnouncer(const std::string& station, const Vector3& at) {
  GameObject* g = GameObject::Create("Announcer_" + station);
  g->transform()->SetPosition(at);
  auto* a = g->AddComponent<game::StationAnouncement>();
  for (int i = 0; i < 3; ++i) a->_Allaudiosources.push_back(WorldSource(g, kStationNear, kStationFar));
  a->StationName = station;
  return a;
}

game::Enableallnow* MakeStaggeredScenery(float z0, float spacing, int pieces) {
  GameObject* holder = GameObject::Create("Enableallnow");
  auto* e = holder->AddComponent<game::Enableallnow>();
  for (int k = 1; k <= pieces; ++k) {
    GameObject* piece = Child(holder, "Piece" + Decimal(k));
    // Odd pieces stand left of the line and even ones right. Counting from 1 puts the first piece
    // one spacing past z0: with -300 and 12 it is at -288, and the 77th at 624.
    const float side = (k % 2) ? -16.0f : 20.0f;
    piece->transform()->SetPosition({side, 0, z0 + spacing * k});
    // Mostly trees, every fifth a house turned to face the line.
    if (k % 5 == 0) {
      art::ShowMesh(piece, art::HouseMesh(k / 5));
      // A yaw of 90 points local +z towards +x, so houses on either side look at x = 0.
      piece->transform()->SetEulerAngles({0, side < 0 ? 90.0f : -90.0f, 0});
    } else {
      art::ShowMesh(piece, art::TreeMesh(k));
    }
    piece->SetActive(false);
    // Pieces are added in order of distance, and this list is what the component works through to
    // switch them on.
    e->obj.push_back(piece);
  }
  return e;
}

void AddTestLevelWorld() {
  using L = LevelWorldLayout;
  // The train runs on its own line at x -10, but its trigger is at x 0, where the player's
  // locomotive passes.
  MakeAITrain("AItrain1", {L::kAITrack, 0, L::kAIFrom}, {L::kAITrack, 0, L::kAITo}, L::kAISeconds, 3,
              {0, 1.5f, L::kAIStartZ}, 2);
  MakePassByTrain("Passbytrain", {L::kPassByX, 0, -200}, {L::kPassByX, 0, 200});
  for (int i = 0; i < 2; ++i) MakeProp("Crate" + Decimal(i + 1), {-5.0f, 0.5f, -60.0f + 7.0f * i}, {1, 1, 1});

  // Without this object the level is simply built with no boarding group; the station lookup below
  // is just as tolerant.
  if (GameObject* people = GameObject::Find("Peopleobj")) {
    MakeBoardingGroup(people, L::kFirstCoach);
  }
  if (GameObject* route_obj = GameObject::Find("AllstationsContainer")) {
    if (auto* route = route_obj->GetComponent<game::AllstationsContainer>()) {
      const std::string prefix = "Station_";
      for (auto& st : route->_Allstations) {
        // Searching from position 0 only tests whether the name starts with the prefix.
        // "Station_BIHAR" gives the announcer "BIHAR"; null entries and other names get none.
        if (!st || st->name().rfind(prefix, 0) != 0) continue;
        route->_Allstationanouncements.push_back(
            MakeAnnouncer(st->name().substr(prefix.size()), st->transform()->position()));
      }
    }
  }
  // A level started without the menu still finds a profile.
  GameObject::Create("InstantiateThemePieces")->AddComponent<game::InstantiateThemePieces>();
  MakeStaggeredScenery(L::kSceneryFromZ, L::kScenerySpacing);
  // The map looks straight down with world +x up the screen: zoomed out and panned to its limits it
  // shows its half size either side in x and that times the screen's shape in z.
  using U = game::UIcontrols;
  // The screen's shape widens only z: a half size of 1000 would need 1000 in x and 2400 in z.
  const float reach_x = U::kMaxMapSize, reach_z = U::kMaxMapSize * L::kWidestScreen;
  AddGroundAndCountry({U::kMapMinX - reach_x, U::kMapMinZ - reach_z},
                      {U::kMapMaxX + reach_x, U::kMapMaxZ + reach_z}, L::kCountryCentre, L::kCountrySize);
}

void AddGroundAndCountry(Vector2 ground_min, Vector2 ground_max, const Vector3& country_centre,
                         Vector2 country_size) {
  GameObject* ground = GameObject::Create("Ground");
  // These vectors lie on the ground plane, so their y is world z.
  const Vector2 mid = (ground_min + ground_max) * 0.5f, size = ground_max - ground_min;
  // The box is 1 thick and centred 0.6 down, so its top lies 0.1 below the country's level and
  // does not flicker against surfaces drawn there.
  ground->transform()->SetPosition({mid.x, country_centre.y - 0.6f, mid.y});
  BoxLook(ground, {size.x, 1, size.y}, {0.55f, 0.62f, 0.4f, 1});
  // The track lines are read at this moment, so tracks must be laid before this call to be kept
  // clear.
  art::Countryside(country_centre, country_size, art::TrackLines(), 1500.0f, 5);
}

}  // namespace content
