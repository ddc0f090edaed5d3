#include "content/HudKit.h"

#include <algorithm>
#include <utility>

#include "content/Builders.h"
#include "content/HudIcons.h"
#include "content/promotion/PromotionPages.h"
#include "levelplay/controls/Controlsdrag.h"
#include "levelplay/hud/Resumepage.h"
#include "levelplay/hud/Stardisplay.h"
#include "levelplay/hud/adjustToScreen.h"
#include "levelplay/hud/UIcontrols.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace content {
using namespace platform;

namespace {

const Color kButtonFace{0.13f, 0.38f, 0.66f, 1};
const Color kBrakeFace{0.72f, 0.16f, 0.14f, 1};
const Color kPageFill{0.06f, 0.08f, 0.14f, 0.99f};
const Color kTitle{1, 0.85f, 0.3f, 1};
constexpr float kCaption = 0.27f;  // the character size of a standard button's caption

struct ButtonLook {
  const char* name;
  const char* caption;
  const char* icon;
};
// What a player sees on each HUD button: its picture, and the word under it.
constexpr ButtonLook kLooks[] = {
    {"Camview", "VIEW", "camera"},     {"Pause", "PAUSE", "pause"},
    {"Horn", "HORN", "horn"},          {"Showmap", "MAP", "map"},
    {"Reverse", "", "forward"},        {"Diskbrake", "BRAKE", "brake"},
    {"Closemap", "CLOSE", "close"},    {"Zoomin", "ZOOM +", "zoomin"},
    {"Zoomout", "ZOOM -", "zoomout"},  {"Resume", "RESUME", "resume"},
    {"PauseHome", "HOME", "home"},     {"Retry", "RETRY", "retry"},
    {"Next", "NEXT", "next"},          {"LevelfailRetry", "RETRY", "retry"},
    {"LevelfailHome", "HOME", "home"},
};
const ButtonLook* LookOf(const std::string& name) {
  for (const auto& l : kLooks)
    if (name == l.name) return &l;
  return nullptr;
}

SpriteRenderer* Picture(GameObject* parent, const std::string& icon, const Vector3& local, float size) {
  GameObject* g = Child(parent, "Icon", local);
  g->transform()->SetLocalScale({size, size, 1});
  auto* sr = g->AddComponent<SpriteRenderer>();
  sr->SetSprite(HudIcon(icon));
  return sr;
}

TextMesh* Words(GameObject* g, const std::string& text, float size, TextAnchor anchor = TextAnchor::MiddleCenter) {
  auto* t = g->AddComponent<TextMesh>();
  t->SetText(text);
  t->SetAnchor(anchor);
  t->SetAlignment(TextAlignment::Center);
  t->SetCharacterSize(size);
  return t;
}

// A canvas button with its picture and caption, bound to `target.method`.
GameObject* CanvasButton(GameObject* parent, const std::string& name, Vector2 at, Vector2 size,
                         const std::string& icon, const std::string& caption, Behaviour* target,
                         const std::string& method, const Color& face) {
  GameObject* b = UiRect(parent, name, at, size);
  b->AddComponent<Image>()->SetColor(face);
  b->AddComponent<platform::Button>()->onClick.AddPersistentCall(target, method);
  GameObject* pic = UiRect(b, "Icon", {-size.x / 2 + size.y / 2, 0}, {size.y * 0.7f, size.y * 0.7f});
  pic->AddComponent<Image>()->SetSprite(HudIcon(icon));
  platform::Text* t = UiText(b, "Caption", {size.y / 2, 0});
  RectOf(t->gameObject())->SetSizeDelta({size.x - size.y, size.y});
  t->SetText(caption);
  t->fontSize = 30;
  t->alignment = TextAnchor::MiddleCenter;
  t->SetColor(Color::White());
  return b;
}

}  // namespace

GameObject* HudFlat(GameObject* parent, const std::string& name, const Vector3& local, const Vector3& size,
                    const Color& color) {
  // One unit box for every flat, sized by its scale, so that the opaque ones share a draw.
  static const MeshPtr unit = MeshBuilder::Box(Vector3::One());
  // A see-through flat is drawn without culling: of a box, the camera would see the back face through
  // the front one and every pixel would be blended twice. It is only the box's front face.
  static const MeshPtr front = [] {
    MeshPtr m = MeshBuilder::Quad(1, 1);
    for (Vector3& v : m->vertices) v.z = -0.5f;
    m->MarkChanged();
    return m;
  }();
  GameObject* g = Child(parent, name, local);
  g->transform()->SetLocalScale(size);
  g->AddComponent<MeshFilter>()->SetMesh(color.a < 1 ? front : unit);
  auto* r = g->AddComponent<MeshRenderer>();
  r->material().color = color;
  r->material().lit = false;
  // See-through panels are drawn before the words and pictures on them, whatever their distance.
  if (color.a < 1) r->SetSortingOrder(-1);
  return g;
}

GameObject* HudKit::Button(GameObject* parent, const std::string& name, float x, float y, float size) const {
  GameObject* g = Child(parent, name);
  g->transform()->SetPosition(At(x, y));
  g->AddComponent<BoxCollider>()->SetSize({size, size, 0.2f});
  const ButtonLook* look = LookOf(name);
  HudFlat(g, "Face", {0, 0, 0.05f}, {size, size, 0.05f}, name == "Diskbrake" ? kBrakeFace : kButtonFace);
  if (look) {
    Picture(g, look->icon, {0, 0, -0.02f}, size * 0.72f);
    if (*look->caption) {
      // Larger buttons (the pages') carry larger words. The words are sized to be read on a 4:3 screen,
      // where the buttons' share of the width makes them smallest among the landscape shapes; they sit
      // close under the button, clear of what stands below the row.
      const float words = kCaption * std::max(1.0f, size / 0.9f);
      GameObject* label = Child(g, "Caption", {0, -size / 2 - words * 0.7f, -0.02f});
      Words(label, look->caption, words);
    }
  }
  return g;
}

TextMesh* HudKit::Text(GameObject* parent, const std::string& name, float x, float y, const std::string& text,
                       float size, float panel_width) const {
  GameObject* g = Child(parent, name);
  g->transform()->SetPosition(At(x, y));
  TextMesh* t = Words(g, text, size);
  if (panel_width > 0) HudFlat(g, "Panel", {0, 0, 0.08f}, {panel_width, size * 2.6f, 0.02f}, kHudPanel);
  return t;
}

HudKit::Slider HudKit::Lever(GameObject* hud, const std::string& name, const std::string& knob_name,
                             Vector2 knob_at, Camera* cam, bool horizontal) const {
  Slider s;
  GameObject* set = Child(hud, name);
  // The slot the knob runs in: its whole travel, framed.
  const float travel = horizontal ? 2 * game::Controlsdrag::kTrackTravel
                                  : game::Controlsdrag::kKnobMax - game::Controlsdrag::kKnobMin;
  const Vector2 mid = horizontal ? knob_at : Vector2{knob_at.x, knob_at.y + travel / 2};
  s.slot = Child(set, name + "Slot");
  s.slot->transform()->SetPosition(At(mid.x, mid.y) + Vector3{0, 0, 0.1f});
  const Vector3 frame = horizontal ? Vector3{travel + 0.9f, 0.42f, 0.02f} : Vector3{0.42f, travel + 0.7f, 0.02f};
  HudFlat(s.slot, "Frame", {0, 0, 0.02f}, frame, {0.08f, 0.09f, 0.1f, 1});
  HudFlat(s.slot, "Groove", {}, horizontal ? Vector3{travel, 0.12f, 0.02f} : Vector3{0.12f, travel, 0.02f},
       {0.55f, 0.57f, 0.6f, 1});
  // Marks at the ends and, on the track slider, the middle the knob springs back to.
  for (float f : horizontal ? std::vector<float>{-1, 0, 1} : std::vector<float>{-1, 1}) {
    const Vector3 at = horizontal ? Vector3{f * travel / 2, 0, -0.01f} : Vector3{0, f * travel / 2, -0.01f};
    HudFlat(s.slot, "Mark", at, horizontal ? Vector3{0.05f, 0.34f, 0.01f} : Vector3{0.34f, 0.05f, 0.01f},
         {0.85f, 0.85f, 0.85f, 1});
  }
  // The knob: a lever handle across the throttle's slot, a grip on the track's.
  s.knob = Child(set, knob_name);
  s.knob->transform()->SetPosition(At(knob_at.x, knob_at.y));
  // A finger runs ahead of the knob it drags, so the knob takes it over more of its travel than it shows.
  const Vector3 knob = horizontal ? Vector3{0.8f, 0.8f, 0.2f} : Vector3{0.9f, 0.6f, 0.2f};
  s.knob->AddComponent<BoxCollider>()->SetSize(horizontal ? Vector3{1.3f, 0.8f, 0.2f} : Vector3{0.9f, 1.3f, 0.2f});
  HudFlat(s.knob, "Handle", {}, {knob.x, knob.y, 0.05f}, {0.92f, 0.92f, 0.9f, 1});
  HudFlat(s.knob, "Grip", {0, 0, -0.03f}, horizontal ? Vector3{0.12f, 0.56f, 0.01f} : Vector3{0.66f, 0.12f, 0.01f},
       {0.85f, 0.45f, 0.1f, 1});
  s.drag = set->AddComponent<game::Controlsdrag>();
  s.drag->Ishorizontal = horizontal;
  s.drag->Button = s.knob;
  s.drag->Cam = cam;
  return s;
}

GameObject* HudPage(GameObject* parent, const std::string& name) {
  GameObject* p = Child(parent, name);
  p->SetActive(false);
  return p;
}

RectTransform* RectOf(GameObject* g) {
  auto* r = g->GetComponent<RectTransform>();
  return r ? r : g->AddComponent<RectTransform>();
}

platform::Text* UiText(GameObject* parent, const std::string& name, Vector2 at) {
  GameObject* g = Child(parent, name);
  RectOf(g)->SetSizeDelta({600, 60});
  RectOf(g)->SetAnchoredPosition(at);
  return g->AddComponent<platform::Text>();
}

void HudKit::BuildLevelPages(game::UIcontrols* ui, GameObject* parent, const Vector3& resume_button_screen) const {
  // A page: a dark panel with its title, over the middle of the screen.
  auto page = [&](const std::string& name, const std::string& title, float height) {
    GameObject* p = HudPage(parent, name);
    GameObject* fill = Child(p, "Panel");
    fill->transform()->SetPosition(At(0, 0.2f) + Vector3{0, 0, 0.5f});
    HudFlat(fill, "Fill", {}, {8.4f, height, 0.02f}, kPageFill);
    Text(p, "Title", 0, height / 2 - 0.65f, title, 0.8f)->SetColor(kTitle);
    return p;
  };
  ui->Pauseset = page("Pauseset", "PAUSED", 5);
  Button(ui->Pauseset.get(), "Resume", -2.2f, -0.4f, 1.3f);
  Button(ui->Pauseset.get(), "PauseHome", 0, -0.4f, 1.3f);
  Button(ui->Pauseset.get(), "Retry", 2.2f, -0.4f, 1.3f);
  ui->Loadingset = HudPage(parent, "Loadingset");
  Text(ui->Loadingset.get(), "Loadingtext", 0, 0, "LOADING...", 0.45f, 4);

  // Level complete: title, the stars won, each result once with its label, and the way on.
  ui->Levelcomplete = page("Levelcomplete", "LEVEL COMPLETE", 8.4f);
  GameObject* lc = ui->Levelcomplete.get();
  ShowStripWithPage(lc);
  lc->AddComponent<AudioSource>()->SetClip(AudioClip::Create("Levelcomplete", 22050, 1, 22050));
  auto* stars = Child(lc, "Stars")->AddComponent<game::Stardisplay>();
  stars->Filled = HudIcon("star");
  stars->Empty = HudIcon("starempty");
  for (int i = 0; i < 3; ++i) {
    GameObject* star = Child(stars->gameObject(), "Star" + std::to_string(i + 1));
    star->transform()->SetPosition(At(-1.4f + 1.4f * i, 2.25f));
    star->transform()->SetLocalScale({1.2f, 1.2f, 1});
    auto* sr = star->AddComponent<SpriteRenderer>();
    sr->SetSprite(stars->Empty);
    sr->SetColor(kTitle);
    stars->Stars.push_back(sr);
  }
  struct Row {
    const char* label;
    Ref<TextMesh>* value;
    const char* icon;
  };
  const Row rows[] = {{"STOPS", &ui->NoofStopstext, nullptr},
                      {"TIME", &ui->Totaltimetext, "clock"},
                      {"PASSENGERS", &ui->Noofpassengerstext, nullptr},
                      {"REWARD", &ui->Rewardtext, "coin"}};
  float y = 1.05f;
  for (const Row& r : rows) {
    GameObject* label = Child(lc, std::string("Label") + r.label);
    label->transform()->SetPosition(At(-3.2f, y));
    Words(label, r.label, 0.3f, TextAnchor::MiddleLeft);
    GameObject* value = Child(lc, std::string("Value") + r.label);
    value->transform()->SetPosition(At(3.2f, y));
    *r.value = Words(value, "", 0.34f, TextAnchor::MiddleRight);
    if (r.icon) Picture(lc, r.icon, At(0.6f, y), 0.45f)->SetColor(kTitle);
    y -= 0.7f;
  }
  Button(lc, "Next", 0, -2.75f, 1.3f);

  ui->Levelfail = page("Levelfail", "LEVEL FAILED", 5);
  GameObject* lf = ui->Levelfail.get();
  lf->AddComponent<AudioSource>()->SetClip(AudioClip::Create("Levelfail", 22050, 1, 22050));
  Button(lf, "LevelfailRetry", -1.5f, -0.4f, 1.3f);
  Button(lf, "LevelfailHome", 1.5f, -0.4f, 1.3f);

  // The resume page is a canvas page over the whole screen: its title, the watch-video button bound to
  // the page, and the ways out without a video, to the level-failed page or home.
  GameObject* resume = Child(parent, "Resumepage");
  RectTransform* rr = RectOf(resume);
  rr->SetAnchorMin({0, 0});
  rr->SetAnchorMax({1, 1});
  rr->SetSizeDelta({0, 0});
  auto* canvas = resume->AddComponent<Canvas>();
  auto* scaler = resume->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1280, 720};
  scaler->matchWidthOrHeight = 1;
  auto* raycaster = resume->AddComponent<GraphicRaycaster>();
  auto* page_c = resume->AddComponent<game::Resumepage>();
  page_c->_Thiscanvas = canvas;
  page_c->_Thiscanvasscaler = scaler;
  page_c->_Thisgraphicraycaster = raycaster;
  GameObject* fill = UiRect(resume, "Panel", {0, 0}, {760, 520});
  fill->AddComponent<Image>()->SetColor(kPageFill);
  ui->_Resumepagetitletext = UiText(resume, "Title", {0, 175});
  ui->_Resumepagetitletext->fontSize = 64;
  ui->_Resumepagetitletext->alignment = TextAnchor::MiddleCenter;
  ui->_Resumepagetitletext->SetColor(kTitle);
  RectOf(ui->_Resumepagetitletext->gameObject())->SetSizeDelta({700, 90});
  const Vector2 watch_at{resume_button_screen.x - 640, resume_button_screen.y - 360};
  GameObject* watch = CanvasButton(resume, "Watchvideo", watch_at, {520, 110}, "video",
                                   "WATCH VIDEO TO CONTINUE", page_c, "Resumebuttonclicked", kButtonFace);
  page_c->Watchvideobtn = watch;
  const float out_y = watch_at.y - 150 < -300 ? watch_at.y + 150 : watch_at.y - 150;
  CanvasButton(resume, "Giveup", {-145, out_y}, {270, 90}, "retry", "GIVE UP", ui, "PauseHomeClicked", kBrakeFace);
  CanvasButton(resume, "Resumehome", {145, out_y}, {270, 90}, "home", "HOME", ui, "GotoHome", kButtonFace);
  ui->Resumepage = resume;
  resume->SetActive(false);

  // The pages keep their proportions and their share of the screen's width on any screen shape.
  // Their panels keep the full height, which their contents' places do not scale with.
  for (GameObject* p : {ui->Pauseset.get(), ui->Loadingset.get(), lc, lf})
    for (Transform* part : p->transform()->children()) {
      GameObject* g = part->gameObject();
      if (g->GetComponent<Canvas>()) continue;
      if (g->name() == "Panel")
        g->AddComponent<game::adjustToScreen>()->ShouldScale = true;
      else
        KeepOnScreen(g, true);
    }

  // The Back key asks the publisher SDK for its quit dialog.
  BuildRateMoreGame(parent);
}

}  // namespace content
