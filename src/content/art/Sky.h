#pragma once
// The sky over the country: a gradient from deep blue overhead to a pale haze at the horizon, and a
// distance fog of that haze, so that the land fades into the sky instead of ending at the far plane.
namespace platform {
class Camera;
}

namespace content::art {

// How far the outdoor views see at most; their fog ends at or before it.
inline constexpr float kOutdoorViewDistance = 3000;

// Clears `camera` to the sky and fogs the world out to the camera's far plane, under the sun of the
// run's render settings (the settings are the run's, so every outdoor scene sets them when it builds).
void OutdoorSky(platform::Camera* camera);
// Clears `camera` to the same sky without touching the run's fog (for views that ride in an outdoor scene).
void SkyClear(platform::Camera* camera);

}  // namespace content::art
