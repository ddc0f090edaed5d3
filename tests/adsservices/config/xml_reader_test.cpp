/*
 * Serves remote configuration documents to the reader through a fake transport and checks what
 * arrives in the manager, the notification controller and the push service. The common document is
 * read row by row, and its tile pictures are then fetched in a chain. The menu document yields one
 * entry, whose links and picture go to the manager, and its read ends by starting the push
 * service. Marker values set beforehand show how far a read came. Tests with several cases build a
 * separate runtime and transport for each, and create the reader after the objects it writes to.
 */
#include <gtest/gtest.h>

#include "adsservices/bridge/WebViewController.h"

#include <functional>

#include "adsservices/config/RemoteNumbers.h"
#include "fixtures/OnlineRig.h"
#include "platform/net/hostile_pictures.h"

using namespace online;
using game::AdManager;

namespace {

// Every row present; the order of the elements is free, so the tiles come first.
const char* kCommon = R"(<?xml version="1.0"?>
<GameData>
  <moregames mgImgLink1="https://img.test/1.png" mgLinkto1="https://store.test/1"/>
  <PopUpLvls RateInLvls="3_6" ShareInLvls="5_9"/>
  <Coins RateCoins="150" ShareCoins=" +200 "/>
  <DiscountPop Menu="10_20" UPLS="30_40"/>
  <AdType RotationType="2_3" RotationRewardType="3_1"/>
  <Desc RateDesc="Rate us" ShareDesc="Share us"/>
  <Addelay lcaddelay="1.5" lfaddelay="2.5" prelfdelay="0.5" upldelay="0.25" Addelay="60"/>
  <shareLink urlFB="https://share.test/app"/>
  <AdIn pages="1_1_1_1_1_1"/>
  <Notification onesignal="remote-app_remote-sender_extra"/>
</GameData>)";

// Swaps the first occurrence only. A fragment that is not found fails the test, so a case cannot
// pass by accident on an unchanged document.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

class XmlReaderTest : public OnlineTest {
 protected:
  // The pictures are 2, 3 and 4 pixels wide, so a width is enough to tell which one landed in a
  // slot.
  void SetUp() override {
    OnlineTest::SetUp();
    net.Serve("https://img.test/1.png", Png(2, 2));
    net.Serve("https://img.test/2.png", Png(3, 3));
    net.Serve("https://img.test/3.png", Png(4, 4));
  }
  // Editor values that no document row writes, so a check can tell what a read reached.
  void Mark() {
    ads->RatingPopInLevels = {99};
    ads->SharingPopInLevels = {98};
    ads->RateCoins = ads->ShareCoins = -1;
    ads->RateDesc = "editor";
    ads->LcAdDelay = -1;
    ads->UpgradeAdDelay = -1;
    ads->ShareUrl = "editor";
    ads->AdDelay = 90;
    ads->LastAdShownTime = 0;
    push->OneSignalAppID = "editor-app";
    push->GoogleProjectID = "editor-sender";
  }
  // Mark has to sit between Build and the first frames: earlier there is no manager to mark, later
  // it would overwrite what the read stored.
  void RunWithCommon(const std::string& text) {
    net.Serve(kCommonUrl, text);
    Build();
    Mark();
    Frames(5);
  }
};

TEST(RemoteNumbers, ParseDecimalTextWithoutOverflowOrLocale) {
  EXPECT_EQ(game::ParseRemoteInt(" -12 "), -12);
  EXPECT_EQ(game::ParseRemoteInt("+7"), 7);
  EXPECT_EQ(game::ParseRemoteInt("2147483647"), 2147483647);
  // The two long numbers lie one beyond either end of the 32-bit range. A refusal gives no value
  // rather than 0, so the caller can tell bad text from a real zero.
  const char* bad_ints[] = {"", " ", "2147483648", "-2147483649", "1.5", "12x", "+-1", "0x10"};
  for (const char* t : bad_ints) EXPECT_EQ(game::ParseRemoteInt(t), std::nullopt) << t;
  EXPECT_EQ(game::ParseRemoteFloat(" 1.25"), 1.25f);
  EXPECT_EQ(game::ParseRemoteFloat("-3"), -3.0f);
  // Infinity, not-a-number and values beyond the float range such as 1e999 are refused, as is a
  // decimal comma.
  const char* bad_floats[] = {"", "1,5", "inf", "nan", "1e999", "1.5s"};
  for (const char* t : bad_floats) EXPECT_EQ(game::ParseRemoteFloat(t), std::nullopt) << t;
}

TEST_F(XmlReaderTest, ACompleteCommonDocumentLandsInTheManager) {
  REQUIRE_ONLINE_MANAGER();
  RunWithCommon(kCommon);
  EXPECT_EQ(ads->RatingPopInLevels, (std::vector<int>{3, 6}));
  EXPECT_EQ(ads->SharingPopInLevels, (std::vector<int>{5, 9}));
  EXPECT_EQ(ads->RateCoins, 150);
  // The attribute is " +200 ": surrounding spaces and a plus sign are accepted.
  EXPECT_EQ(ads->ShareCoins, 200);
  EXPECT_EQ(ads->DiscountMenu, (std::vector<int>{10, 20}));
  EXPECT_EQ(ads->DiscountUpls, (std::array<int, 2>{30, 40}));
  EXPECT_EQ(ads->RotationAdsList, (std::vector<int>{2, 3}));
  EXPECT_EQ(ads->RotationVideoAdsList, (std::vector<int>{3, 1}));
  EXPECT_EQ(ads->RateDesc, "Rate us");
  EXPECT_EQ(ads->ShareDesc, "Share us");
  EXPECT_EQ(ads->LcAdDelay, 1.5f);
  EXPECT_EQ(ads->LfAdDelay, 2.5f);
  EXPECT_EQ(ads->PreLfAdDelay, 0.5f);
  // The single upldelay attribute fills both this delay and the upgrade one.
  EXPECT_EQ(ads->LsAdDelay, 0.25f);
  EXPECT_EQ(ads->UpgradeAdDelay, 0.25f);
  EXPECT_EQ(ads->AdDelay, 60);
  // The time of the last ad becomes the negated gap, so at time 0 a full gap of 60 has already
  // gone by.
  EXPECT_EQ(ads->LastAdShownTime, -60.0f);
  EXPECT_EQ(ads->ShareUrl, "https://share.test/app");
  EXPECT_EQ(ads->AdInPages, (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(push->OneSignalAppID, "remote-app");
  // The text is remote-app_remote-sender_extra; the third part is ignored and does not end the
  // read.
  EXPECT_EQ(push->GoogleProjectID, "remote-sender");
  EXPECT_EQ(ads->MgImgLinkList, (std::vector<std::string>{"https://img.test/1.png"}));
  EXPECT_EQ(ads->MgLinkToList, (std::vector<std::string>{"https://store.test/1"}));
  ASSERT_EQ(ads->MgImgList.size(), 1u);
  ASSERT_TRUE(ads->MgImgList[0]);
  // Width 2 identifies the first served picture, and the zero pivot below is its lower left
  // corner.
  EXPECT_EQ(ads->MgImgList[0]->texture()->width(), 2);
  EXPECT_EQ(ads->MgImgList[0]->pivot().x, 0);
  EXPECT_EQ(ads->MgImgList[0]->pivot().y, 0);
  EXPECT_EQ(net.Count(kCommonUrl), 1);
}

// Rows are read in the order the reader asks for them, not in the order of the text. The tile row
// stands first in the document but is read last, so an empty MgImgList means that the read stopped
// somewhere before it.
TEST_F(XmlReaderTest, AReadEndsAtTheFirstMissingOrUnreadableRowAndKeepsWhatCameBefore) {
  REQUIRE_ONLINE_MANAGER();
  struct Case {
    const char* name;
    std::string text;
    std::function<void(const AdManager&, const game::NotificationController&)> check;
  };
  const std::vector<Case> cases = {
      {"Coins missing", Replace(kCommon, "<Coins RateCoins=\"150\" ShareCoins=\" +200 \"/>", ""),
       [](const AdManager& a, const game::NotificationController& p) {
         EXPECT_EQ(a.RatingPopInLevels, (std::vector<int>{3, 6}));
         EXPECT_EQ(a.SharingPopInLevels, (std::vector<int>{5, 9}));
         EXPECT_EQ(a.RateCoins, -1);
         // Mark does not touch the rotation lists; {1, 2, 3} is what the manager starts with.
         EXPECT_EQ(a.RotationAdsList, (std::vector<int>{1, 2, 3}));
         EXPECT_EQ(a.AdDelay, 90);
         EXPECT_EQ(p.OneSignalAppID, "editor-app");
         EXPECT_TRUE(a.MgImgList.empty());
       }},
      {"trailing underscore", Replace(kCommon, "RateInLvls=\"3_6\"", "RateInLvls=\"3_6_\""),
       [](const AdManager& a, const game::NotificationController&) {
         // Values are stored as they are parsed. 3 and 6 are in before the empty piece after the
         // last underscore ends the read, so the sharing list keeps its marker 98.
         EXPECT_EQ(a.RatingPopInLevels, (std::vector<int>{3, 6}));
         EXPECT_EQ(a.SharingPopInLevels, (std::vector<int>{98}));
       }},
      {"empty list", Replace(kCommon, "ShareInLvls=\"5_9\"", "ShareInLvls=\"\""),
       [](const AdManager& a, const game::NotificationController&) {
         EXPECT_EQ(a.RatingPopInLevels, (std::vector<int>{3, 6}));
         // The old contents are dropped before the text is parsed, so the list ends up empty
         // instead of keeping 98, and the coins row is not reached.
         EXPECT_TRUE(a.SharingPopInLevels.empty());
         EXPECT_EQ(a.RateCoins, -1);
       }},
      {"coins beyond an int", Replace(kCommon, "RateCoins=\"150\"", "RateCoins=\"99999999999\""),
       [](const AdManager& a, const game::NotificationController&) {
         EXPECT_EQ(a.RateCoins, -1);
         // ShareCoins comes after the unreadable value in the same row, so it keeps its marker
         // although its own text is fine.
         EXPECT_EQ(a.ShareCoins, -1);
       }},
      {"third UPLS value", Replace(kCommon, "UPLS=\"30_40\"", "UPLS=\"30_40_50\""),
       [](const AdManager& a, const game::NotificationController&) {
         // The array has two places. Both are filled before the third value ends the read, so the
         // rotation row after it is left alone.
         EXPECT_EQ(a.DiscountUpls, (std::array<int, 2>{30, 40}));
         EXPECT_EQ(a.RotationAdsList, (std::vector<int>{1, 2, 3}));
       }},
      {"bad rotation code", Replace(kCommon, "RotationType=\"2_3\"", "RotationType=\"2_x\""),
       [](const AdManager& a, const game::NotificationController&) {
         // The code 2 is stored before x fails, and the video list of the same row keeps its
         // starting values.
         EXPECT_EQ(a.RotationAdsList, (std::vector<int>{2}));
         EXPECT_EQ(a.RotationVideoAdsList, (std::vector<int>{1, 2, 3}));
       }},
      {"delay in a comma locale", Replace(kCommon, "lfaddelay=\"2.5\"", "lfaddelay=\"2,5\""),
       [](const AdManager& a, const game::NotificationController&) {
         // The first delay is stored, the second stops the read, and the later upgrade delay keeps
         // -1.
         EXPECT_EQ(a.LcAdDelay, 1.5f);
         EXPECT_EQ(a.UpgradeAdDelay, -1);
       }},
      {"lowest ad gap", Replace(kCommon, "Addelay=\"60\"", "Addelay=\"-2147483648\""),
       [](const AdManager& a, const game::NotificationController&) {
         // Written as a subtraction because 2147483648 does not fit an int before the minus sign
         // is applied.
         EXPECT_EQ(a.AdDelay, -2147483647 - 1);
         // The negated gap is one more than the largest int, so it has to be computed as a float.
         // The read continues to the share link.
         EXPECT_EQ(a.LastAdShownTime, 2147483648.0f);
         EXPECT_EQ(a.ShareUrl, "https://share.test/app");
       }},
      {"two page switches", Replace(kCommon, "pages=\"1_1_1_1_1_1\"", "pages=\"1_0\""),
       [](const AdManager& a, const game::NotificationController& p) {
         // A short list is accepted: 1 and 0 replace the first two switches, the other four keep
         // the starting values 0, 4, 0, 6, and the later rows are still read.
         EXPECT_EQ(a.AdInPages, (std::array<int, 6>{1, 0, 0, 4, 0, 6}));
         EXPECT_EQ(p.OneSignalAppID, "remote-app");
         EXPECT_EQ(a.MgImgList.size(), 1u);
       }},
      {"seven page switches", Replace(kCommon, "pages=\"1_1_1_1_1_1\"", "pages=\"2_2_2_2_2_2_2\""),
       [](const AdManager& a, const game::NotificationController& p) {
         // Six values fill the array; the seventh has no place and ends the read before the push
         // row.
         EXPECT_EQ(a.AdInPages, (std::array<int, 6>{2, 2, 2, 2, 2, 2}));
         EXPECT_EQ(p.OneSignalAppID, "editor-app");
         EXPECT_TRUE(a.MgImgList.empty());
       }},
      {"push ids without a sender",
       Replace(kCommon, "onesignal=\"remote-app_remote-sender_extra\"", "onesignal=\"remote-app\""),
       [](const AdManager& a, const game::NotificationController& p) {
         // The first id is stored before the second is found to be missing, so the pair ends up
         // mixed: a remote app id with the marker sender. The tile row is not reached.
         EXPECT_EQ(p.OneSignalAppID, "remote-app");
         EXPECT_EQ(p.GoogleProjectID, "editor-sender");
         EXPECT_TRUE(a.MgImgList.empty());
       }},
      {"push element without ids", Replace(kCommon, "onesignal=", "other="),
       [](const AdManager& a, const game::NotificationController& p) {
         EXPECT_EQ(p.OneSignalAppID, "editor-app");
         EXPECT_TRUE(a.MgImgList.empty());
       }},
      {"wrong root", Replace(Replace(kCommon, "<GameData>", "<Gamedata>"), "</GameData>", "</Gamedata>"),
       [](const AdManager& a, const game::NotificationController&) {
         // Element names are compared with their case, so Gamedata is not the expected root and no
         // row is read.
         EXPECT_EQ(a.RatingPopInLevels, (std::vector<int>{99}));
       }},
      // A broken text is not read at all, even where the parser had built the first rows.
      {"malformed", Replace(kCommon, "</GameData>", ""),
       [](const AdManager& a, const game::NotificationController&) {
         EXPECT_EQ(a.RatingPopInLevels, (std::vector<int>{99}));
         EXPECT_EQ(a.RateCoins, -1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Runtime run;
    FakeTransport transport;
    transport.Serve("https://img.test/1.png", Png(2, 2));
    transport.Serve(kCommonUrl, c.text);
    auto* root = run.CreateObject("AdManager");
    // The fixture pointers are aimed at this case's objects because Mark writes through them.
    ads = root->AddComponent<AdManager>();
    push = run.CreateObject("push")->AddComponent<game::NotificationController>();
    Mark();
    // Created last, so the markers are in place before the reader runs its first frame.
    run.CreateObject("XMLReader")->AddComponent<game::XMLReader>();
    run.RunFrames(5, kFrame);
    c.check(*ads, *push);
  }
}

TEST_F(XmlReaderTest, TileLinksCloseUpTheirGapsAndFollowTheImageCount) {
  REQUIRE_ONLINE_MANAGER();
  RunWithCommon(
      Replace(kCommon, R"(<moregames mgImgLink1="https://img.test/1.png" mgLinkto1="https://store.test/1"/>)",
              R"(<moregames mgImgLink1="https://img.test/1.png" mgImgLink3="https://img.test/3.png"
                           mgLinkto1="https://store.test/1" mgLinkto2="https://store.test/2"
                           mgLinkto3="https://store.test/3"/>)"));
  EXPECT_EQ(ads->MgImgLinkList,
            (std::vector<std::string>{"https://img.test/1.png", "https://img.test/3.png"}));
  // Image 2 is absent, so images 1 and 3 move together. The links are numbered on their own and
  // cut to the image count: two images take links 1 and 2, which pairs picture 3 with store link
  // 2.
  EXPECT_EQ(ads->MgLinkToList, (std::vector<std::string>{"https://store.test/1", "https://store.test/2"}));
  ASSERT_EQ(ads->MgImgList.size(), 2u);
  ASSERT_TRUE(ads->MgImgList[1]);
  EXPECT_EQ(ads->MgImgList[1]->texture()->width(), 4);
}

TEST_F(XmlReaderTest, TilesAreFetchedOneAtATimeAndARepeatedAddressReusesItsPicture) {
  REQUIRE_ONLINE_MANAGER();
  // The strip is built once, when every slot is filled.
  int builds = 0;
  bool allFilled = false;
  // The listener looks at the slots at the moment the line is written, so allFilled tells what was
  // there when the strip was built and not what arrived later.
  LogLines log([&](const std::string& line) {
    if (line.rfind("---------- CreateMGList count=", 0) != 0) return;
    ++builds;
    allFilled = ads->MgImgList.size() == 3 && ads->MgImgList[0] && ads->MgImgList[1] && ads->MgImgList[2];
  });
  net.Serve(
      kCommonUrl,
      Replace(kCommon, R"(<moregames mgImgLink1="https://img.test/1.png" mgLinkto1="https://store.test/1"/>)",
              R"(<moregames mgImgLink1="https://img.test/1.png" mgImgLink2="https://img.test/2.png"
                                   mgImgLink3="https://img.test/1.png" mgLinkto1="a" mgLinkto2="b" mgLinkto3="c"/>)"));
  // Requests now wait until they are released by address, which makes the order of the downloads
  // visible.
  net.hold = true;
  Build();
  Frames(2);
  ASSERT_TRUE(net.Release(kCommonUrl));
  Frames(2);
  EXPECT_EQ(net.heldCount(), 2u);  // the menu document and the first tile
  // The second tile is not requested while the first is still open.
  EXPECT_EQ(net.Count("https://img.test/2.png"), 0);
  ASSERT_TRUE(net.Release("https://img.test/1.png"));
  Frames(2);
  EXPECT_EQ(net.Count("https://img.test/2.png"), 1);
  EXPECT_EQ(builds, 0);
  ASSERT_TRUE(net.Release("https://img.test/2.png"));
  Frames(2);
  // The third tile has the address of the first. It causes no new request, and its slot shares the
  // picture already loaded.
  EXPECT_EQ(net.Count("https://img.test/1.png"), 1);
  ASSERT_EQ(ads->MgImgList.size(), 3u);
  EXPECT_EQ(ads->MgImgList[2], ads->MgImgList[0]);
  EXPECT_EQ(builds, 1);
  EXPECT_TRUE(allFilled);
}

// Three images stand against two links. Tile 0 fails and leaves its slot empty, tile 1 loads, and
// tile 2 has no link, so the chain ends before its download and before the strip is made.
TEST_F(XmlReaderTest, FewerLinksThanImagesStopTheChainWithoutAStripAndFailedTilesStayEmpty) {
  REQUIRE_ONLINE_MANAGER();
  LogLines log;
  net.Fail("https://img.test/2.png", "Cannot resolve destination host");
  RunWithCommon(
      Replace(kCommon, R"(<moregames mgImgLink1="https://img.test/1.png" mgLinkto1="https://store.test/1"/>)",
              R"(<moregames mgImgLink1="https://img.test/2.png" mgImgLink2="https://img.test/1.png"
                           mgImgLink3="https://img.test/3.png" mgLinkto1="a" mgLinkto2="b"/>)"));
  EXPECT_EQ(net.Count("https://img.test/2.png"), 1);
  EXPECT_EQ(net.Count("https://img.test/1.png"), 1);
  EXPECT_EQ(net.Count("https://img.test/3.png"), 0);
  // Slots follow the number of images, whether or not their downloads were made.
  ASSERT_EQ(ads->MgImgList.size(), 3u);
  EXPECT_FALSE(ads->MgImgList[0]);  // the failed download
  EXPECT_TRUE(ads->MgImgList[1]);
  EXPECT_FALSE(ads->MgImgList[2]);
  EXPECT_TRUE(log.Has("tile 0 not loaded=Cannot resolve destination host"));
  EXPECT_FALSE(log.Has("---------- CreateMGList count=3"));
}

TEST_F(XmlReaderTest, OfflineOrUnreachableDocumentsChangeNothing) {
  struct Case {
    const char* name;
    bool online;
    bool served;
  };
  for (Case c : {Case{"offline", false, true}, Case{"download error", true, false}}) {
    SCOPED_TRACE(c.name);
    // The online case counts requests, which makes sense only when the manager reports a
    // connection.
    if (c.online && !ManagerSeesTheNetwork()) continue;
    platform::Runtime run;
    FakeTransport transport;
    platform::Settings::Set("net.reachability", c.online ? "local" : "none");
    if (c.served) {
      transport.Serve(kCommonUrl, kCommon);
      transport.Serve(kMenuUrl, R"(<games><common mimg="" linkto="l" MgLink="https://m.test/" exitLink="https://e.test/"/></games>)");
    }
    ads = run.CreateObject("AdManager")->AddComponent<AdManager>();
    push = run.CreateObject("push")->AddComponent<game::NotificationController>();
    Mark();
    run.CreateObject("XMLReader")->AddComponent<game::XMLReader>();
    run.RunFrames(5, kFrame);
    // Online, the common and the menu document are each asked for once and both fail; offline,
    // neither is requested although both could be served.
    EXPECT_EQ(transport.requests.size(), c.online ? 2u : 0u);
    EXPECT_EQ(ads->RatingPopInLevels, (std::vector<int>{99}));
    EXPECT_EQ(ads->ExitLink, "");
    EXPECT_FALSE(platform::PushService::Current().initialised());
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("firstTime"));
  }
}

// ------------------------------------------------------------------------------------ menu document

class MenuDocumentTest : public XmlReaderTest {
 protected:
  // The package name decides which element of the menu document belongs to this app.
  void SetUp() override {
    XmlReaderTest::SetUp();
    platform::Settings::Set("app.package_name", "com.example.train");
  }
};

TEST_F(MenuDocumentTest, ThePackageEntryWinsAndItsPushIdsStartTheService) {
  REQUIRE_ONLINE_MANAGER();
  net.Serve(kMenuUrl, R"(<games>
      <common onesignal="common-app_common-sender" mimg="" linkto="c-link" MgLink="https://c.test/mg" exitLink="https://c.test/exit"/>
      <com.example.train onesignal="pkg-app_pkg-sender" mimg="" linkto="p-link" MgLink="https://p.test/mg" exitLink="https://p.test/exit"/>
    </games>)");
  Build();
  Frames(3);
  // The common entry stands first in the text, so the choice goes by name and not by position.
  EXPECT_EQ(ads->MenuAdLinkTo, "p-link");
  EXPECT_EQ(ads->MgLink, "https://p.test/mg");
  EXPECT_EQ(ads->ExitLink, "https://p.test/exit");
  EXPECT_TRUE(pushService().initialised());
  EXPECT_EQ(pushService().appId(), "pkg-app");
  EXPECT_EQ(pushService().senderId(), "pkg-sender");
}

TEST_F(MenuDocumentTest, TheCommonEntryServesOtherAppsWithoutItsPushIds) {
  REQUIRE_ONLINE_MANAGER();
  LogLines log;
  net.Serve(kMenuUrl, R"(<games>
      <com.example.other mimg="" linkto="o" MgLink="o" exitLink="o"/>
      <common onesignal="common-app_common-sender" mimg="" linkto="c-link" MgLink="https://c.test/mg" exitLink="https://c.test/exit"/>
    </games>)");
  Build();
  Frames(3);
  // Logged when the package has no entry of its own, before the common one is used.
  EXPECT_TRUE(log.Has("not found"));
  EXPECT_EQ(ads->MenuAdLinkTo, "c-link");
  EXPECT_EQ(ads->ExitLink, "https://c.test/exit");
  // No image address: nothing more is fetched, and the push service still starts, with the default id.
  EXPECT_EQ(net.requests.size(), 2u);
  EXPECT_EQ(pushService().appId(), "default-app");
  EXPECT_EQ(pushService().senderId(), "default-sender");
}

TEST_F(MenuDocumentTest, AMissingAttributeOrEntryStopsTheReadBeforeThePushStart) {
  REQUIRE_ONLINE_MANAGER();
  // The first document lacks exitLink, the second gives push ids without a sender, and the third
  // has neither a package nor a common entry. The second has a valid exitLink that is still not
  // stored, so the push ids are read before the links.
  const char* docs[] = {
      R"(<games><common mimg="https://img.test/1.png" linkto="c-link" MgLink="https://c.test/mg"/></games>)",
      R"(<games><com.example.train onesignal="only-app" mimg="" linkto="l" MgLink="https://m.test/" exitLink="https://e.test/"/></games>)",
      R"(<games><other mimg="" linkto="l" MgLink="https://m.test/" exitLink="https://e.test/"/></games>)",
  };
  for (const char* doc : docs) {
    SCOPED_TRACE(doc);
    platform::Runtime run;
    FakeTransport transport;
    transport.Serve(kMenuUrl, doc);
    ads = run.CreateObject("AdManager")->AddComponent<AdManager>();
    push = run.CreateObject("push")->AddComponent<game::NotificationController>();
    run.CreateObject("XMLReader")->AddComponent<game::XMLReader>();
    run.RunFrames(5, kFrame);
    EXPECT_FALSE(platform::PushService::Current().initialised());
    EXPECT_EQ(ads->ExitLink, "");
    EXPECT_EQ(transport.Count("https://img.test/1.png"), 0);
  }
}

TEST_F(MenuDocumentTest, AFailedHostPreloadEndsTheReadBeforeThePictureAndThePushStart) {
  REQUIRE_ONLINE_MANAGER();
  net.Serve(kMenuUrl,
            R"(<games><common mimg="https://img.test/1.png" linkto="l" MgLink="https://m.test/" exitLink="https://e.test/"/></games>)");
  // The name is static and shared by all tests in the process, so it is kept here and put back
  // after the frames have run.
  const std::string host = game::WebViewController::HostClassName;
  game::WebViewController::HostClassName = "";  // no host class to call
  // Added before Build, so that the reader finds a controller to call; the failure then comes from
  // the host call.
  rt.CreateObject("WebViewController")->AddComponent<game::WebViewController>();
  Build();
  Frames(5);
  game::WebViewController::HostClassName = host;
  // The exit link was stored, which places the failed step after the links and before the picture.
  EXPECT_EQ(ads->ExitLink, "https://e.test/");
  EXPECT_EQ(net.Count("https://img.test/1.png"), 0);
  EXPECT_FALSE(pushService().initialised());
}

TEST_F(MenuDocumentTest, AnUnreadableMenuDocumentStillStartsThePushServiceOnce) {
  REQUIRE_ONLINE_MANAGER();
  // The common element is never closed, so the whole text is malformed. That does not hold back
  // the push service, unlike a readable document with a missing attribute.
  net.Serve(kMenuUrl, "<games><common mimg=\"\" linkto=\"l\" MgLink=\"m\" exitLink=\"e\"></games>");
  Build();
  // Set before the first frame; with no ids taken from a document, the service starts with these.
  push->OneSignalAppID = "editor-app";
  push->GoogleProjectID = "editor-sender";
  Frames(5);
  EXPECT_EQ(pushService().startCount(), 1);
  EXPECT_EQ(pushService().appId(), "editor-app");
  EXPECT_EQ(ads->ExitLink, "");
}

TEST_F(MenuDocumentTest, PushIdsOfACommonDocumentReadAfterTheMenuComeTooLate) {
  REQUIRE_ONLINE_MANAGER();
  net.Serve(kCommonUrl, kCommon);
  // The entry carries no push ids, which is allowed: the read goes on and the service starts with
  // the defaults.
  net.Serve(kMenuUrl, R"(<games><com.example.train mimg="" linkto="l" MgLink="https://m.test/" exitLink="https://e.test/"/></games>)");
  // Holding the requests lets the test answer the menu document first, whatever order they were
  // sent in.
  net.hold = true;
  Build();
  Frames(2);
  ASSERT_TRUE(net.Release(kMenuUrl));
  Frames(2);
  EXPECT_EQ(pushService().appId(), "default-app");
  ASSERT_TRUE(net.Release(kCommonUrl));
  Frames(2);
  EXPECT_EQ(push->OneSignalAppID, "remote-app");  // stored, without effect in this run
  EXPECT_EQ(pushService().appId(), "default-app");
  // The late ids do not start the service a second time.
  EXPECT_EQ(pushService().startCount(), 1);
}

TEST_F(MenuDocumentTest, TheMenuPictureFeedsThePopupAndOpensTheMenuOnceTheGiftWasTaken) {
  REQUIRE_ONLINE_MANAGER();
  struct Case {
    const char* name;
    bool picture;  // the address serves a picture (else a failed download)
    bool giftTaken;
    bool giftShown;
    bool opensMenu;
  };
  // The menu opens early only when the picture arrived, the gift mark is stored and the gift popup
  // is hidden. Each of the other rows breaks one of these conditions or, for the gift not taken,
  // leaves out the mark alone.
  const Case cases[] = {
      {"gift taken, popup hidden", true, true, false, true},
      {"gift not taken", true, false, false, false},
      {"gift popup still up", true, true, true, false},
      {"download failed", false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Runtime run;
    FakeTransport transport;
    LogLines log;
    // Removes the gift mark that the previous case may have stored.
    platform::PlayerPrefs::DeleteAll();
    if (c.giftTaken) platform::PlayerPrefs::SetString("IsGotWelcomeGift", "true");
    transport.Serve(
        kMenuUrl,
        R"(<games><common mimg="https://img.test/menu.png" linkto="l" MgLink="https://m.test/" exitLink="https://e.test/"/></games>)");
    if (c.picture)
      transport.Serve("https://img.test/menu.png", Png(8, 4));
    else
      transport.Fail("https://img.test/menu.png", "Request timeout");
    ads = run.CreateObject("AdManager")->AddComponent<AdManager>();
    run.CreateObject("MenuAdPage")->AddComponent<MenuAdPage>();
    auto* giftPage = run.CreateObject("WelcomeGiftPage")->AddComponent<game::WelcomeGiftPage>();
    giftPage->gameObject()->SetActive(c.giftShown);
    run.CreateObject("XMLReader")->AddComponent<game::XMLReader>();
    run.RunFrames(5, kFrame);
    EXPECT_EQ(transport.Count("https://img.test/menu.png"), 1);
    if (c.picture) {
      ASSERT_TRUE(ads->menuAdImg);
      EXPECT_EQ(ads->menuAdImg->texture()->width(), 8);
      EXPECT_EQ(ads->menuAdImg->pivot().x, 0);
      EXPECT_EQ(ads->menuAdImg->pivot().y, 0);
      // Written whenever the picture arrives, even when the gift keeps the menu closed; the last
      // check of the loop tells the two apart.
      EXPECT_TRUE(log.Has("---------- OpenMenuScene from XML Reader is Menuloaded=False"));
    } else {
      EXPECT_FALSE(ads->menuAdImg);
      EXPECT_TRUE(log.Has("menuAd not loaded=Request timeout"));
    }
    EXPECT_EQ(log.Has("---------- menu scene opens for the promotion"), c.opensMenu);
  }
}

// Pictures that once broke the decoder, served as the menu's promotion picture: each is refused with a
// line that names the fault, and the menu goes on without a picture.
TEST_F(MenuDocumentTest, HostilePromotionPicturesAreRefusedWithALineThatNamesTheFault) {
  REQUIRE_ONLINE_MANAGER();
  struct Case {
    const char* name;
    std::string bytes;
    const char* line;
  };
  // JPEG stores 16 code counts of one byte each, so 4080 is 16 times 255, while a table holds at
  // most 256 symbols. The last picture is refused for its size alone: 65500 x 65500 is
  // 4,290,250,000 pixels, about 17 GB at four bytes each.
  const Case cases[] = {
      {"huffman counts summing to 4080", hostile::JpegHuffman4080(),
       "menuAd not loaded=damaged JPEG picture: Bogus Huffman table definition"},
      {"empty IDAT", hostile::PngEmptyIdat(), "menuAd not loaded=damaged PNG picture: Not enough image data"},
      {"101 bytes claiming a huge chunk", hostile::PngHugeChunk(),
       "menuAd not loaded=damaged PNG picture: file ends early"},
      {"65500x65500 frame", hostile::JpegHugeFrame(),
       "menuAd not loaded=picture of 65500x65500 pixels is too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Runtime run;
    FakeTransport transport;
    LogLines log;
    transport.Serve(
        kMenuUrl,
        R"(<games><common mimg="https://img.test/menu.png" linkto="l" MgLink="m" exitLink="e"/></games>)");
    transport.Serve("https://img.test/menu.png", c.bytes);
    ads = run.CreateObject("AdManager")->AddComponent<AdManager>();
    run.CreateObject("MenuAdPage")->AddComponent<MenuAdPage>();
    run.CreateObject("XMLReader")->AddComponent<game::XMLReader>();
    run.RunFrames(5, kFrame);
    // A refused picture takes the same path as a failed download: the manager's image stays empty
    // and the reason is logged.
    EXPECT_FALSE(ads->menuAdImg);
    EXPECT_TRUE(log.Has(c.line));
  }
}

}  // namespace
