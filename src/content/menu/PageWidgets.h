#pragma once
// Canvas widgets of the menu pages: panels, labels and buttons bound by name to a page's handlers.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Methods.h"
#include "platform/math/Ray.h"

namespace platform {
class Text;
}

namespace content::pagekit {

// A rect under `parent`, centred on the parent's centre plus `at`, in canvas units; with a colour it
// also draws as a plain image.
platform::GameObject* Panel(platform::GameObject* parent, const std::string& name, platform::Vector2 at,
                            platform::Vector2 size);
platform::GameObject* Panel(platform::GameObject* parent, const std::string& name, platform::Vector2 at,
                            platform::Vector2 size, const platform::Color& color);
platform::Text* Label(platform::GameObject* parent, const std::string& name, platform::Vector2 at,
                      platform::Vector2 size, const std::string& text, int font_size = 28);
// A button whose click calls `method` of `target` by name, with `arg` when given.
platform::GameObject* PageButton(platform::GameObject* parent, const std::string& name, platform::Vector2 at,
                                 platform::Vector2 size, const std::string& caption,
                                 platform::Behaviour* target, const std::string& method,
                                 platform::MethodArg arg = {});

}  // namespace content::pagekit
