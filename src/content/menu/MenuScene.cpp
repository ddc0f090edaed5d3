/*
 * Builds the menu's objects in code and then ties them together. Small helpers make rects, fills,
 * labels and buttons; one builder per page assembles them under a shared canvas. BuildMenuScene
 * runs the builders first and fills the remaining references between pages afterwards, because the
 * pages point at one another in a circle. The order of the calls matters twice: later children of
 * the canvas lie over earlier ones, and the station map builder reads fields that the level page
 * must already hold. ButtonOn binds clicks to page components by method name, given as a string.
 */
#include "content/menu/MenuScene.h"

#include <memory>

#include "content/Builders.h"
#include "content/HudIcons.h"
#include "content/art/Backdrop.h"
#include "content/art/MenuArt.h"
#include "content/art/Sky.h"
#include "content/art/MeshKit.h"
#include "content/art/RunningGear.h"
#include "content/menu/StationMapBuilder.h"
#include "content/menu/UpgradePageBuilder.h"
#include "content/popups/Popups.h"
#include "content/promotion/PromotionTemplate.h"
#include "content/startup/StartupScene.h"
#include "content/world/WorldLevels.h"
#include "menus/pages/ExitPopUp.h"
#include "menus/pages/Levelselction.h"
#include "menus/pages/Levelstatus.h"
#include "menus/pages/Menumove.h"
#include "menus/pages/Menupage.h"
#include "menus/pages/Setlevelvalues.h"
#include "menus/pages/Settingspage.h"
#include "menus/pages/Showcoins.h"
#include "menus/pages/Upgradepage.h"
#include "menus/popups/RateBtnHandler.h"
#include "menus/popups/RatePage.h"
#include "menus/popups/SharePage.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

namespace content::menu {
using namespace platform;
using L = MenuLayout;

namespace {

const Color kPanel{0.08f, 0.12f, 0.2f, 0.92f};
const Color kButton{0.95f, 0.65f, 0.1f, 1};
const Color kBack{0.6f, 0.6f, 0.65f, 1};
const Color kWhite{1, 1, 1, 1};

// Screen edges and corners the side widgets keep to (normalised, origin bottom-left).
constexpr Vector2 kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kBottomEdge{0.5f, 0};

RectTransform* Place(GameObject* g, Vector2 at, Vector2 size) {
  RectTransform* r = RectTransform::Ensure(g);
  r->SetSizeDelta(size);
  r->SetAnchoredPosition(at);
  return r;
}

GameObject* Box(GameObject* parent, const std::string& name, Vector2 at, Vector2 size) {
  GameObject* g = Child(parent, name);
  Place(g, at, size);
  return g;
}

// Covers its parent's whole rect.
GameObject* FullPanel(GameObject* parent, const std::string& name) {
  GameObject* g = Child(parent, name);
  RectTransform* r = RectTransform::Ensure(g);
  r->SetAnchors({0, 0}, {1, 1});
  // Anchored at the parent's opposite corners, the rect takes the parent's size plus this delta,
  // so zero makes both equal at any screen shape.
  r->SetSizeDelta({0, 0});
  r->SetAnchoredPosition({0, 0});
  return g;
}

Image* Fill(GameObject* g, const Color& c) {
  auto* img = g->AddComponent<Image>();
  img->SetColor(c);
  return img;
}

// Fills `parent` (which covers the screen) except for the normalised rect `hole`: four strips around
// it, so that a camera drawing into that part of the screen is not covered.
void FillAround(GameObject* parent, const Rect& hole, const Color& c) {
  // The side strips run the full height and the other two fit between them, so no strips overlap
  // and a translucent colour keeps one even shade. A hole at x 0.5, y 0.2, width 0.4, height 0.6
  // gives strips over x 0 to 0.5 and 0.9 to 1, then over y 0 to 0.2 and 0.8 to 1 within x 0.5 to
  // 0.9.
  const float x0 = hole.x, x1 = hole.x + hole.width, y0 = hole.y, y1 = hole.y + hole.height;
  const struct {
    const char* name;
    Vector2 min, max;
  } strips[] = {{"Fillleft", {0, 0}, {x0, 1}},
                {"Fillright", {x1, 0}, {1, 1}},
                {"Fillbottom", {x0, 0}, {x1, y0}},
                {"Filltop", {x0, y1}, {x1, 1}}};
  for (const auto& strip : strips) {
    GameObject* g = Child(parent, strip.name);
    RectTransform* r = RectTransform::Ensure(g);
    r->SetAnchors(strip.min, strip.max);
    r->SetSizeDelta({0, 0});
    r->SetAnchoredPosition({0, 0});
    Fill(g, c);
  }
}

Text* Label(GameObject* parent, const std::string& name, const std::string& text, Vector2 at, Vector2 size,
            int font = 28) {
  GameObject* g = Box(parent, name, at, size);
  auto* t = g->AddComponent<Text>();
  t->SetText(text);
  t->fontSize = font;
  t->alignment = TextAnchor::MiddleCenter;
  t->SetColor(kWhite);
  t->raycastTarget = false;
  return t;
}

// A button bound in the scene to a method of `target`, with a caption.
GameObject* ButtonOn(GameObject* parent, const std::string& name, const std::string& caption, Vector2 at,
                     Vector2 size, Behaviour* target, const std::string& method,
                     const Color& color = kButton) {
  GameObject* g = Box(parent, name, at, size);
  Fill(g, color);
  auto* b = g->AddComponent<Button>();
  // The compiler can't check the method's name, so renaming a handler means changing the string in
  // the calls too. A null target binds nothing and leaves the click to the caller, as for
  // Moregamesbtn.
  if (target) b->onClick.AddPersistentCall(target, method);
  // An empty caption adds no child; Mutebutton uses that to carry its own two labels.
  if (!caption.empty()) Label(g, "Caption", caption, {0, 0}, size, 26)->SetColor({0.1f, 0.1f, 0.1f, 1});
  return g;
}

// Each sound gets a child object and source of its own, so clips keep separate loop settings and
// one can play over another. Play-on-awake is off, so a source stays silent until it is told to
// play.
AudioSource* Sound(GameObject* parent, const std::string& name, AudioClipPtr clip, bool loop = false) {
  auto* s = Child(parent, name)->AddComponent<AudioSource>();
  s->SetClip(std::move(clip));
  s->SetLoop(loop);
  s->SetPlayOnAwake(false);
  return s;
}

void BuildBackdrop() {
  // BuildMenuScene looks this object up by name to give it to the train page, so the two strings
  // must stay equal.
  GameObject* cam_go = GameObject::Create("Menucam");
  cam_go->transform()->SetPosition(art::BackdropLayout::kCameraAt);
  cam_go->transform()->SetEulerAngles(art::BackdropLayout::kCameraEuler);
  auto* cam = cam_go->AddComponent<Camera>();
  art::OutdoorSky(cam);
  cam_go->AddComponent<AudioListener>();

  art::CountryBackdrop();

  // A wheel set spinning on its axle, beside the menu's buttons.
  GameObject* prop = GameObject::Create("Menuwheel");
  prop->transform()->SetPosition({-5.5f, 1, 2});
  prop->transform()->SetEulerAngles({0, 35, 0});
  art::ShowMesh(prop, art::WheelsetMesh());
  auto* body = prop->AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  body->SetMass(10);
  body->SetAngularDrag(0.5f);
  prop->AddComponent<game::Menumove>();
}

// The main menu's buttons that open the share and rate popups; the rate button greys out once rated.
void BuildFavourButtons(game::Menupage* menu, game::SharePage* share, game::RatePage* rate) {
  // Runs after the popups exist, since both buttons bind to them. The buttons hang on the menu's
  // own panel, so pages lying over the main menu cover them too, although they are made late.
  GameObject* panel = menu->gameObject();
  GameObject* share_btn = ButtonOn(panel, "Sharebtn", "SHARE", {190, -260}, {200, 70}, share, "Open");
  game::RateBtnHandler* rate_btn = BuildRateButton(panel, "Ratebtn", {420, -260});
  PinToEdge(share_btn, kBottomEdge);
  PinToEdge(rate_btn->gameObject(), kBottomEdge);
  auto* button = rate_btn->gameObject()->GetComponent<Button>();
  button->onClick.AddPersistentCall(menu, "Showratingnow");
  button->onClick.AddPersistentCall(rate, "Open");
  menu->Allobjs.push_back(share_btn);
  menu->Allobjs.push_back(rate_btn->gameObject());
}

// Returns the menu with its page links still empty: Upgradepage, Levelselection, _Settingspageref
// and LoadinSet are set by BuildMenuScene once those objects exist.
game::Menupage* BuildMainMenu(GameObject* canvas) {
  GameObject* panel = FullPanel(canvas, "Mainmenu");
  auto* menu = panel->AddComponent<game::Menupage>();
  // Enters an object in Allobjs and hands it back, so creation, listing and pinning nest in one
  // expression. A widget created without it has to be added to the list by hand.
  auto widget = [&](GameObject* g) {
    menu->Allobjs.push_back(g);
    return g;
  };
  widget(Label(panel, "Title", "TRAIN DRIVER", {0, 250}, {900, 100}, 64)->gameObject());
  widget(ButtonOn(panel, "Playbtn", "PLAY", {0, 90}, {320, 90}, menu, "ShowUpgradepage"));
  widget(ButtonOn(panel, "Levelsbtn", "LEVELS", {0, -20}, {320, 90}, menu, "ShowLevelSelection"));
  widget(ButtonOn(panel, "Settingsbtn", "SETTINGS", {0, -130}, {320, 90}, menu, "ShowSettingsPage"));
  // The row of small buttons keeps to the bottom of the screen, the corner widgets to their corners.
  PinToEdge(widget(ButtonOn(panel, "Achievementsbtn", "ACHIEVE", {-420, -260}, {200, 70}, menu, "Showachievements")),
            kBottomEdge);
  PinToEdge(widget(ButtonOn(panel, "Leaderboardbtn", "SCORES", {-190, -260}, {200, 70}, menu, "Showleaderboard")),
            kBottomEdge);
  GameObject* more = widget(ButtonOn(panel, "Moregamesbtn", "MORE GAMES", {-440, 300}, {220, 60}, nullptr, ""));
  more->GetComponent<Button>()->onClick.AddListener([] { OpenMoreGames(); });
  PinToEdge(more, kTopLeft);
  GameObject* coins = widget(Box(panel, "Coinsbar", {480, 300}, {260, 60}));
  PinToEdge(coins, kTopRight);
  Fill(coins, kPanel);
  auto* show = Child(coins, "Coins")->AddComponent<game::Showcoins>();
  Place(show->gameObject(), {0, 0}, {260, 60});
  show->_Currettext = show->gameObject()->AddComponent<Text>();
  show->_Currettext->fontSize = 30;
  show->_Currettext->alignment = TextAnchor::MiddleCenter;
  show->_Currettext->SetColor(kWhite);
  show->_Currettext->raycastTarget = false;
  art::CoinBeside(show->_Currettext.get());

  GameObject* sounds = Child(panel, "Menusounds");
  menu->Buttonsound = Sound(sounds, "Buttonsound",
                            AudioSynth::Envelope(AudioSynth::Tone("Click", 880, 0.08f), 0.005f, 0.04f));
  // Six notes of 0.4 seconds make a loop of 2.4 seconds. Each is faded in and out before joining,
  // since a tone cut off in mid-wave clicks at the seam.
  std::vector<AudioClipPtr> notes;
  for (float hz : {262.0f, 330.0f, 392.0f, 523.0f, 392.0f, 330.0f})
    notes.push_back(AudioSynth::Envelope(AudioSynth::Tone("Note", hz, 0.4f, 0.2f), 0.02f, 0.1f));
  menu->Bgsound = Sound(sounds, "Bgsound", AudioSynth::Concat("Menumusic", notes), true);
  menu->Selectionbuttonsound =
      Sound(sounds, "Selectionbuttonsound",
            AudioSynth::Envelope(AudioSynth::Tone("Select", 660, 0.1f), 0.005f, 0.05f));
  menu->Trainpassound1 = Sound(sounds, "Trainpassound1", AudioSynth::Noise("Trainpass1", 2.0f, 0.3f, 3));
  menu->Trainpasssound2 = Sound(sounds, "Trainpasssound2", AudioSynth::Noise("Trainpass2", 2.0f, 0.3f, 4));
  return menu;
}

// Builds the page's header, grid and scroll bar and makes the bare map objects. The caller still
// has to set Backbutton and the train page link and run BuildStationMap before the page is
// complete.
game::Levelselction* BuildLevelPage(GameObject* canvas, game::Menupage* menu) {
  Runtime& rt = Runtime::Current();
  GameObject* panel = FullPanel(canvas, "Levelselection");
  // The grid takes the left part of the page and the station map the right part; the page's fill stops
  // at the map's edges.
  FillAround(panel, StationMapLayout::kViewport, kPanel);
  auto* page = panel->AddComponent<game::Levelselction>();
  page->_Menupageref = menu;
  page->gameData = rt.LoadResource<game::GameConfigure>(world::kConfigurePath);
  page->snm = rt.LoadResource<game::StringNameManager>(world::kSceneNamesPath);
  page->SubstationNames = world::SubstationNames();
  page->LevelPrices = world::LevelPrices();  // the first nine are also the map's slot prices

  // The header row keeps to the top of the screen, clear of the map's drop-down on a taller screen; its
  // ends keep to the corners.
  constexpr float kHeaderY = 320;
  PinToEdge(Label(panel, "Leveltitle", "SELECT LEVEL", {-270, kHeaderY}, {340, 70}, 40)->gameObject(), kTopLeft);
  GameObject* cash = Box(panel, "Cashbar", {310, kHeaderY}, {220, 56});
  PinToEdge(cash, kTopRight);
  Fill(cash, {0, 0, 0, 0.4f});
  page->Availabelcashtext = Label(cash, "Availabelcashtext", "", {0, 0}, {220, 56}, 30);
  art::CoinBeside(page->Availabelcashtext.get());
  page->WatchADButton =
      ButtonOn(panel, "WatchADButton", "FREE COINS", {525, kHeaderY}, {200, 56}, page, "WatchVedio");
  PinToEdge(page->WatchADButton.get(), kTopRight);
  page->WatchADButton->SetActive(false);
  PinToEdge(ButtonOn(panel, "Levelback", "BACK", {-540, kHeaderY}, {160, 56}, page, "ShowMenu", kBack), kTopLeft);
  PinToEdge(ButtonOn(panel, "Leveltrain", "TRAINS", {-540, -305}, {160, 56}, page, "Showupgradepage"), kBottomLeft);

  // The grid, left of the map: ten buttons a page under a viewport, the pages side by side in one
  // container at a stride of kPageWidth, so that page k stands at local x = k * -kPageWidth. Each page's
  // buttons fill only the viewport's width at the start of its stride; the container ends one viewport
  // after the last page's start, so the scroll bar's nine steps land on the nine pages.
  constexpr float kGridLeft = -590, kGridWidth = 550, kGridHeight = 360, kGridY = -5;
  // Five columns share the width: 550 / 5 = 110 units a cell, of which the button takes 100.
  constexpr float kCell = kGridWidth / 5;
  ButtonOn(panel, "Prevbtn", "<", {kGridLeft - 25, kGridY}, {40, 120}, page, "ClickedPrev");
  ButtonOn(panel, "Nextbtn", ">", {kGridLeft + kGridWidth + 22, kGridY}, {40, 120}, page, "ClickedNext");
  GameObject* view = Child(panel, "Gridview");
  {
    RectTransform* r = RectTransform::Ensure(view);
    r->SetPivot({0, 0.5f});
    r->SetSizeDelta({kGridWidth, kGridHeight});
    r->SetAnchoredPosition({kGridLeft, kGridY});
  }
  Fill(view, {1, 1, 1, 0.05f});
  // Clips the pages that stand beside the current one; without the mask their buttons would cross
  // the map while the grid scrolls.
  view->AddComponent<RectMask2D>();
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->vertical = false;
  GameObject* container = Child(view, "Container");
  {
    RectTransform* r = RectTransform::Ensure(container);
    r->SetAnchors({0, 0.5f}, {0, 0.5f});
    r->SetPivot({0, 0.5f});
    // With 90 levels in tens this is 1200 * 8 + 550 = 10150 units. Less the 550 of the viewport,
    // the scroll travel is 9600, which is eight strides between nine pages.
    r->SetSizeDelta({L::kPageWidth * (L::kLevels / L::kLevelsPerPage - 1) + kGridWidth, kGridHeight});
    r->SetAnchoredPosition({0, 0});
    scroll->SetContent(r);
  }
  page->Containerobj = container;
  auto* refresher = container->AddComponent<game::Setlevelvalues>();
  page->_Setlevelstatus = refresher;
  constexpr float kStarsY = -50, kStarGap = 28, kStar = 26;
  // One locked and one open tile serve all ninety buttons. The open tile is given the same star
  // row height, gap and size as the star images placed below, so change them only through these
  // constants.
  SpritePtr locked = art::LockedLevelTile(kCell - 10, 160);
  SpritePtr open = art::OpenLevelTile(kCell - 10, 160, kStarsY, kStarGap, kStar);
  for (int n = 1; n <= L::kLevels; ++n) {
    // Pages and places count from 0. Level 27 is on page 2 with k = 6, so x = 2 * 1200 + 55 + 110
    // = 2565, the second column of the lower row.
    const int pageno = (n - 1) / L::kLevelsPerPage, k = (n - 1) % L::kLevelsPerPage;
    const float x = pageno * L::kPageWidth + kCell * 0.5f + (k % 5) * kCell;
    const float y = k < 5 ? 90 : -90;
    // Anchored on the container's left edge.
    GameObject* b = Child(container, LevelButtonName(n));
    RectTransform* r = RectTransform::Ensure(b);
    r->SetAnchors({0, 0.5f}, {0, 0.5f});
    r->SetSizeDelta({kCell - 10, 160});
    r->SetAnchoredPosition({x, y});
    Fill(b, kWhite)->SetSprite(locked);
    b->AddComponent<Button>();
    auto* status = b->AddComponent<game::Levelstatus>();
    status->Levelnumber = n;
    status->Lockedlevel = locked;
    status->Unlockedlevel = open;
    Label(b, "Number", "", {0, 20}, {kCell - 10, 80}, 44);
    for (int s = 0; s < 3; ++s) {
      GameObject* star = Box(b, "Levelstar" + std::to_string(s + 1), {(s - 1) * kStarGap, kStarsY}, {kStar, kStar});
      Image* img = Fill(star, {1, 0.85f, 0.1f, 1});
      img->SetSprite(HudIcon("star"));
      img->raycastTarget = false;
      star->SetActive(false);
    }
    status->Getlevelelements();
    b->GetComponent<Button>()->onClick.AddPersistentCall(status, "Gotolevel");
    // Added in level order, so index n - 1 belongs to level n.
    refresher->Alllevelstatus.push_back(status);
  }
  GameObject* bar = Box(panel, "Gridscroll",
                        {kGridLeft + kGridWidth * 0.5f, kGridY - kGridHeight * 0.5f - 24}, {kGridWidth, 20});
  Fill(bar, {0, 0, 0, 0.4f});
  auto* scrollbar = bar->AddComponent<Scrollbar>();
  // The steps fall on page starts only while kGridPages equals kLevels / kLevelsPerPage, which is
  // 9 here; a new level count must keep the two equal.
  scrollbar->numberOfSteps = game::Levelselction::kGridPages;
  GameObject* handle = Box(bar, "Handle", {0, 0}, {kGridWidth / 9, 20});
  Fill(handle, kButton);
  scrollbar->SetHandleRect(RectTransform::Ensure(handle));
  scroll->SetHorizontalScrollbar(scrollbar);
  page->_scrollbar = scrollbar;

  // The station map's slot (the whole page; the map builder keeps to the map's part), its camera and the
  // map itself.
  FullPanel(panel, "Mapslot");
  // BuildStationMap picks up this camera and the map through the page's fields instead of making
  // its own. It then sets the camera's position, size and depth again, so those values here don't
  // last, while the map's position does: the camera is placed relative to it.
  GameObject* map_cam = GameObject::Create("Mapcamera");
  map_cam->transform()->SetPosition({0, 500, 2000});
  map_cam->transform()->SetEulerAngles({90, 0, 0});
  auto* cam = map_cam->AddComponent<Camera>();
  cam->SetOrthographic(true);
  cam->SetOrthographicSize(300);
  cam->SetDepth(1);
  cam->SetEnabled(false);
  page->Maincam = cam;
  GameObject* map = GameObject::Create("Mapobj");
  map->transform()->SetPosition({0, 0, 2000});
  map->SetActive(false);
  page->Mapobj = map;
  return page;
}

game::Settingspage* BuildSettings(GameObject* canvas, game::Menupage* menu) {
  GameObject* panel = FullPanel(canvas, "Settingspage");
  Fill(panel, kPanel);
  auto* settings = panel->AddComponent<game::Settingspage>();
  settings->_Menupage = menu;
  Label(panel, "Settingstitle", "SETTINGS", {0, 250}, {600, 80}, 48);
  GameObject* mute = ButtonOn(panel, "Mutebutton", "", {0, 60}, {320, 90}, settings, "Mutenow");
  // Two labels share one spot on the button; with the second switched off, the button reads SOUND
  // ON at first.
  settings->Mutetex = Label(mute, "Mutetex", "SOUND ON", {0, 0}, {320, 90}, 30)->gameObject();
  settings->Unmutetex = Label(mute, "Unmutetex", "SOUND OFF", {0, 0}, {320, 90}, 30)->gameObject();
  settings->Unmutetex->SetActive(false);
  ButtonOn(panel, "Subscribebtn", "SUBSCRIBE", {0, -60}, {320, 90}, settings, "Subscribenow");
  PinToEdge(ButtonOn(panel, "Settingsback", "BACK", {-520, 300}, {180, 60}, settings, "ShowMenu", kBack), kTopLeft);
  return settings;
}

// Puts the overlay's route labels into fields of the level page, so the page can write them
// although they are not its children. Created after the pages, the overlay covers them.
GameObject* BuildLoading(GameObject* canvas, game::Levelselction* page) {
  GameObject* loading = FullPanel(canvas, "LoadinSet");
  Fill(loading, {0, 0, 0, 0.95f});
  Label(loading, "Loadingtext", "LOADING...", {0, -200}, {600, 80}, 44);
  // The route of the level being loaded.
  page->Startstate = Label(loading, "Startstate", "", {-300, 60}, {500, 70}, 40);
  page->StartstationState = Label(loading, "StartstationState", "", {-300, 0}, {500, 50}, 26);
  Label(loading, "Routearrow", "TO", {0, 40}, {100, 60}, 32);
  page->Endstate = Label(loading, "Endstate", "", {300, 60}, {500, 70}, 40);
  page->EndstationState = Label(loading, "EndstationState", "", {300, 0}, {500, 50}, 26);
  return loading;
}

// The component sits on the holder, not on the ExitInNoNet root, so hiding the root leaves the
// component's object active. Being built last, the popup lies over the loading overlay as well.
void BuildExitPopUp(GameObject* canvas) {
  GameObject* holder = FullPanel(canvas, "ExitPopUp");
  auto* exit = holder->AddComponent<game::ExitPopUp>();
  GameObject* root = FullPanel(holder, "ExitInNoNet");
  // The dim fill spans the screen and takes presses, so the pages beneath can't be clicked while
  // the popup is up.
  Fill(root, {0, 0, 0, 0.6f});
  GameObject* popup = Box(root, "ExitPanel", {0, 0}, {620, 340});
  Fill(popup, kPanel);
  Label(popup, "Exittext", "DO YOU WANT TO EXIT?", {0, 70}, {600, 80}, 36);
  exit->ExitInNoNet = root;
  exit->PopUp = popup;
  exit->YesBtn = ButtonOn(popup, "YesBtn", "YES", {-130, -80}, {200, 80}, exit, "YesClick");
  exit->NoBtn = ButtonOn(popup, "NoBtn", "NO", {130, -80}, {200, 80}, exit, "NoClick", kBack);
}

}  // namespace

// Levels count from 1 and the number isn't padded: level 7 gives "Levelbutton7".
std::string LevelButtonName(int level) { return "Levelbutton" + std::to_string(level); }

void BuildMenuScene() {
  BuildBackdrop();
  GameObject* canvas = GameObject::Create("MenuCanvas");
  RectTransform::Ensure(canvas);
  canvas->AddComponent<Canvas>();
  DesignScaler(canvas);
  canvas->AddComponent<GraphicRaycaster>();

  // The order of these calls is also the drawing order: menu, trains, levels, settings, then
  // popups made here, the loading overlay and the exit popup on top.
  game::Menupage* menu = BuildMainMenu(canvas);
  game::Upgradepage* trains = BuildUpgradePage(canvas);
  game::Levelselction* page = BuildLevelPage(canvas, menu);
  game::Settingspage* settings = BuildSettings(canvas, menu);
  menu->Upgradepage = trains->gameObject();
  menu->Levelselection = page->gameObject();
  menu->_Settingspageref = settings;
  page->_upgradepageref = trains;
  trains->_Menupageobj = menu;
  trains->_Levelselectionobj = page;
  trains->Menucam = GameObject::Find("Menucam");
  // Must be set before BuildStationMap: until the level tutorial is marked done, that call
  // disables the Button of Backbutton, and with an empty field it would skip this and leave Back
  // usable.
  page->Backbutton = page->transform()->Find("Levelback")->gameObject();
  // Needs Mapobj and Maincam already set as well, or it would make a second map and camera.
  BuildStationMap(page, page->transform()->Find("Mapslot")->gameObject());
  // The start-up scene keeps the share and rate popups for the whole run; a menu started on its own
  // has its own.
  const bool kept = StartupPopupsCanvas() && game::SharePage::instance && game::RatePage::instance;
  // The two popups are reused or built together: if either instance or the start-up canvas is
  // missing, both are made on this canvas.
  game::SharePage* share = kept ? game::SharePage::instance.get() : BuildSharePage(canvas);
  game::RatePage* rate = kept ? game::RatePage::instance.get() : BuildRatePage(canvas);
  BuildFavourButtons(menu, share, rate);
  menu->LoadinSet = BuildLoading(canvas, page);
  BuildExitPopUp(canvas);
}

void RegisterMenu(Runtime& rt) { rt.RegisterScene(L::kScene, L::kBuildIndex, BuildMenuScene); }

}  // namespace content::menu
