#pragma once
// Small canvas helpers shared by the promotion builders.
#include <string>

#include "content/Builders.h"
#include "platform/core/GameObject.h"
#include "platform/core/Methods.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector.h"

namespace platform {
class Behaviour;
class Button;
class Image;
class RawImage;
class Text;
}  // namespace platform

namespace content::promo {

// An element that fills its parent.
platform::GameObject* Fill(platform::GameObject* parent, const std::string& name);
platform::Image* Panel(platform::GameObject* parent, const std::string& name, platform::Vector2 at,
                       platform::Vector2 size, const platform::Color& color);
platform::RawImage* Picture(platform::GameObject* parent, const std::string& name, platform::Vector2 at,
                            platform::Vector2 size);
platform::Text* Label(platform::GameObject* parent, const std::string& name, platform::Vector2 at,
                      platform::Vector2 size, const std::string& text, int font_size);
// A button with a caption, bound in the scene to `method` of `target` (with `arg` when given).
platform::Button* CaptionButton(platform::GameObject* parent, const std::string& name, platform::Vector2 at,
                                platform::Vector2 size, const std::string& caption,
                                platform::Behaviour* target, const std::string& method,
                                platform::MethodArg arg = {});
// Makes an existing element a button bound to `method` of `target`.
platform::Button* BindButton(platform::GameObject* go, platform::Behaviour* target, const std::string& method,
                             platform::MethodArg arg = {});

}  // namespace content::promo
