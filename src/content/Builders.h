#pragma once
// Small helpers the scene and resource builders share.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/math/Ray.h"

namespace platform {
class Camera;
class CanvasScaler;
class RailPath;
class RailTrack;
}  // namespace platform

namespace game {
class AllstationsContainer;
class UIResolutionSet;
}  // namespace game

namespace content {

// A new object under `parent` (or at the root) at a local position.
platform::GameObject* Child(platform::GameObject* parent, const std::string& name,
                            const platform::Vector3& local = {});
// A canvas rect under `parent` (if any), at anchored position `at`, of `size` in canvas units.
platform::GameObject* UiRect(platform::GameObject* parent, const std::string& name, platform::Vector2 at,
                             platform::Vector2 size);
// The pages' canvases are laid out for this screen.
inline constexpr platform::Vector2 kDesignScreen{1280, 720};
// Scales the canvas on `canvas` from kDesignScreen so that the whole design rect stays on screen: the
// canvas grows in width on a wider screen and in height on a narrower one.
platform::CanvasScaler* DesignScaler(platform::GameObject* canvas);
// Anchors a canvas rect, placed from the centre of a parent that covers the screen, to the point `anchor`
// of that parent (normalised, origin bottom-left), at the same place on the design screen: on other
// shapes it keeps its distance from that edge or corner.
void PinToEdge(platform::GameObject* g, platform::Vector2 anchor);
// The train's spawner on the main line at `z`: "Instancepos" on the rails, "MainEnginepos" the
// locomotive's pose above them, and "InstantiateEnginenow". Build it last in a scene.
void TrainSpawner(float z);
// Adds a box mesh of that size and colour.
void BoxLook(platform::GameObject* go, const platform::Vector3& size, const platform::Color& color);
// A track piece on the wheel layer along `path`, drawn as a low strip.
platform::RailTrack* Rail(const std::string& name, const platform::RailPath& path);
// A tagged box trigger volume.
platform::GameObject* Trigger(const std::string& name, const std::string& tag, const platform::Vector3& at,
                              const platform::Vector3& size, float yaw = 0);
// A main station: the building and its name board beside the track, and the stop point on the track,
// whose parent carries the station component. Added to the route's stations and finish points.
void MainStation(game::AllstationsContainer* route, const std::string& name, const platform::Vector3& at,
                 float yaw);
// Platforms either side of the track at a station at `at` (rail level) facing `yaw`, `length` long.
void StationPlatforms(const std::string& station, const platform::Vector3& at, float yaw, float length = 60);
// The level HUD's orthographic camera, a child of `hud`, drawn over the world. The screen fitting scales
// world x about 0, so the camera stands on the world's x = 0 axis (far from the track along z).
platform::Camera* HudCamera(platform::GameObject* hud, const platform::Vector3& at);
// Fits the HUD laid out for 1280 x 720 to the screen's shape, measured on `cam`; the caller lists the
// objects it re-fits at creation (those whose place others record when they start).
game::UIResolutionSet* HudScreenFit(platform::GameObject* hud, platform::Camera* cam);
// Keeps a single HUD object at its place across the screen's width; `scalexy` also keeps its proportions
// to the screen.
void KeepOnScreen(platform::GameObject* go, bool scalexy = false);

}  // namespace content
