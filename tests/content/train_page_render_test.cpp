// The train page drawn in a real window with each of the five locomotives on show: every pair must
// differ in its outline, not only in its paint. Skipped where no display can be had.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/menu/MenuScene.h"
#include "menus/pages/Upgradepage.h"
#include "platform/core/Runtime.h"
#include "platform/render/window/Window.h"
#include "platform/ui/Selectable.h"
#include "platform/storage/PlayerPrefs.h"

using namespace platform;

namespace {

// Which pixels show the train: those that change when it is taken away.
struct Look {
  std::vector<uint8_t> px;
  std::vector<bool> train;
  int count = 0;
};

class TrainPageRender : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!Window::DisplayAvailable(&why)) GTEST_SKIP() << why;
    if (!win.Open(1280, 720, "train page test", &why)) GTEST_SKIP() << why;
    PlayerPrefs::OpenInMemory();
    content::RegisterAll(rt);
    ASSERT_TRUE(rt.LoadSceneNow(content::menu::MenuLayout::kScene));
    rt.Tick(1 / 60.f);
    page = game::Upgradepage::Obj.get();
    ASSERT_TRUE(page);
    // Opened as a player opens it, with the main menu's Play button.
    GameObject* play = GameObject::Find("Playbtn");
    ASSERT_TRUE(play && play->GetComponent<Button>());
    play->GetComponent<Button>()->onClick.Invoke();
  }
  std::vector<uint8_t> Grab() {
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    win.Render();
    EXPECT_TRUE(win.ReadPixels(px, w, h));
    EXPECT_EQ(w * h * 4, static_cast<int>(px.size()));
    return px;
  }
  // Train `i` seen from its viewpoint, its turntable stopped at the same angle as every other's.
  Look Show(int i) {
    game::Upgradepage::Currenttrainnum = i;
    for (int f = 0; f < 240; ++f) rt.Tick(1 / 60.f);
    GameObject* table = GameObject::Find("Turntable" + std::to_string(i + 1));
    GameObject* train = GameObject::Find("Train" + std::to_string(i + 1));
    EXPECT_TRUE(table && train);
    if (!table || !train) return {};
    table->transform()->SetLocalEulerAngles({0, 215, 0});
    rt.Tick(1 / 60.f);
    table->transform()->SetLocalEulerAngles({0, 215, 0});
    Look look;
    look.px = Grab();
    train->SetActive(false);
    const std::vector<uint8_t> empty = Grab();
    train->SetActive(true);
    look.train.resize(look.px.size() / 4);
    for (size_t p = 0; p < look.train.size(); ++p) {
      int d = 0;
      for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(look.px[p * 4 + c] - empty[p * 4 + c]));
      look.train[p] = d > 6;
      look.count += look.train[p];
    }
    return look;
  }
  Runtime rt;
  Window win;
  game::Upgradepage* page = nullptr;
};

TEST_F(TrainPageRender, EachPairOfTheFiveTrainsDiffersInOutlineAndColour) {
  std::vector<Look> looks;
  for (int i = 0; i < game::Upgradepage::kTrains; ++i) {
    looks.push_back(Show(i));
    // The train fills a fair part of the view.
    EXPECT_GT(looks.back().count, 1280 * 720 / 40) << "train " << i + 1;
  }
  for (size_t a = 0; a < looks.size(); ++a)
    for (size_t b = a + 1; b < looks.size(); ++b) {
      int either = 0, outline = 0, colour = 0;
      for (size_t p = 0; p < looks[a].train.size(); ++p) {
        const bool ta = looks[a].train[p], tb = looks[b].train[p];
        if (!ta && !tb) continue;
        ++either;
        if (ta != tb) {
          ++outline;
          continue;
        }
        int d = 0;
        for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(looks[a].px[p * 4 + c] - looks[b].px[p * 4 + c]));
        colour += d > 24;
      }
      ASSERT_GT(either, 0);
      // A good share of the trains' area is where only one of them stands, and of the rest much is
      // painted differently.
      EXPECT_GT(outline, either / 8) << "trains " << a + 1 << " and " << b + 1 << " have the same outline";
      EXPECT_GT(outline + colour, either / 3) << "trains " << a + 1 << " and " << b + 1 << " look alike";
    }
}

}  // namespace
