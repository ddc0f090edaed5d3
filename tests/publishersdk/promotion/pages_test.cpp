/*
 * Tests the two remote-fed pages, the menu pop-up and the strip of game tiles, against an
 * AdManager that only holds values. LoadPromo builds the pages and the manager together, after
 * which a test fills in the manager's pictures, links and delay. The strip then needs CreateMGList
 * to put the pictures on its entries before Open shows one of them. The entry shown last is kept
 * in PlayerPrefs under LastShownMGIndex, which is how the rotation carries over from one run to
 * the next.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/ui/EnableEvents.h"
#include "promo_fixture.h"

using platform::GameObject;
using platform::PlayerPrefs;
using Strings = std::vector<std::string>;

namespace {
platform::SpritePtr Tile(const char* name) {
  auto s = platform::Sprite::Create(std::make_shared<platform::Texture>(8, 8));
  s->name = name;
  return s;
}
}  // namespace

class MenuAdTest : public PromoTest {};

TEST_F(MenuAdTest, OpensAfterTheDelayFadesInAndSpringsTheCloseButtonLate) {
  LoadPromo();
  GameObject* popup = menuAd->gameObject();
  EXPECT_FALSE(popup->activeSelf()) << "hidden once created";
  EXPECT_EQ(MenuAdPage::instance.get(), menuAd);
  manager->menuAdImg = Tile("menu-ad");
  menuAd->SetMenuAdTexture();
  EXPECT_EQ(menuAd->MenuAdImg->sprite()->name, "menu-ad");

  // Set before Open, which starts the wait: at 1.9 s the pop-up is still hidden, at 2.1 s it is
  // up.
  manager->menuAdDelay = 2;
  menuAd->Open();
  Seconds(1.9f);
  EXPECT_FALSE(popup->activeSelf());
  Seconds(0.2f);
  ASSERT_TRUE(popup->activeSelf());
  GameObject* close = menuAd->CloseBtn.get();
  EXPECT_EQ(close->transform()->localScale().x, 0);
  EXPECT_EQ(close->transform()->localScale().y, 0);

  // The fade runs in real time, also while the game is paused.
  rt.SetTimeScale(0);
  Seconds(0.5f);
  float half = menuAd->MenuAdImg->canvasAlpha();
  EXPECT_GT(half, 0.3f);
  EXPECT_LT(half, 0.8f);
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(menuAd->MenuAdImg->canvasAlpha(), 1);
  rt.SetTimeScale(1);

  // The close button's delay runs in scaled time. The 1.1 s spent paused do not count, so about 2
  // s have passed here; had they counted, the 2.5 s would be over and the scale no longer zero.
  Seconds(2.0f);  // 2.5 s of delay not yet over
  EXPECT_EQ(close->transform()->localScale().x, 0);
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(close->transform()->localScale().x, 1);
  EXPECT_FLOAT_EQ(close->transform()->localScale().y, 1);

  // Shown again: the scale goes back to 1, then the spring starts again from zero.
  menuAd->showMenuAd();
  // Called directly, showMenuAd skips the opening delay.
  Frames(1);
  EXPECT_EQ(close->transform()->localScale().x, 0);
  Seconds(3);
  EXPECT_FLOAT_EQ(close->transform()->localScale().x, 1);

  close->GetComponent<platform::Button>()->onClick.Invoke();
  EXPECT_FALSE(popup->activeSelf());
}

TEST_F(MenuAdTest, AClickOnThePictureOpensOnlyWebAndStoreLinksAndAlwaysCloses) {
  LoadPromo();
  struct Case {
    const char* link;
    bool opens;
  };
  const Case cases[] = {
      {"https://games.example.com/promo", true},
      {"HTTP://games.example.com/x", true},
      {"market://details?id=com.test.alpha", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"", false},
  };
  for (const auto& c : cases) {
    manager->MenuAdLinkTo = c.link;
    // Each click closes the pop-up, so it has to be shown again for every link.
    menuAd->showMenuAd();
    // The list of opened addresses grows over the whole loop, so each case compares with its own
    // starting size.
    size_t before = opened().size();
    menuAd->MenuAdImg->gameObject()->GetComponent<platform::Button>()->onClick.Invoke();
    // The link is logged even when it is refused.
    EXPECT_TRUE(log.Has(std::string("info: MenuAdLink=") + c.link)) << c.link;
    EXPECT_EQ(opened().size(), before + (c.opens ? 1 : 0)) << c.link;
    EXPECT_FALSE(menuAd->gameObject()->activeSelf()) << c.link;
  }
}

TEST_F(MenuAdTest, WithoutTheManagerNothingOpens) {
  LoadPromo();
  game::AdManager::instance = nullptr;
  menuAd->Open();
  menuAd->SetMenuAdTexture();
  Seconds(3);
  EXPECT_FALSE(menuAd->gameObject()->activeSelf());
  // The click still logs its line with no manager to take a link from, and does not fail.
  menuAd->MenuAdClick();
  EXPECT_TRUE(log.Has("info: MenuAdLink="));
}

TEST_F(MenuAdTest, ADelayThatIsNotANumberShowsThePopupAtOnce) {
  LoadPromo();
  // Comparisons with NaN are false, so a wait written as a comparison could end at once or never;
  // the pop-up has to come up within one frame.
  manager->menuAdDelay = std::numeric_limits<float>::quiet_NaN();
  menuAd->Open();
  Frames(1);
  EXPECT_TRUE(menuAd->gameObject()->activeSelf());
}

class StripTest : public PromoTest {
 protected:
  // The manager is created by the scene load, so tiles can only be added after it. Picture and
  // link of a tile share one index.
  void LoadWithTiles(int tiles) {
    LoadPromo();
    for (int i = 0; i < tiles; ++i) {
      manager->MgImgList.push_back(Tile(("tile" + std::to_string(i)).c_str()));
      manager->MgLinkToList.push_back("https://games.example.com/" + std::to_string(i));
    }
  }
  // Opens the strip and gives the index of the one entry shown (-1 for none, -2 for more than one).
  int OpenAndShown() {
    strip->Open();
    int shown = -1;
    for (size_t i = 0; i < strip->MGList.size(); ++i) {
      if (!strip->MGList[i]->activeSelf()) continue;
      // Once -2 is set it stays, because a further active entry no longer finds -1.
      shown = shown == -1 ? static_cast<int>(i) : -2;
    }
    // Closed again so that the next call is a new opening, which moves the rotation on by one.
    strip->Close();
    return shown;
  }
  platform::SpritePtr SpriteOn(int entry) {
    return strip->MGList[entry]->GetComponent<platform::Image>()->sprite();
  }
};

TEST_F(StripTest, EachOpeningShowsTheNextTileAndWrapsAcrossRuns) {
  LoadWithTiles(3);
  EXPECT_FALSE(strip->gameObject()->activeSelf()) << "hidden once created";
  EXPECT_FALSE(strip->IsCreatedMGList);
  strip->CreateMGList(3);
  EXPECT_TRUE(strip->IsCreatedMGList);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(SpriteOn(i)->name, "tile" + std::to_string(i));

  // With nothing stored the rotation starts at 0. Two openings leave 1 in the store, so the next
  // run goes on with 2 and then wraps to 0.
  EXPECT_EQ(OpenAndShown(), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("LastShownMGIndex"), 0);
  EXPECT_EQ(OpenAndShown(), 1);

  // The next run (a new process with the same device store) goes on where this one stopped.
  ResetPromotion();
  platform::Runtime next_run;
  // The fixture registered its scene with its own runtime only, so the new one needs its own
  // builder.
  next_run.RegisterScene("Promo", 5, [this] {
    auto* holder = GameObject::Create("AdManagerValues");
    holder->SetActive(false);
    manager = holder->AddComponent<game::AdManager>();
    game::AdManager::instance = manager;
    strip = content::BuildLCMoreGames(GameObject::Create("Canvas"), 3);
  });
  next_run.LoadSceneNow("Promo");
  for (int i = 0; i < 3; ++i) manager->MgImgList.push_back(Tile("t"));
  strip->CreateMGList(3);
  EXPECT_EQ(OpenAndShown(), 2);
  EXPECT_EQ(OpenAndShown(), 0);
  EXPECT_EQ(OpenAndShown(), 1);
}

TEST_F(StripTest, APageBoundToTheStripShowsItWhileThePageIsUp) {
  LoadWithTiles(3);
  strip->CreateMGList(3);
  auto* page = GameObject::Create("Levelcomplete");
  page->SetActive(false);
  content::ShowStripWithPage(page);
  EXPECT_FALSE(strip->gameObject()->activeSelf());
  // Only looks at the entries. OpenAndShown would open the strip itself and so move the rotation
  // that the page is meant to drive.
  auto shown = [&] {
    for (size_t i = 0; i < strip->MGList.size(); ++i)
      if (strip->MGList[i]->activeSelf()) return static_cast<int>(i);
    return -1;
  };
  page->SetActive(true);
  EXPECT_TRUE(strip->gameObject()->activeSelf());
  EXPECT_EQ(shown(), 0);
  page->SetActive(false);
  EXPECT_FALSE(strip->gameObject()->activeSelf());
  page->SetActive(true);
  EXPECT_EQ(shown(), 1);
  // The page goes with its scene; the strip, kept for the run, hides.
  rt.Destroy(page);
  Frames(1);
  EXPECT_FALSE(strip->gameObject()->activeSelf());
}

TEST_F(StripTest, WithoutAManagerAPageBindsNothing) {
  LoadPromo();
  game::AdManager::instance = nullptr;
  auto* page = GameObject::Create("Levelcomplete");
  content::ShowStripWithPage(page);
  EXPECT_EQ(page->GetComponent<platform::EnableEvents>(), nullptr);
}

// The entry to show is the stored index plus one if that lies from 0 up to, but not including, the
// smaller of tiles and entries; otherwise it is 0. With 10 tiles and 3 entries, a stored 1 gives
// 2, while a stored 2 would give 3 and so gives 0.
TEST_F(StripTest, AStoredIndexThatNamesNoFollowingEntryShowsEntryZero) {
  struct Case {
    int stored;
    int tiles, entries;
    int want;
  };
  const Case cases[] = {
      {5, 3, 3, 0},                       // fewer tiles this run than the stored index allows
      {-7, 3, 3, 0},                      // a negative value from the store
      {INT_MAX, 3, 3, 0},                 // one more would overflow
      {INT_MIN, 3, 3, 0}, {2, 10, 3, 0},  // more tiles than the strip has entries
      {1, 10, 3, 2},      {-1, 3, 3, 0},
  };
  for (const auto& c : cases) {
    ResetPromotion();
    // The scene builder reads stripEntries, so it must be set before the load.
    stripEntries = c.entries;
    manager = nullptr;
    LoadWithTiles(c.tiles);
    strip->CreateMGList(c.tiles);
    // Stored before the opening that reads it; the opening then overwrites it with the entry it
    // showed.
    PlayerPrefs::SetInt("LastShownMGIndex", c.stored);
    EXPECT_EQ(OpenAndShown(), c.want) << "stored " << c.stored;
    EXPECT_EQ(PlayerPrefs::GetInt("LastShownMGIndex"), c.want) << "stored " << c.stored;
  }
}

TEST_F(StripTest, MoreTilesThanEntriesFillOnlyTheEntriesAndRotateOverThem) {
  LoadWithTiles(10);
  strip->CreateMGList(10);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(SpriteOn(i)->name, "tile" + std::to_string(i));
  EXPECT_EQ(OpenAndShown(), 0);
  EXPECT_EQ(OpenAndShown(), 1);
  EXPECT_EQ(OpenAndShown(), 2);
  EXPECT_EQ(OpenAndShown(), 0);
}

// A tile without its picture would be a blank box.
TEST_F(StripTest, OnlyTilesWithTheirPictureAreShown) {
  LoadWithTiles(3);
  // The tiles are in the manager but CreateMGList has not run, so nothing opens. This attempt uses
  // up no turn: the first real opening still shows entry 0.
  strip->Open();
  EXPECT_FALSE(strip->gameObject()->activeSelf()) << "pictures still coming";
  manager->MgImgList[1] = nullptr;  // its download failed
  strip->CreateMGList(3);
  // Entry 1 has no picture, so the rotation steps over it: 0, 2, 0.
  EXPECT_EQ(OpenAndShown(), 0);
  EXPECT_EQ(OpenAndShown(), 2);
  EXPECT_EQ(OpenAndShown(), 0);
  manager->MgImgList.assign(3, nullptr);
  strip->CreateMGList(3);
  strip->Open();
  EXPECT_FALSE(strip->gameObject()->activeSelf()) << "no picture at all";
}

TEST_F(StripTest, WithNoTileTheStripStaysHidden) {
  LoadWithTiles(0);
  strip->Open();
  EXPECT_FALSE(strip->gameObject()->activeSelf());
  // An opening that shows nothing must not store an index.
  EXPECT_FALSE(PlayerPrefs::HasKey("LastShownMGIndex"));
  game::AdManager::instance = nullptr;
  // Without a manager the strip's three calls have to do nothing rather than fail.
  strip->Open();
  strip->CreateMGList(2);
  strip->MGBtnClick(0);
  EXPECT_FALSE(strip->gameObject()->activeSelf());
  EXPECT_TRUE(opened().empty());
}

TEST_F(StripTest, ATileClickOpensItsLink) {
  LoadWithTiles(3);
  // Replaced in the manager's list, so the tile keeps its picture and only its link is bad.
  manager->MgLinkToList[2] = "file:///etc/passwd";
  strip->CreateMGList(3);
  strip->Open();
  strip->MGList[1]->GetComponent<platform::Button>()->onClick.Invoke();
  strip->MGBtnClick(2);   // refused
  strip->MGBtnClick(3);   // no link
  strip->MGBtnClick(-1);  // no link
  EXPECT_EQ(opened(), (Strings{"https://games.example.com/1"}));
  EXPECT_TRUE(
      log.Has("warning: promotion link refused (only http, https and market addresses open): "
              "file:///etc/passwd"));
}
