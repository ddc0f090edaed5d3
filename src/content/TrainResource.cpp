/*
 * Assembles the player's train in code as a prefab. MakeTrainPrefab hands out BuildTrain as the
 * build function, and BuildTrain makes the locomotive and coaches through Car, couples the coaches
 * and stores references to the parts in the root's Engine component. The locomotive comes first,
 * since the camera points, the cab and the coupling anchor are its children and the link starts
 * from that anchor. The door animation depends on object names and positions that DoorController
 * and BuildTrain must keep equal.
 */
#include "content/TrainResource.h"

#include <string>
#include <vector>

#include "content/Boarding.h"
#include "content/Builders.h"
#include "content/art/Coaches.h"
#include "content/art/Locomotives.h"
#include "content/art/MeshKit.h"
#include "content/CabInterior.h"
#include "content/LevelWorld.h"
#include "levelplay/track/CheckTrigger.h"
#include "levelplay/train/CheckJoint.h"
#include "levelplay/train/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace content {
using namespace platform;
using game::Engine;

namespace {
// Taken from Tyrecheck so that the wheels made here and that component agree on one layer number.
constexpr int kWheelLayer = game::Tyrecheck::kWheelLayer;

// The sound table, in its fixed order.
std::vector<AudioClipPtr> MakeTrainSounds() {
  using W = AudioSynth::Wave;
  // A saw tone with a second tone an octave above at a third of its strength: 38 Hz at 0.3 is
  // mixed with 76 Hz at 0.1.
  auto hum = [](const std::string& n, float hz, float s, float a) {
    return AudioSynth::Mix(
        n, {AudioSynth::Tone(n + "a", hz, s, a, W::Saw), AudioSynth::Tone(n + "b", hz * 2, s, a / 3)});
  };
  // A clip's place here is its index in the engine's _Allsounds, so a new one belongs at the end;
  // inserting it earlier would renumber those after it.
  return {
      hum("EngineIdle", 38, 2.0f, 0.3f),                                                     // 0 idle
      AudioSynth::Envelope(hum("EngineRunUp", 55, 1.5f, 0.4f), 0.3f, 0.0f),                  // 1 engine
      hum("EngineFull", 70, 2.0f, 0.45f),                                                    // 2 full speed
      AudioSynth::Envelope(AudioSynth::Noise("Brake", 1.2f, 0.35f, 3), 0.05f, 0.6f),         // 3 brake
      AudioSynth::Tone("WheelsSlow", 9, 1.0f, 0.25f, W::Square),                             // 4 wheels
      AudioSynth::Tone("WheelsFast", 16, 1.0f, 0.25f, W::Square),                            // 5 wheels fast
      AudioSynth::Envelope(AudioSynth::Tone("CurveSqueal", 2400, 1.5f, 0.15f), 0.2f, 0.5f),  // 6 curve
      AudioSynth::Envelope(AudioSynth::Mix("Horn", {AudioSynth::Tone("h1", 311, 1.2f, 0.3f),
                                                    AudioSynth::Tone("h2", 370, 1.2f, 0.3f)}),
                           0.05f, 0.2f),                                                  // 7 horn
      AudioSynth::Envelope(AudioSynth::Noise("AirBrake", 0.8f, 0.3f, 9), 0.0f, 0.7f),     // 8 brake kind
      AudioSynth::Envelope(AudioSynth::Noise("SuddenBrake", 0.6f, 0.3f, 5), 0.0f, 0.5f),  // 9 sudden brake
      AudioSynth::Envelope(AudioSynth::Mix("Crash", {AudioSynth::Noise("c1", 1.5f, 0.6f, 11),
                                                     AudioSynth::Tone("c2", 45, 1.5f, 0.5f, W::Square)}),
                           0.0f, 1.2f),  // 10 crash
  };
}

// Makes one vehicle as a child of `parent` and returns its body for coupling. The car's origin is
// lowered by kRailY to rail level, and its wheels are raised by the same amount, which puts them
// back at the parent's height. A null `look` draws nothing: the locomotive uses this because its
// models are separate children.
Rigidbody* Car(GameObject* parent, const std::string& name, float z, const MeshPtr& look) {
  GameObject* car = Child(parent, name, {0, -TrainLayout::kRailY, z});
  auto* body = car->AddComponent<Rigidbody>();
  body->SetMass(10);
  body->SetUseGravity(false);
  auto* box = car->AddComponent<BoxCollider>();
  box->SetSize({3, 3, 11});
  if (look) {
    art::ShowMesh(car, look);
  }
  // Two wheel objects on the centre line, 4 units either side of the middle and so within the
  // 11-unit collider.
  for (float wz : {-4.0f, 4.0f}) {
    GameObject* wheel = Child(car, "Wheel", {0, TrainLayout::kRailY, wz});
    wheel->SetLayer(kWheelLayer);
    wheel->AddComponent<RailWheel>();
    wheel->AddComponent<game::Tyrecheck>();
  }
  return body;
}

// The doors on the platform side of every coach slide open along the wall and close again.
std::shared_ptr<AnimatorController> DoorController() {
  using C = art::CoachLayout;
  auto c = std::make_shared<AnimatorController>();
  AnimationClip& open = c->AddClip("Open", 0.6f);
  AnimationClip& close = c->AddClip("Close", 0.6f);
  for (int k = 1; k <= TrainLayout::kCoaches; ++k)
    for (float door : {C::kDoorZ, -C::kDoorZ}) {
      // Paths start at the object that carries the Animator, which is Bodies. They must match the
      // names BuildTrain gives, such as "Bhogie1/DoorFront", or the track has no leaf to move.
      const std::string path = "Bhogie" + std::to_string(k) + (door > 0 ? "/DoorFront" : "/DoorBack");
      const Vector3 shut{C::kHalfWidth + 0.03f, 0, door};
      // The front leaf slides towards +z and the back leaf towards -z, so the two move away from
      // each other.
      const Vector3 slid = shut + Vector3(0, 0, door > 0 ? C::kDoorSlide : -C::kDoorSlide);
      open.Track(path, TrackProperty::LocalPosition).Key(0, shut).Key(0.6f, slid);
      close.Track(path, TrackProperty::LocalPosition).Key(0, slid).Key(0.6f, shut);
    }
  // No clip plays in this state, so the doors keep the place they were built in until the first
  // Dooropen.
  c->AddState("Shut", "");
  c->AddState("Opened", "Open");
  c->AddState("Closed", "Close");
  c->default_state = "Shut";
  // Doors open from Shut or Closed and close only from Opened. Nothing leads back to Shut, so
  // after the first opening the states alternate between Opened and Closed.
  c->AddTransition("Shut", "Opened").OnTrigger("Dooropen");
  c->AddTransition("Closed", "Opened").OnTrigger("Dooropen");
  c->AddTransition("Opened", "Closed").OnTrigger("Doorclose");
  return c;
}

// Fills the given root. The cars go under Bodies, while the interior and the coupling link are
// children of the root, so parenting alone does not make them follow the locomotive.
void BuildTrain(GameObject& root) {
  auto* e = root.AddComponent<Engine>();
  e->Speed = TrainLayout::kSpeed;
  e->Maxspeed = TrainLayout::kMaxspeed;
  GameObject* bodies = Child(&root, "Bodies");
  e->Parentobj = bodies;

  Rigidbody* loco = Car(bodies, "Locomotive", 0, nullptr);
  // The locomotive is entry 0 of the bodies; the coaches follow from front to back.
  e->_Enginebodies.push_back(loco);
  GameObject* lg = loco->gameObject();
  lg->AddComponent<game::CheckTrigger>();
  // Five locomotive models, one per train of the train page, each with its doors and boarding paths.
  auto* models = lg->AddComponent<game::CheckEngines>();
  // One door animator for the coaches' doors, whichever model leads them.
  static const std::shared_ptr<AnimatorController> doors = DoorController();
  // The controller is built once and shared by later trains, but each train has its own Animator.
  // It sits on Bodies because the clips' paths begin at the coaches' names.
  auto* door_animator = bodies->AddComponent<Animator>();
  door_animator->SetController(doors);
  // Models count from 1 and the lists from 0: Model1 is entry 0 of _Allobjects, _Allanimators and
  // PathSets. Each pass adds one entry to all three, which keeps them in step; that is why the
  // shared animator is pushed again for every model.
  for (int m = 1; m <= art::kLocomotiveModels; ++m) {
    GameObject* model = Child(lg, "Model" + std::to_string(m));
    art::ShowMesh(model, art::LocomotiveMesh(m));
    models->_Allobjects.push_back(model);
    e->_Allanimators.push_back(door_animator);
    GameObject* paths = Child(model, "Paths");
    AddBoardingPaths(paths);
    e->PathSets.push_back(paths);
  }
  // Two empty slots; the path sets themselves are held per model in PathSets, and nothing here
  // picks one.
  e->Paths = {nullptr, nullptr};
  // These points are children of the locomotive, so they travel with it. Their positions are
  // local, with +z towards the front: Lookobj is 12 units ahead and Lookobj1 12 behind.
  e->Lookobj = Child(lg, "Lookobj", {0, 1, 12});
  e->Lookobj1 = Child(lg, "Lookobj1", {0, 1, -12});
  e->Campoint = Child(lg, "Campoint", {0, 6, -18});
  e->Campoint2 = Child(lg, "Campoint2", {0, 4, 16});
  e->Body_Target = Child(lg, "Body_Target", {0, 1, 0});
  e->Interiorobjpos = Child(lg, "Interiorobjpos", {0, 0.5f, 3.5f});
  GameObject* cab = Child(lg, "CabCamera", {0, 0.8f, 4});
  cab->AddComponent<Camera>()->SetEnabled(false);
  e->InteriorCamera = cab;
  GameObject* fx = Child(lg, "Crashparticle", {0, 1, 6});
  BoxLook(fx, {2, 2, 2}, {1, 0.6f, 0, 1});
  fx->SetActive(false);
  e->Crashparticle = fx;
  e->Crashpos = Child(lg, "Crashpos", {8, 6, 10});
  e->Finishpos = Child(lg, "Finishpos", {-8, 5, 12});
  GameObject* anchor = Child(lg, "Jointpos", {0, 0, TrainLayout::kJointZ});
  e->Jointpos = anchor;

  // Cab interior placeholder, shown in the cab view.
  GameObject* interior = Child(&root, "Interior");
  BoxLook(interior, {2.6f, 0.4f, 1.2f}, {0.3f, 0.3f, 0.35f, 1});
  e->InteriorObject = interior;
  BuildCabInterior(*e, *interior);
  // The cab view's ears: that view switches the camera rig's listener off and is the only one that shows
  // the interior, so this listener hears exactly while the player sits in the cab.
  Child(interior, "CabListener")->AddComponent<AudioListener>();

  // Coaches waiting behind the locomotive, coupled to each other; the first carries the coupling point.
  Rigidbody* prev = nullptr;
  for (int c = 0; c < TrainLayout::kCoaches; ++c) {
    // Each coach is one coach length plus a 1-unit gap behind the last, so the third starts two
    // such steps behind kFirstCoachZ.
    float z = TrainLayout::kFirstCoachZ - c * (TrainLayout::kCoachLength + 1.0f);
    Rigidbody* coach = Car(bodies, "Bhogie" + std::to_string(c + 1), z, art::CoachMesh());
    coach->gameObject()->SetTag("Playerbhogies");
    e->_Enginebodies.push_back(coach);
    // Each coach hinges to the one in front of it. The first has none ahead, so it stays free of
    // the locomotive at this point.
    if (prev) coach->gameObject()->AddComponent<HingeJoint>()->SetConnectedBody(prev);
    if (c == 0) {
      GameObject* point = Child(coach->gameObject(), "AttachPoint", {0, 0, TrainLayout::kAttachZ});
      point->SetTag("AttachEngine");
      auto* t = point->AddComponent<BoxCollider>();
      // A trigger, so the link can pass into it without a push. It has the same cube size as the
      // link's own trigger.
      t->SetIsTrigger(true);
      t->SetSize(Vector3::One() * TrainLayout::kLinkTrigger);
      e->Seats = {};
      // Passengers' seats come from the first coach alone.
      for (GameObject* seat : AddCoachSeats(coach->gameObject())) e->Seats.push_back(seat);
    }
    // The leaves on the +x side start exactly where the Open clip has its first key, so the doors
    // do not jump when it begins. Change the 0.03 offset here and in DoorController together.
    for (float dz : {art::CoachLayout::kDoorZ, -art::CoachLayout::kDoorZ}) {
      GameObject* leaf = Child(coach->gameObject(), dz > 0 ? "DoorFront" : "DoorBack",
                               {art::CoachLayout::kHalfWidth + 0.03f, 0, dz});
      art::ShowMesh(leaf, art::CoachDoorMesh());
      // The far side's doors stay shut.
      GameObject* far = Child(coach->gameObject(), "DoorShut", {-art::CoachLayout::kHalfWidth - 0.03f, 0, dz});
      far->transform()->SetLocalEulerAngles({0, 180, 0});
      art::ShowMesh(far, art::CoachDoorMesh());
    }
    GameObject* door = Child(coach->gameObject(), "Door", {1.6f, 0, 0});
    auto* door_body = door->AddComponent<Rigidbody>();
    // Kinematic, so forces and collisions do not move it. The list gets one such body per coach,
    // in coach order.
    door_body->SetIsKinematic(true);
    e->_Allhingejointobjs.push_back(door_body);
    prev = coach;
  }

  // The coupling link rides on the locomotive's anchor until it meets the first coach.
  GameObject* link = Child(&root, "MainEngineJoint", anchor->transform()->position());
  auto* lb = link->AddComponent<Rigidbody>();
  lb->SetMass(1);
  lb->SetUseGravity(false);
  auto* lt = link->AddComponent<BoxCollider>();
  lt->SetIsTrigger(true);
  lt->SetSize(Vector3::One() * TrainLayout::kLinkTrigger);
  // Neither hinge is given a connected body here; CheckJoint receives both, in this order, along
  // with the engine.
  auto* j0 = link->AddComponent<HingeJoint>();
  auto* j1 = link->AddComponent<HingeJoint>();
  auto* cj = link->AddComponent<game::CheckJoint>();
  cj->_Engineref = e;
  cj->Jointobjs = {j0, j1};
  e->MainEngineJoint = link;
  e->_Jointobjs = {lb};

  // Sounds: nine sources, eleven clips.
  e->_Allsounds = MakeTrainSounds();
  // Addresses of the engine's own slots, so the loop can create each source and store it in place.
  // A further source needs just its slot added to this list.
  Ref<AudioSource>* sources[] = {
      &e->_Enginsoundsource,     &e->_Bhogiesoundsource,      &e->_EngineIdlesoundsource,
      &e->_Breaksoundsource,     &e->_Breaksoundtypesource,   &e->_HornSoundsource,
      &e->_TrainTurnsoundsource, &e->_Suddenbrakesoundsource, &e->_Crashsoundsource};
  for (auto* s : sources) {
    auto* src = root.AddComponent<AudioSource>();
    src->SetPlayOnAwake(false);
    *s = src;
  }
  // Must follow the loop, which is what fills this slot.
  e->_Breaksoundsource->SetVolume(0.6f);
}
}  // namespace

std::shared_ptr<Prefab> MakeTrainPrefab() {
  auto p = std::make_shared<Prefab>();
  p->name = "Train";
  // Stores the function without calling it, so making the prefab creates no train objects.
  p->build = BuildTrain;
  return p;
}

}  // namespace content
