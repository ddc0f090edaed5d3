/*
 * Checks that a one-button handler starts listening to the button on its own object at its first
 * frame, not when it is added, and that it reports clicks with or without the manager.
 */
#include <functional>
#include <string>

#include "adsservices/adsservices_fixture.h"
#include "adsservices/buttons/SocialButtons.h"
#include "platform/ui/Selectable.h"

namespace {

// The handlers are unrelated types to this table, so add hides which component is created. The
// name doubles as the start of the logged line and must match it exactly.
struct HandlerCase {
  const char* name;
  std::function<void(platform::GameObject*)> add;
};

const HandlerCase kHandlers[] = {
    {"FBLikeHandler",
     [](platform::GameObject* g) { g->AddComponent<game::FBLikeHandler>()->RewardCoins = 50; }},
    {"FBShareHandler",
     [](platform::GameObject* g) { g->AddComponent<game::FBShareHandler>()->RewardCoins = 50; }},
    {"InstagramFollowHandler",
     [](platform::GameObject* g) { g->AddComponent<game::InstagramFollowHandler>()->RewardCoins = 50; }},
    {"TwitterFollowHandler",
     [](platform::GameObject* g) { g->AddComponent<game::TwitterFollowHandler>()->RewardCoins = 50; }},
    {"YoutubeSubscribeHandler",
     [](platform::GameObject* g) { g->AddComponent<game::YoutubeSubscribeHandler>()->RewardCoins = 50; }},
    {"ShowAchHandler", [](platform::GameObject* g) { g->AddComponent<game::ShowAchHandler>(); }},
    {"ShowLBHandler", [](platform::GameObject* g) { g->AddComponent<game::ShowLBHandler>(); }},
};

}  // namespace

class OneButtonHandlersTest : public AdsServicesTest {};

TEST_F(OneButtonHandlersTest, EachHandlerListensToItsButtonFromItsStart) {
  // The order matters: the manager is destroyed for the second pass and never rebuilt.
  for (bool with_manager : {true, false}) {
    if (!with_manager) {
      platform::Destroy(ads);
      // The frame lets the destruction take effect before the handlers are tried.
      Frames(1);
    }
    for (const HandlerCase& h : kHandlers) {
      log.Clear();
      platform::GameObject* go = rt.CreateObject("Btn");
      auto* button = go->AddComponent<platform::Button>();
      h.add(go);
      // No frame has run since the handler was added, so this click must go unheard.
      button->OnPointerClick();
      EXPECT_FALSE(log.Has(std::string("info: ") + h.name + " BuyClicked")) << h.name << ": not started yet";
      Frames(1);
      button->OnPointerClick();
      EXPECT_TRUE(log.Has(std::string("info: ") + h.name + " BuyClicked")) << h.name;
      platform::Destroy(go);
      Frames(1);
    }
  }
}

TEST_F(OneButtonHandlersTest, AHandlerWithoutAButtonWarnsAndStaysQuiet) {
  platform::GameObject* go = rt.CreateObject("NotAButton");
  go->AddComponent<game::FBLikeHandler>();
  Frames(1);
  EXPECT_TRUE(log.Has("warning: FBLikeHandler: no button on NotAButton"));
}
