/*
 * Stacks canvas widgets from one rect helper: both Panel forms rest on UiRect, a label is a panel
 * with text, and a button is a coloured panel with a click call and an optional label over it.
 */
#include "content/menu/PageWidgets.h"

#include "content/Builders.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace content::pagekit {
using namespace platform;

namespace {
const Color kButton{0.95f, 0.6f, 0.1f, 1};
const Color kCaption{1, 1, 1, 1};
}  // namespace

GameObject* Panel(GameObject* parent, const std::string& name, Vector2 at, Vector2 size) {
  return UiRect(parent, name, at, size);
}

GameObject* Panel(GameObject* parent, const std::string& name, Vector2 at, Vector2 size, const Color& color) {
  GameObject* g = Panel(parent, name, at, size);
  g->AddComponent<Image>()->SetColor(color);
  return g;
}

Text* Label(GameObject* parent, const std::string& name, Vector2 at, Vector2 size, const std::string& text,
            int font_size) {
  GameObject* g = Panel(parent, name, at, size);
  auto* t = g->AddComponent<Text>();
  t->SetText(text);
  t->SetColor(kCaption);
  t->fontSize = font_size;
  t->alignment = TextAnchor::MiddleCenter;
  t->raycastTarget = false;
  return t;
}

GameObject* PageButton(GameObject* parent, const std::string& name, Vector2 at, Vector2 size,
                       const std::string& caption, Behaviour* target, const std::string& method,
                       MethodArg arg) {
  GameObject* g = Panel(parent, name, at, size, kButton);
  auto* b = g->AddComponent<Button>();
  // The handler is found by its name at run time, so renaming one means changing the string its
  // callers pass.
  b->onClick.AddPersistentCall(target, method, std::move(arg));
  // An empty caption adds no child, which leaves room for a caller's own label, as on the map's
  // state buttons.
  if (!caption.empty()) {
    Label(g, "Caption", {0, 0}, size, caption, 24);
  }
  return g;
}

}  // namespace content::pagekit
