#pragma once
// Small components that animate, show, hide or keep the object they sit on, driven only by the
// engine's events. Nothing else in the game calls them.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector.h"
#include "platform/render/Mesh.h"
#include "platform/ui/Canvas.h"

namespace game {

// One full turn about z over 15 s, once, by a value tween.
class Rotate : public platform::Behaviour {
 public:
  platform::Vector3 angle;

  static void RegisterMethods(platform::MethodTable& m);
  void Start() override;
  void RotateAmount(float currentVal);
};

// Turns about its own axes by (x, y, z) degrees per 60th of a second of scaled time.
class rotation : public platform::Behaviour {
 public:
  static constexpr float kReferenceFrameRate = 60.0f;
  float x = 0, y = 0, z = 0;

  void Update() override;
  void Main() {}
};

class HideSelf : public platform::Behaviour {
 public:
  void Start() override { gameObject()->SetActive(false); }
};

// Hides its object `Timetodisable` seconds after it was last shown.
class Disableit : public platform::Behaviour {
 public:
  int Timetodisable = 2;

  static void RegisterMethods(platform::MethodTable& m);
  void OnEnable() override;
  void Disableitnow() { gameObject()->SetActive(false); }
};

// Shows and hides another object together with its own.
class Enablenow : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> Enableobj;

  void OnEnable() override;
  void OnDisable() override;
};

// Shows its objects one by one after it is enabled; carries on where it stopped on a later enabling.
class Enableobjects : public platform::Behaviour {
 public:
  std::vector<platform::Ref<platform::GameObject>> Allobjs;
  int count = 0;
  float Timedelay = 0.15f;
  float Starttimedelay = 0.5f;

  static void RegisterMethods(platform::MethodTable& m);
  void OnEnable() override;
  void Enaleobjectnow();
};

// Switches the canvas of its object, with its scaler and hit-testing, together with itself.
class Canvashandler : public platform::Behaviour {
 public:
  platform::Ref<platform::Canvas> _Thiscanvas;
  platform::Ref<platform::CanvasScaler> _Thiscanvasscaler;
  platform::Ref<platform::GraphicRaycaster> _Thisgraphicraycaster;

  void Awake() override;
  void OnEnable() override { Switch(true); }
  void OnDisable() override { Switch(false); }

 private:
  void Switch(bool on);
};

// Keeps its object across scene loads.
class DontDestroyOnLoad : public platform::Behaviour {
 public:
  void Awake() override;
};

class Fpscount : public platform::Behaviour {
 public:
  void Main() {}
};

// Desktop test block: A / Left Arrow and D / Right Arrow move it one unit along its own x axis.
class Block : public platform::Behaviour {
 public:
  enum class GameMode { TwoD = 0, ThreeD = 1 };
  GameMode director = GameMode::TwoD;

  float X() const { return transform()->position().x; }
  float Y() const { return transform()->position().y; }
  // Writing either coordinate has no effect.
  void SetX(float) {}
  void SetY(float) {}

  void Update() override;
  void Move(const platform::Vector3& dir) { transform()->Translate(dir, true); }
  void Move(const platform::Vector2& dir) { Move(platform::Vector3(dir.x, dir.y, 0)); }
};

// Gathers the meshes shown under its object and makes an empty "<name>Mesh" object beside it.
class Seperateobjectsnow : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> Parentobj;
  std::vector<platform::MeshPtr> Allmeshfilters;

  void Start() override;
};

}  // namespace game
