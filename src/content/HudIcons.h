#pragma once
// The HUD's pictures, drawn by code into small textures once per run and shared by every scene that
// shows them: white shapes on a clear ground, tinted by the sprite renderer that shows them.
#include <string>

#include "platform/render/Texture.h"

namespace content {

// The picture called `name` ("pause", "horn", "map", "camera", "brake", "zoomin", "zoomout", "forward",
// "reverse", "close", "resume", "home", "retry", "next", "video", "star", "starempty", "coin",
// "clock", "lock"), one HUD unit across; null for a name that has none.
platform::SpritePtr HudIcon(const std::string& name);

}  // namespace content
