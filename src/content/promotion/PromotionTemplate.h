#pragma once
// The promotion template the facade copies at start: the catalogue with its three panels (the more-games
// list, the quit panel with the interstitial carousel, the pop-ad panel with the scroller), the dimming
// mask and the quit dialog, all on one canvas drawn over the game.
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Resources.h"

class MoreGames;
class PanelMask;
class QuitGameNormal;
class ScrollViewController;
class UISdkInterstitial;
class UISdkMoreGame;

namespace content {

struct PromotionPanels {
  MoreGames* games = nullptr;
  UISdkMoreGame* list = nullptr;             // on the more-games panel
  UISdkInterstitial* quitPanel = nullptr;    // on the quit panel, which the quit dialog shows
  ScrollViewController* scroller = nullptr;  // on the pop-ad panel
  PanelMask* mask = nullptr;
  QuitGameNormal* quitDialog = nullptr;
};

// Entries of the more-games list.
inline constexpr int kMoreGamesListEntries = 6;

// Fills `root` with the promotion tree; `catalogue` defaults to the shipped one. The icons and pictures
// cover the list's entries, however long the catalogue is.
PromotionPanels BuildPromotionPanels(platform::GameObject* root,
                                     std::shared_ptr<const platform::TextAsset> catalogue = nullptr);
// A MORE GAMES button: the pop-ad scroller while one of the first three games was never opened, else
// the more-games list. Nothing without a catalogue.
void OpenMoreGames();
// Shows the more-games list.
void ShowMoreGamesList();

// The template "MoreGamesTemplate", registered as the resource "MoreGames" and given to the facade.
std::shared_ptr<platform::Prefab> MakePromotionTemplate();

}  // namespace content
