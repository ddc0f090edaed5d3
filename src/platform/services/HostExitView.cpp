/*
 * Builds a modal panel in code on first use and then reuses it, changing only its text, its
 * receiver and whether it is active. Show finds the root object by name, creates it if needed, and
 * switches the panel on; either button switches it off and messages the receiver given by the
 * latest Show. Build has to run before Show touches the panel or the link label, as it creates
 * both.
 */
#include "platform/services/HostExitView.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/HostBridge.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace platform {

namespace {

GameObject* Child(const std::string& name, GameObject* parent, Vector2 at, Vector2 size) {
  auto* go = GameObject::Create(name);
  go->transform()->SetParent(parent->transform(), false);
  RectTransform* r = RectTransform::Ensure(go);
  r->SetSizeDelta(size);
  r->SetAnchoredPosition(at);
  return go;
}

// The label ignores raycasts because a button's caption is as large as the button and would
// otherwise lie in the way of the press.
Text* Label(GameObject* parent, const std::string& name, const std::string& text, Vector2 at, Vector2 size,
            int font) {
  auto* t = Child(name, parent, at, size)->AddComponent<Text>();
  t->SetText(text);
  t->fontSize = font;
  t->alignment = TextAnchor::MiddleCenter;
  t->SetColor({0.95f, 0.95f, 0.95f, 1});
  t->raycastTarget = false;
  return t;
}

}  // namespace

HostExitView* HostExitView::Current() {
  GameObject* go = GameObject::Find(kObject);
  return go ? go->GetComponent<HostExitView>() : nullptr;
}

void HostExitView::Show(const std::string& url, const std::string& receiver) {
  HostExitView* view = Current();
  if (!view) {
    auto* go = GameObject::Create(kObject);
    // Keeps the root through scene changes, so a later Show finds this view instead of building a
    // second one.
    DontDestroyOnLoad(go);
    RectTransform::Ensure(go);
    go->AddComponent<Canvas>()->SetSortingOrder(kSortingOrder);
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280, 720};
    scaler->matchWidthOrHeight = 0.5f;
    go->AddComponent<GraphicRaycaster>();
    view = go->AddComponent<HostExitView>();
    view->Build();
  }
  view->url_ = url;
  view->receiver_ = receiver;
  view->link_->SetText(url.empty() ? "(no page preloaded)" : url);
  view->panel_->SetActive(true);
  Log::Info("[host] exit view shows " + (url.empty() ? std::string("no page") : url));
}

bool HostExitView::shown() const { return panel_ && panel_->activeSelf(); }

void HostExitView::Build() {
  GameObject* root = gameObject();
  panel_ = Child("HostExitPanel", root, {0, 0}, {0, 0});
  RectTransform* r = RectTransform::Ensure(panel_);
  // Anchored to the parent's opposite corners with a zero size, the panel stretches to the whole
  // canvas at any resolution.
  r->SetAnchors({0, 0}, {1, 1});
  // Covers the game, so nothing under the view can be pressed while it is up.
  panel_->AddComponent<Image>()->SetColor({0.06f, 0.06f, 0.09f, 0.97f});
  Label(panel_, "HostExitTitle", "LEAVE THE GAME?", {0, 160}, {900, 80}, 48);
  link_ = Label(panel_, "HostExitLink", "", {0, 60}, {1100, 60}, 26);
  // The helper captures by reference because it is used only within Build, while the click
  // listener outlives the call and so copies this and fn.
  auto button = [&](const char* name, const char* caption, float x, void (HostExitView::*fn)()) {
    GameObject* b = Child(name, panel_, {x, -120}, {260, 90});
    b->AddComponent<Image>()->SetColor({0.95f, 0.95f, 0.95f, 1});
    b->AddComponent<Button>()->onClick.AddListener([this, fn] { (this->*fn)(); });
    Label(b, std::string(name) + "Text", caption, {0, 0}, {260, 90}, 30)->SetColor({0.1f, 0.1f, 0.1f, 1});
  };
  // Offsets of -170 and 170 with a width of 260 leave a gap of 80 between the buttons.
  button(kQuit, "QUIT", -170, &HostExitView::Quit);
  button(kBack, "BACK", 170, &HostExitView::Back);
  // Only the panel is switched off, not the root that carries this component and that Current
  // looks up.
  panel_->SetActive(false);
}

void HostExitView::Quit() {
  // Hides the panel before sending, so the receiver's handler already sees shown() as false. If
  // the receiver no longer exists, SendMessage logs a warning and the view still closes.
  panel_->SetActive(false);
  HostBridge::SendMessage(receiver_, "ExitApp", "");
}

void HostExitView::Back() {
  panel_->SetActive(false);
  HostBridge::SendMessage(receiver_, "veltohideWebView", "");
}

}  // namespace platform
