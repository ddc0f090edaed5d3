/*
 * Builds a fixed scene from hard-coded positions and leaves pointers in `demo` to the parts a
 * caller may want to examine or drive. World objects come first: the camera, the shapes and the
 * title; then the canvas with its button, whose handler writes back into `demo`.
 */
#include "content/demo/PresentationDemo.h"

#include "platform/audio/AudioSource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace content {

using namespace platform;

namespace {
GameObject* MeshObject(const std::string& name, MeshPtr mesh, Vector3 pos, Color color, bool lit) {
  auto* go = GameObject::Create(name);
  go->transform()->SetPosition(pos);
  go->AddComponent<MeshFilter>()->SetMesh(std::move(mesh));
  auto* r = go->AddComponent<MeshRenderer>();
  r->material().color = color;
  r->material().lit = lit;
  return go;
}
}  // namespace

void BuildPresentationDemo(PresentationDemo& demo) {
  auto* cam_go = GameObject::Create("Main Camera");
  cam_go->SetTag("MainCamera");
  // The shapes stand around z = 0, ten units in front of the camera.
  cam_go->transform()->SetPosition({0, 0, -10});
  demo.camera = cam_go->AddComponent<Camera>();
  demo.camera->SetBackgroundColor(PresentationDemo::kBackground);
  cam_go->AddComponent<AudioListener>();

  demo.box = MeshObject("Box", MeshBuilder::Box({2, 2, 2}), {-3.5f, 0, 0}, PresentationDemo::kBox, false);
  demo.box->transform()->SetEulerAngles({0, 30, 0});
  demo.cylinder = MeshObject("Cylinder", MeshBuilder::Cylinder(1, 2.5f, 24), {3.5f, 0, 0},
                             PresentationDemo::kCylinder, false);
  // Lit shapes for the look of it: a sphere and a rail bent along a curve.
  MeshObject("Sphere", MeshBuilder::Sphere(0.8f, 24, 16), {0, -0.5f, 0}, {0.6f, 0.6f, 0.9f, 1}, true);
  std::vector<Vector3> path;
  // Seventeen points from x = -6 to 6. The square term bends the rail: z is 2 in the middle (i =
  // 8) and 2 + 0.05 * 64 = 5.2 at both ends, so its middle comes nearest the camera.
  for (int i = 0; i <= 16; ++i) path.push_back({-6.0f + i * 0.75f, -2.6f, 2.0f + 0.05f * (i - 8) * (i - 8)});
  MeshObject("Rail", MeshBuilder::Extrude({{-0.15f, 0}, {-0.15f, 0.2f}, {0.15f, 0.2f}, {0.15f, 0}}, path),
             {0, 0, 0}, {0.7f, 0.7f, 0.7f, 1}, true);

  auto* title = GameObject::Create("Title");
  title->transform()->SetPosition({0, 2.6f, 0});
  demo.title = title->AddComponent<TextMesh>();
  demo.title->SetText("TRAIN");
  demo.title->SetAnchor(TextAnchor::MiddleCenter);
  demo.title->SetAlignment(TextAlignment::Center);
  demo.title->SetCharacterSize(1.6f);
  demo.title->SetColor(PresentationDemo::kText);

  auto* canvas_go = GameObject::Create("Canvas");
  canvas_go->AddComponent<Canvas>();
  auto* scaler = canvas_go->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1280, 720};
  scaler->matchWidthOrHeight = 0.5f;
  canvas_go->AddComponent<GraphicRaycaster>();

  auto* btn_go = GameObject::Create("DemoButton");
  btn_go->transform()->SetParent(canvas_go->transform(), false);
  auto* img = btn_go->AddComponent<Image>();
  img->SetColor(PresentationDemo::kButton);
  demo.button = btn_go->AddComponent<Button>();
  auto* rt = btn_go->GetComponent<RectTransform>();
  // Both anchors are the same point, the middle of the bottom edge, so the size delta is the
  // button's full size. With a centred pivot, 90 up and 80 tall, it covers 50 to 130 units above
  // the edge.
  rt->SetAnchors({0.5f, 0}, {0.5f, 0});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta({260, 80});
  rt->SetAnchoredPosition({0, 90});
  // Building doesn't reset the count, so a `demo` used a second time goes on from its old number.
  demo.button->onClick.AddListener([&demo] { ++demo.clicks; });

  auto* label_go = GameObject::Create("Label");
  label_go->transform()->SetParent(btn_go->transform(), false);
  auto* label = label_go->AddComponent<Text>();
  label->SetText("Press");
  label->fontSize = 36;
  label->alignment = TextAnchor::MiddleCenter;
  auto* lrt = label_go->GetComponent<RectTransform>();
  // Anchored to the button's corners with no size of its own, the label follows the button's size
  // if that changes.
  lrt->SetAnchors({0, 0}, {1, 1});
  lrt->SetSizeDelta({0, 0});
  lrt->SetAnchoredPosition({0, 0});
}

}  // namespace content
