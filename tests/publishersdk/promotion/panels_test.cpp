/*
 * Drives the panels built from the template: the list of games, the quit interstitial, the pop-ad
 * scroller and the mask behind them. Each test starts the promotion, shows a panel with SetActive
 * and lets frames or seconds pass before reading positions, dots and texts. Interstitial and
 * scroller are separate panels but share the static UISdkInterstitial::_index, the page that
 * OpenBigURL opens. Timed checks keep clear of the exact page changes, because time advances in
 * whole frames.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "promo_fixture.h"

using platform::Color;
using platform::GameObject;
using platform::PlayerPrefs;
using Strings = std::vector<std::string>;

class PanelsTest : public PromoTest {
 protected:
  // The child is looked up by name directly under the entry, so the names must match those the
  // panel builder gives.
  static platform::Text* TextOf(GameObject* entry, const char* child) {
    return entry->transform()->Find(child)->gameObject()->GetComponent<platform::Text>();
  }
  static platform::RawImage* RawOf(GameObject* entry, const char* child) {
    return entry->transform()->Find(child)->gameObject()->GetComponent<platform::RawImage>();
  }
  // The row's x tells the page: 892 is page 0, 0 is page 1 and -892 is page 2.
  float RowX(const platform::Ref<platform::Transform>& row) const { return row->localPosition().x; }
  // Gives the index of the grey dot, or -1 if none is grey. It also checks that the others are
  // white and that no second dot is grey.
  static int GreyDot(const UISdkInterstitial* p) {
    const platform::Image* dots[] = {p->dot1.get(), p->dot2.get(), p->dot3.get()};
    int grey = -1;
    for (int i = 0; i < 3; ++i) {
      if (dots[i]->color() == Color::Grey()) {
        EXPECT_EQ(grey, -1) << "one dot marked";
        grey = i;
      } else {
        EXPECT_EQ(dots[i]->color(), Color::White());
      }
    }
    return grey;
  }
};

TEST_F(PanelsTest, TheMoreGamesListShowsTheCatalogueAndHidesSurplusEntries) {
  MoreGames* games = StartPromotion();
  games->moreGameObj->SetActive(true);
  Frames(1);
  const auto& entries = panels.list->allIconObj;
  // The list is built with a fixed number of entries whatever the catalogue holds, so those beyond
  // the three games must be hidden.
  ASSERT_EQ(entries.size(), static_cast<size_t>(content::kMoreGamesListEntries));
  const Strings titles = {"Alpha Rails", "Beta Roads", "Gamma Skies"};
  const Strings des = {"First game.", "Second game.", "Third game."};
  for (size_t i = 0; i < entries.size(); ++i) {
    GameObject* entry = entries[i].get();
    if (i < titles.size()) {
      EXPECT_TRUE(entry->activeSelf()) << i;
      // Title, description and icon have to come from the same index, or an entry would advertise
      // one game with another's picture.
      EXPECT_EQ(TextOf(entry, "Title")->text(), titles[i]);
      EXPECT_EQ(TextOf(entry, "Des")->text(), des[i]);
      EXPECT_EQ(RawOf(entry, "Icon")->texture(), games->icon_sprite[i]);
    } else {
      EXPECT_FALSE(entry->activeSelf()) << "entry " << i << " has no game";
    }
  }
  EXPECT_TRUE(panels.mask->mask->activeSelf());

  // An entry's button carries the entry itself; its name's tail is the index.
  entries[2]->GetComponent<platform::Button>()->onClick.Invoke();
  EXPECT_EQ(opened(), (Strings{Page("com.test.gamma")}));
  EXPECT_EQ(PlayerPrefs::GetInt("url_2"), 3);

  panels.games->moreGameObj->transform()
      ->Find("Close")
      ->gameObject()
      ->GetComponent<platform::Button>()
      ->onClick.Invoke();
  EXPECT_FALSE(games->moreGameObj->activeSelf());
}

TEST_F(PanelsTest, ClickedObjectNamesCarryTheIndex) {
  StartPromotion();
  struct Case {
    const char* name;
    bool banner;
    const char* opens;  // null: nothing
  };
  // The index is what follows the prefix: Item1 gives 1, the second game. Refused are an empty
  // tail, letters, a sign, a name shorter than its prefix and a number too big for an int. Banner7
  // reads well as 7 but names no game in a catalogue of three.
  const Case cases[] = {
      {"Item1", false, "com.test.beta"}, {"Banner0", true, "com.test.alpha"}, {"Item", false, nullptr},
      {"Itemx", false, nullptr},         {"Item1a", false, nullptr},          {"It", false, nullptr},
      {"Item-1", false, nullptr},        {"Item99999999999", false, nullptr}, {"Banner7", true, nullptr},
  };
  for (const auto& c : cases) {
    size_t before = opened().size();
    GameObject* clicked = GameObject::Create(c.name);
    if (c.banner) {
      panels.list->ClickBannerURL(clicked);
    } else {
      panels.list->ClickIconURL(clicked);
    }
    if (c.opens) {
      ASSERT_EQ(opened().size(), before + 1) << c.name;
      EXPECT_EQ(opened().back(), Page(c.opens)) << c.name;
    } else {
      EXPECT_EQ(opened().size(), before) << c.name;
    }
  }
  // Without a clicked object the call must simply return.
  panels.list->ClickIconURL(nullptr);
}

TEST_F(PanelsTest, TheInterstitialCyclesThroughThreePagesInScaledTime) {
  MoreGames* games = StartPromotion();
  UISdkInterstitial* quit = panels.quitPanel;
  games->quitGameObj->SetActive(true);
  Frames(2);  // past the 0.1 s set-up
  EXPECT_FLOAT_EQ(RowX(quit->content), 892);
  EXPECT_EQ(GreyDot(quit), 0);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(quit->pop_image[i]->texture(), games->big_sprite[i]);
  EXPECT_EQ(quit->pop_name->text(), "Alpha Rails");
  EXPECT_EQ(quit->pop_icon->texture(), games->icon_sprite[0]);
  EXPECT_EQ(quit->pop_pinglun->text(), quit->pinglunNum[0]);

  // Each page has 3 s of the interstitial's clock: page 1 starts at 3 s, page 2 at 6 s, and at 9 s
  // it is page 0 again. The waits stop shortly before and after these marks, so both the standing
  // and the finished slide are seen.
  Seconds(2.5f);  // about 2.7 s in
  EXPECT_FLOAT_EQ(RowX(quit->content), 892) << "page 0 stands for 3 s";
  // At 300 units a frame the row goes from 892 to 592 and 292 and then stops at 0, without passing
  // it.
  Seconds(0.6f);  // the slide takes three 0.1 s frames at 3000 units/s
  EXPECT_FLOAT_EQ(RowX(quit->content), 0);
  EXPECT_EQ(UISdkInterstitial::_index, 1);
  EXPECT_EQ(GreyDot(quit), 1);
  EXPECT_EQ(quit->pop_name->text(), "Beta Roads");
  EXPECT_EQ(quit->pop_pinglun->text(), quit->pinglunNum[1]);
  Seconds(2.5f);  // about 5.8 s
  EXPECT_FLOAT_EQ(RowX(quit->content), 0);
  Seconds(0.7f);
  EXPECT_FLOAT_EQ(RowX(quit->content), -892);
  EXPECT_EQ(GreyDot(quit), 2);
  EXPECT_EQ(quit->pop_name->text(), "Gamma Skies");

  // Opens the game of the current page, here page 2.
  quit->OpenBigURL();
  EXPECT_EQ(opened(), (Strings{Page("com.test.gamma")}));

  Seconds(2.6f);  // past 9 s: back at page 0 at once
  EXPECT_FLOAT_EQ(RowX(quit->content), 892);
  EXPECT_EQ(UISdkInterstitial::_index, 0);
  EXPECT_EQ(GreyDot(quit), 0);
}

TEST_F(PanelsTest, TheInterstitialClockStandsWhileTheGameIsPausedButABegunSlideFinishes) {
  MoreGames* games = StartPromotion();
  UISdkInterstitial* quit = panels.quitPanel;
  games->quitGameObj->SetActive(true);
  // Just after the page change at 3 s, so the row has left 892 but not reached 0.
  Seconds(3.15f);
  float mid = RowX(quit->content);
  ASSERT_GT(mid, 0);
  ASSERT_LT(mid, 892) << "caught in the middle of the slide";
  rt.SetTimeScale(0);
  // The row arrives although scaled time stands still, so the slide runs on real time while the
  // page clock does not.
  Seconds(1);
  EXPECT_FLOAT_EQ(RowX(quit->content), 0);
  float clock = quit->time;
  Seconds(10);
  EXPECT_FLOAT_EQ(quit->time, clock);
  EXPECT_EQ(UISdkInterstitial::_index, 1);
}

TEST_F(PanelsTest, ReopeningTheInterstitialStartsAtPageZeroWithNewReviewCounts) {
  MoreGames* games = StartPromotion();
  UISdkInterstitial* quit = panels.quitPanel;
  games->quitGameObj->SetActive(true);
  // 7 s lies between 6 s and 9 s, which is page 2.
  Seconds(7);
  ASSERT_EQ(UISdkInterstitial::_index, 2);
  // Copied, because showing the panel again draws new counts into the same member.
  auto first = quit->pinglunNum;
  games->quitGameObj->SetActive(false);
  // Hiding alone already resets the shared index, before the panel is shown again.
  EXPECT_EQ(UISdkInterstitial::_index, 0);
  games->quitGameObj->SetActive(true);
  Frames(2);
  EXPECT_FLOAT_EQ(RowX(quit->content), 892);
  EXPECT_EQ(UISdkInterstitial::_index, 0);
  EXPECT_LT(quit->time, 0.5f);
  // The fixture seeds the random generator, so this comparison comes out the same on every run.
  EXPECT_NE(quit->pinglunNum, first);
}

TEST_F(PanelsTest, ReviewCountsStayBetweenOneAndFiveThousandWithoutLeadingZeros) {
  // "(" thousands "," the rest without leading zeros ")"; gives the count, or -1 for another form.
  auto value = [](const std::string& s) {
    // The shortest accepted text has five characters, such as (3,4). The comma must be at position
    // 2, which allows just one digit for the thousands.
    size_t comma = s.find(',');
    if (s.size() < 5 || s.front() != '(' || s.back() != ')' || comma != 2) return -1;
    std::string thousands = s.substr(1, 1), rest = s.substr(3, s.size() - 4);
    // The digit check stands before stoi, which would throw on a tail without a number. Converting
    // to a number and back exposes leading zeros: 042 becomes 42 and no longer matches.
    if (rest.empty() || rest.size() > 3 || rest.find_first_not_of("0123456789") != std::string::npos ||
        std::to_string(std::stoi(rest)) != rest ||
        thousands.find_first_not_of("0123456789") != std::string::npos)
      return -1;
    return std::stoi(thousands) * 1000 + std::stoi(rest);
  };
  ASSERT_EQ(value("(3,42)"), 3042);
  ASSERT_EQ(value("(3,042)"), -1);
  // Both starting values lie outside the expected range, so the first draw replaces them.
  int lowest = 10000, highest = 0;
  // The range has 4000 values. With an even draw about 100 of the 4000 results fall below 1100 and
  // about as many above 4900, so missing either end would mean that the range is not covered.
  for (int i = 0; i < 4000; ++i) {
    std::string s = UISdkInterstitial::GetPinglunNum();
    int n = value(s);
    ASSERT_NE(n, -1) << s;
    lowest = std::min(lowest, n);
    highest = std::max(highest, n);
  }
  EXPECT_GE(lowest, 1000);
  EXPECT_LT(highest, 5000);
  EXPECT_LT(lowest, 1100) << "the draw covers the range";
  EXPECT_GT(highest, 4900);
}

TEST_F(PanelsTest, TheQuitPanelButtons) {
  MoreGames* games = StartPromotion();
  // Invokes the button's event directly, so it works even while the panel is hidden, as it is for
  // Yes at the end.
  auto press = [&](const char* name) {
    games->quitGameObj->transform()
        ->Find(name)
        ->gameObject()
        ->GetComponent<platform::Button>()
        ->onClick.Invoke();
  };
  games->quitGameObj->SetActive(true);
  press("MoreGames");
  // MORE puts the publisher's list of games in the quit panel's place.
  EXPECT_TRUE(games->moreGameObj->activeSelf());
  EXPECT_FALSE(games->quitGameObj->activeSelf());
  games->quitGameObj->SetActive(true);
  platform::Settings::Set("app.package_name", "com.kelmo.traindriver");
  // Rate opens the store page of the running app's own package, taken from the settings.
  press("Rate");
  EXPECT_EQ(opened().back(), Page("com.kelmo.traindriver"));
  press("No");
  EXPECT_FALSE(games->quitGameObj->activeSelf());
  games->quitGameObj->SetActive(true);
  press("Close");
  EXPECT_FALSE(games->quitGameObj->activeSelf());
  // No and Close only hide the panel; Yes alone asks the app to quit.
  EXPECT_FALSE(rt.quitRequested());
  press("Yes");
  EXPECT_TRUE(rt.quitRequested());
}

TEST_F(PanelsTest, TheScrollerGlidesWithoutOvershootAndSharesThePageIndex) {
  MoreGames* games = StartPromotion();
  ScrollViewController* scroller = panels.scroller;
  games->ShowLocalAd();
  Frames(1);
  EXPECT_FLOAT_EQ(RowX(scroller->content), 892);
  EXPECT_EQ(scroller->dot1->color(), Color::Black());
  EXPECT_EQ(scroller->dot2->color(), Color::White());
  EXPECT_EQ(UISdkInterstitial::_index, 0);

  // Carried over from one loop to the next, so the row may never move back to the right between
  // the two pages either.
  float last = 892;
  for (int frame = 0; frame < 48; ++frame) {  // to about 4.9 s
    Frames(1);
    float x = RowX(scroller->content);
    EXPECT_LE(x, last);
    EXPECT_GE(x, 0) << "never past page 1";
    last = x;
  }
  // The row eases towards its page and may still be a fraction short of it, hence a tolerance
  // instead of an exact match.
  EXPECT_NEAR(last, 0, 1);
  EXPECT_EQ(UISdkInterstitial::_index, 1);
  EXPECT_EQ(scroller->dot2->color(), Color::Black());
  for (int frame = 0; frame < 45; ++frame) {  // to about 9.4 s
    Frames(1);
    float x = RowX(scroller->content);
    EXPECT_LE(x, last);
    EXPECT_GE(x, -892);
    last = x;
  }
  EXPECT_NEAR(last, -892, 1);
  EXPECT_EQ(UISdkInterstitial::_index, 2);
  EXPECT_EQ(scroller->dot3->color(), Color::Black());

  // The scroller's page is what the interstitial's open-page button opens.
  panels.quitPanel->OpenBigURL();
  EXPECT_EQ(opened(), (Strings{Page("com.test.gamma")}));

  Seconds(1);
  EXPECT_FLOAT_EQ(RowX(scroller->content), 892) << "back to page 0 at 10 s";
  EXPECT_EQ(UISdkInterstitial::_index, 0);

  // Each page of the pop-ad opens its own game.
  games->popAdObj->transform()
      ->Find("Viewport/Content/Page1")
      ->gameObject()
      ->GetComponent<platform::Button>()
      ->onClick.Invoke();
  // Page 1's button opens the second game although the row is back at page 0, so it does not
  // depend on the shared index.
  EXPECT_EQ(opened().back(), Page("com.test.beta"));
}

TEST_F(PanelsTest, TheMaskFollowsThePanels) {
  MoreGames* games = StartPromotion();
  GameObject* mask = panels.mask->mask.get();
  struct Step {
    const char* what;
    bool popad, more, quit;
    bool masked;
  };
  // Going from two panels to one must keep the mask, and only hiding the last one removes it. The
  // rows build on each other, so their order matters.
  const Step steps[] = {
      {"all hidden", false, false, false, false},
      {"pop-ad", true, false, false, true},
      {"two up", true, true, false, true},
      {"quit only", false, false, true, true},
      {"last one hidden", false, false, false, false},
  };
  for (const auto& s : steps) {
    games->popAdObj->SetActive(s.popad);
    games->moreGameObj->SetActive(s.more);
    games->quitGameObj->SetActive(s.quit);
    // The mask is brought up to date by a frame, not by SetActive itself.
    Frames(1);
    EXPECT_EQ(mask->activeSelf(), s.masked) << s.what;
  }

  // A panel under a hidden parent still counts by its own flag.
  GameObject* parent = GameObject::Create("Hidden");
  parent->SetActive(false);
  GameObject* inner = GameObject::Create("Inner");
  inner->transform()->SetParent(parent->transform(), false);
  // All the real panels are hidden after the last step, so only this object can bring the mask
  // back.
  panels.mask->moreGame = inner;
  Frames(1);
  EXPECT_TRUE(mask->activeSelf());
}
