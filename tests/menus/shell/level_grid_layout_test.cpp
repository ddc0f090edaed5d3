// The level grid of the shipped menu, opened and paged through its buttons, keeps its layout between
// frames and lays it out again when the screen changes size: what it shows then is what a full layout
// from scratch shows, and what a menu opened at that size from the start shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuRig.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

using namespace platform;

namespace {

class LevelGridLayout : public fixtures::MenuRig {
 protected:
  // The grid opened on its second page.
  void OpenSecondPage() {
    OpenMenu();
    ASSERT_TRUE(Click("Levelsbtn"));
    Seconds(0.5f);
    ASSERT_TRUE(Click("Nextbtn"));
    Seconds(0.5f);
  }
  // Screen rects of everything shown on the level page (the grid, the station map beside it, the page's
  // fill around the map), in hierarchy order.
  static std::vector<Rect> PageRects() {
    std::vector<Rect> out;
    GameObject* page = Named("Levelselection");
    EXPECT_NE(page, nullptr);
    if (page) Collect(page->transform(), out);
    return out;
  }
  static void Collect(Transform* t, std::vector<Rect>& out) {
    if (!t->gameObject()->activeInHierarchy()) return;
    if (auto* r = t->gameObject()->GetComponent<RectTransform>()) {
      Vector3 c[4];
      r->GetWorldCorners(c);
      out.push_back({c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y});
    }
    for (Transform* ch : t->children()) Collect(ch, out);
  }
  static void ExpectSame(const std::vector<Rect>& a, const std::vector<Rect>& b, float tolerance) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
      EXPECT_NEAR(a[i].x, b[i].x, tolerance) << "rect " << i;
      EXPECT_NEAR(a[i].y, b[i].y, tolerance) << "rect " << i;
      EXPECT_NEAR(a[i].width, b[i].width, tolerance) << "rect " << i;
      EXPECT_NEAR(a[i].height, b[i].height, tolerance) << "rect " << i;
    }
  }
};

TEST_F(LevelGridLayout, AResizedScreenShowsWhatAFullLayoutAndAFreshMenuShow) {
  OpenSecondPage();
  ASSERT_TRUE(OnScreen("Levelbutton11"));
  EXPECT_FALSE(OnScreen("Levelbutton1"));
  const std::vector<Rect> wide = PageRects();
  // Frames with nothing changed keep every rect.
  Frames(5);
  ExpectSame(PageRects(), wide, 0);

  Screen::SetSize(1024, 768);
  Frames(2);
  const std::vector<Rect> resized = PageRects();
  ASSERT_EQ(resized.size(), wide.size());
  EXPECT_GT(resized.size(), 200u);
  EXPECT_NE(resized[0].width, wide[0].width);  // the page did follow the screen
  EXPECT_TRUE(OnScreen("Levelbutton11"));
  EXPECT_FALSE(OnScreen("Levelbutton1"));

  RectTransform::LayoutChanged();
  rt.Service<UiSystem>().Layout();
  ExpectSame(PageRects(), resized, 0);

  // A menu opened at this size from the start, paged the same way.
  game::Menupage::IsUpgradeshown = false;
  game::Levelselction::indexvalue = 0;
  OpenSecondPage();
  ExpectSame(PageRects(), resized, 1e-2f);
}

}  // namespace
