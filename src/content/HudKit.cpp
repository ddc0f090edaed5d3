#include "content/HudKit.h"

#include "content/promotion/PromotionPages.h"

#include <utility>

#include "content/Builders.h"
#include "levelplay/hud/Resumepage.h"
#include "levelplay/hud/UIcontrols.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace content {
using namespace platform;

namespace {
// What a player reads under each HUD button.
const char* CaptionOf(const std::string& name) {
  static const std::pair<const char*, const char*> kCaptions[] = {
      {"Camview", "VIEW"},   {"Pause", "PAUSE"},       {"Horn", "HORN"},        {"Showmap", "MAP"},
      {"Reverse", "DIR"},    {"Diskbrake", "BRAKE"},   {"Closemap", "CLOSE"},   {"Zoomin", "ZOOM+"},
      {"Zoomout", "ZOOM-"},  {"Resume", "RESUME"},     {"PauseHome", "HOME"},   {"Retry", "RETRY"},
      {"Next", "NEXT"},      {"LevelfailRetry", "RETRY"}, {"LevelfailHome", "HOME"},
  };
  for (const auto& [button, caption] : kCaptions)
    if (name == button) return caption;
  return "";
}
}  // namespace

GameObject* HudKit::Button(GameObject* parent, const std::string& name, float x, float y) const {
  GameObject* g = Child(parent, name);
  g->transform()->SetPosition(At(x, y));
  g->AddComponent<BoxCollider>()->SetSize({0.8f, 0.8f, 0.2f});
  BoxLook(g, {0.7f, 0.7f, 0.1f}, {0.2f, 0.5f, 0.9f, 1});
  if (const char* caption = CaptionOf(name); *caption) {
    GameObject* label = Child(g, "Caption", {0, -0.55f, -0.1f});
    auto* t = label->AddComponent<TextMesh>();
    t->SetText(caption);
    t->SetAnchor(TextAnchor::MiddleCenter);
    t->SetCharacterSize(0.16f);
  }
  return g;
}

TextMesh* HudKit::Text(GameObject* parent, const std::string& name, float x, float y,
                       const std::string& text) const {
  GameObject* g = Child(parent, name);
  g->transform()->SetPosition(At(x, y));
  auto* t = g->AddComponent<TextMesh>();
  t->SetText(text);
  t->SetAnchor(TextAnchor::MiddleCenter);
  t->SetCharacterSize(0.35f);
  return t;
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
  ui->Pauseset = HudPage(parent, "Pauseset");
  Button(ui->Pauseset.get(), "Resume", -2, 0);
  Button(ui->Pauseset.get(), "PauseHome", 0, 0);
  Button(ui->Pauseset.get(), "Retry", 2, 0);
  ui->Loadingset = HudPage(parent, "Loadingset");
  Text(ui->Loadingset.get(), "Loadingtext", 0, 0, "LOADING...");

  ui->Levelcomplete = HudPage(parent, "Levelcomplete");
  GameObject* lc = ui->Levelcomplete.get();
  ShowStripWithPage(lc);
  lc->AddComponent<AudioSource>()->SetClip(AudioClip::Create("Levelcomplete", 22050, 1, 22050));
  Button(lc, "Next", 0, -1.5f);
  ui->NoofStopstext = Text(lc, "Stops", -3, 1);
  ui->Totaltimetext = Text(lc, "Time", -1, 1);
  ui->Noofpassengerstext = Text(lc, "People", 1, 1);
  ui->Rewardtext = Text(lc, "Reward", 3, 1);
  GameObject* lc_canvas = Child(lc, "LevelcompleteCanvas");
  RectOf(lc_canvas);
  lc_canvas->AddComponent<Canvas>();
  ui->Totalstationtext = UiText(lc_canvas, "Totalstationtext", {-300, 100});
  ui->Totaltimetravelledtext = UiText(lc_canvas, "Totaltimetravelledtext", {-100, 100});
  ui->Totalpassengertravelledtext = UiText(lc_canvas, "Totalpassengertravelledtext", {100, 100});
  ui->Totalrewardtext = UiText(lc_canvas, "Totalrewardtext", {300, 100});

  ui->Levelfail = HudPage(parent, "Levelfail");
  GameObject* lf = ui->Levelfail.get();
  lf->AddComponent<AudioSource>()->SetClip(AudioClip::Create("Levelfail", 22050, 1, 22050));
  Text(lf, "Levelfailtext", 0, 1, "LEVEL FAILED");
  Button(lf, "LevelfailRetry", -2, -1.5f);
  Button(lf, "LevelfailHome", 2, -1.5f);

  // The resume page is a canvas page; its watch-video button is bound to the page.
  GameObject* resume = Child(parent, "Resumepage");
  RectOf(resume);
  auto* canvas = resume->AddComponent<Canvas>();
  auto* scaler = resume->AddComponent<CanvasScaler>();
  auto* raycaster = resume->AddComponent<GraphicRaycaster>();
  auto* page = resume->AddComponent<game::Resumepage>();
  page->_Thiscanvas = canvas;
  page->_Thiscanvasscaler = scaler;
  page->_Thisgraphicraycaster = raycaster;
  ui->_Resumepagetitletext = UiText(resume, "Title", {0, 200});
  GameObject* watch = Child(resume, "Watchvideo");
  RectOf(watch)->SetSizeDelta({240, 100});
  RectOf(watch)->SetAnchoredPosition({resume_button_screen.x - 640, resume_button_screen.y - 360});
  watch->AddComponent<Image>();
  auto* btn = watch->AddComponent<platform::Button>();
  btn->onClick.AddPersistentCall(page, "Resumebuttonclicked");
  UiText(watch, "Watchvideotext", {0, 0})->SetText("WATCH VIDEO TO CONTINUE");
  page->Watchvideobtn = watch;
  ui->Resumepage = resume;
  resume->SetActive(false);

  // The Back key asks the publisher SDK for its quit dialog.
  BuildRateMoreGame(parent);
}

}  // namespace content
