/*
 * Makes the elements of the promotion panels on top of UiRect: a helper creates a named child,
 * adds its visual component and returns it, and CaptionButton joins an Image, BindButton and Label
 * into a finished button.
 */
#include "content/promotion/PromotionUi.h"

#include "content/Builders.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace content::promo {
using namespace platform;

GameObject* Fill(GameObject* parent, const std::string& name) {
  GameObject* g = UiRect(parent, name, {0, 0}, {0, 0});
  auto* r = g->GetComponent<RectTransform>();
  r->SetAnchors({0, 0}, {1, 1});
  // With the anchors on opposite corners the size delta counts from the parent's size, so zero
  // means exactly as large as the parent.
  r->SetSizeDelta({0, 0});
  r->SetAnchoredPosition({0, 0});
  return g;
}

Image* Panel(GameObject* parent, const std::string& name, Vector2 at, Vector2 size, const Color& color) {
  auto* img = UiRect(parent, name, at, size)->AddComponent<Image>();
  img->SetColor(color);
  return img;
}

RawImage* Picture(GameObject* parent, const std::string& name, Vector2 at, Vector2 size) {
  return UiRect(parent, name, at, size)->AddComponent<RawImage>();
}

Text* Label(GameObject* parent, const std::string& name, Vector2 at, Vector2 size, const std::string& text,
            int font_size) {
  auto* t = UiRect(parent, name, at, size)->AddComponent<Text>();
  t->SetText(text);
  t->fontSize = font_size;
  t->alignment = TextAnchor::MiddleCenter;
  // Keeps a caption from taking the tap meant for the button under it.
  t->raycastTarget = false;
  return t;
}

Button* BindButton(GameObject* go, Behaviour* target, const std::string& method, MethodArg arg) {
  // A button needs a graphic to be hit. CaptionButton adds its coloured Image beforehand, so none
  // is added here for it.
  if (!go->GetComponent<Graphic>()) go->AddComponent<Image>();
  auto* b = go->AddComponent<Button>();
  // Without a target `method` is ignored, and the caller adds its own listener, as the MORE button
  // does.
  if (target) b->onClick.AddPersistentCall(target, method, std::move(arg));
  return b;
}

Button* CaptionButton(GameObject* parent, const std::string& name, Vector2 at, Vector2 size,
                      const std::string& caption, Behaviour* target, const std::string& method,
                      MethodArg arg) {
  GameObject* g = UiRect(parent, name, at, size);
  g->AddComponent<Image>()->SetColor({0.18f, 0.45f, 0.85f, 1});
  Button* b = BindButton(g, target, method, std::move(arg));
  Label(g, "Caption", {0, 0}, size, caption, 28)->SetColor(Color::White());
  return b;
}

}  // namespace content::promo
