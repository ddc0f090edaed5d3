#pragma once
// What the level holds besides its track and HUD: computer-driven and pass-by trains, loose props,
// the waiting passengers, the station announcement players with their sounds, the staggered scenery
// and the screen fitting of the HUD. Shared by the test level and the tests.
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Physics.h"

namespace game {
class AItrain;
class StationAnouncement;
class Enableallnow;
class UIResolutionSet;
}  // namespace game

namespace content {

struct AITrainParts {
  platform::GameObject* root = nullptr;
  game::AItrain* ai = nullptr;
  platform::Animator* path = nullptr;        // moves the root from `from` to `to`
  platform::GameObject* start = nullptr;     // "AIStartTrigger", a child of the root
  platform::GameObject* hitcheck = nullptr;  // the part the player's coaches can hit
  std::vector<platform::Rigidbody*> cars;    // kinematic, tagged "AITrain"
  std::vector<platform::Animator*> boards;   // signal boards, off until the start
};

// A computer-driven train of `cars` cars heading from `from` to `to` in `seconds` once the player's
// locomotive enters the start trigger at `trigger_at` (world). The hit check sits on the last car's
// side facing -x.
AITrainParts MakeAITrain(const std::string& name, const platform::Vector3& from, const platform::Vector3& to,
                         float seconds, int cars, const platform::Vector3& trigger_at, int signal_boards);
// A scenic train running from `from` to `to` in 20 s, restarted every 45 s, sounding at the named trigger.
platform::GameObject* MakePassByTrain(const std::string& name, const platform::Vector3& from,
                                      const platform::Vector3& to);
// A kinematic prop that falls once anything runs into it.
platform::GameObject* MakeProp(const std::string& name, const platform::Vector3& at,
                               const platform::Vector3& size);

// Clips made by code for "StationSounds/<station>" and "StationAmbienceSounds/...".
void RegisterStationSounds(platform::Runtime& rt);
game::StationAnouncement* MakeAnnouncer(const std::string& station, const platform::Vector3& at);

// `pieces` small scenery pieces along the line from z0 every `spacing` units, switched on in turn.
game::Enableallnow* MakeStaggeredScenery(float z0, float spacing, int pieces = 77);

// Where the test level's world content stands.
struct LevelWorldLayout {
  static constexpr float kAITrack = -10;  // x of the computer-driven train's own line
  static constexpr float kAIFrom = 600;   // its run along z
  static constexpr float kAITo = -300;
  static constexpr float kAISeconds = 30;
  static constexpr float kAIStartZ = -40;  // its start trigger on the main line
  static constexpr float kPassByX = 45;
  static constexpr float kSceneryFromZ = -300;
  static constexpr float kScenerySpacing = 12;
  // The waiting first coach's centre seen from the start station's building, where the passengers are
  // placed (they move with it): the building stands 12 right of the line, 40 behind the train's root.
  static constexpr platform::Vector3 kFirstCoach{-12, 0, 20};
  // The country round the stations; the plain ground reaches as far as the map shows on screens up to
  // kWidestScreen times as wide as they are high.
  static constexpr platform::Vector3 kCountryCentre{0, 0, 300};
  static constexpr platform::Vector2 kCountrySize{3200, 3200};
  static constexpr float kWidestScreen = 2.4f;  // width / height
};

// A plain ground over the rectangle (x, z) from `ground_min` to `ground_max`, with fields, trees,
// villages and hills on the part of `country_size` centred at `country_centre`, kept clear of every
// track already built.
void AddGroundAndCountry(platform::Vector2 ground_min, platform::Vector2 ground_max,
                         const platform::Vector3& country_centre, platform::Vector2 country_size);

// Adds the world content to the test level being built (after its route and train spawner exist).
void AddTestLevelWorld();

}  // namespace content
