#pragma once
// The promotion pages the scenes hold: the main menu's promotion popup, the level-complete page's
// promotion strip, and the Back-key hook that asks for the quit dialog.
#include "platform/core/GameObject.h"

class LCMoreGames;
class MenuAdPage;
class RateMoreGame;

namespace content {

// The popup "MenuAdPage" under a canvas: a dimmed backdrop, the picture "MenuAdImg" (transparent until
// shown; its button opens the link) and "CloseBtn". Hidden once created.
MenuAdPage* BuildMenuAdPage(platform::GameObject* canvasRoot);

// The strip "LCMoreGames" under a canvas: `entries` tiles "MGTile<i>", each an image whose button opens
// link i. Hidden once created.
LCMoreGames* BuildLCMoreGames(platform::GameObject* canvasRoot, int entries = 3);

// While `page` is up, the promotion strip is shown through the run-long manager; nothing is bound where
// the run has no manager (a scene started on its own).
void ShowStripWithPage(platform::GameObject* page);

// "RateMoreGame" under `parent`: answers the Back key; with `buttons`, also the canvas buttons
// "RateUs" and "MoreGames".
RateMoreGame* BuildRateMoreGame(platform::GameObject* parent, bool buttons = false);

}  // namespace content
