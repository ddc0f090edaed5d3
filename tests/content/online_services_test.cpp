/*
 * Runs AddOnlineServices on a bare object and checks the reminder lists it leaves on the
 * notification controller, with no tick in between.
 */
#include <gtest/gtest.h>

#include "adsservices/config/XMLReader.h"
#include "adsservices/push/NotificationController.h"
#include "content/startup/OnlineServices.h"
#include "platform/core/Runtime.h"

TEST(OnlineServices, RemindersHaveAKindAndCoinsForEveryTextAndCoinRemindersPay) {
  platform::Runtime rt;
  auto* root = rt.CreateObject("AdManager");
  content::AddOnlineServices(root);
  ASSERT_TRUE(root->GetComponent<game::XMLReader>());
  auto* push = root->GetComponent<game::NotificationController>();
  ASSERT_TRUE(push);
  ASSERT_FALSE(push->LocalNotifications.empty());
  // The three lists are parallel by index. These sizes must match before the loop, which uses
  // RewardTypeList's length to index RewardCoins.
  ASSERT_EQ(push->RewardTypeList.size(), push->LocalNotifications.size());
  ASSERT_EQ(push->RewardCoins.size(), push->LocalNotifications.size());
  for (size_t i = 0; i < push->RewardTypeList.size(); ++i) {
    if (push->RewardTypeList[i] == game::NotificationController::RewardType::Coins) {
      EXPECT_GT(push->RewardCoins[i], 0);
    }
  }
  EXPECT_EQ(push->duration, 48);
}
