/*
 * Drives the ad and store facade in a hand-stepped engine: a test loads the scene holding it,
 * calls it as a game would, steps frames, then reads the log, the host screen or the scene's
 * objects. Engine time stands still between calls, so a load, a close or a toast needs Frames or
 * Seconds before it can be seen. Store links use the settings current at the call, which lets one
 * test change them midway. The fixture resets settings and class state around each test, so none
 * inherits another's facade.
 */
#include <gtest/gtest.h>

#include "publishersdk/dialogs/QuitGameNormal.h"
#include "sdk_fixture.h"

using platform::Settings;

class FacadeTest : public SdkTest {};

TEST_F(FacadeTest, OneFacadeLivesAcrossSceneLoadsAndASecondCopyDestroysItself) {
  KelmoSdk* sdk = StartSdk();
  ASSERT_NE(sdk, nullptr);
  // The scene creates this object as SdkHolder, so the facade has renamed it; host messages look
  // it up by this name.
  EXPECT_EQ(sdk->gameObject()->name(), "KelmoSdk");
  EXPECT_EQ(Copies("PromotionTemplate(Clone)"), 1);
  EXPECT_TRUE(sdk->curMoreGameObj);

  rt.LoadSceneNow("Menupage");
  Frames(1);
  EXPECT_EQ(KelmoSdk::Instance(), sdk);
  rt.LoadSceneNow("Start");  // the first scene again brings a second facade
  Frames(2);
  EXPECT_EQ(KelmoSdk::Instance(), sdk);
  EXPECT_EQ(rt.FindObjectsOfType<KelmoSdk>().size(), 1u);
  EXPECT_EQ(Copies("PromotionTemplate(Clone)"), 0)
      << "the copy went with its scene; the second facade made none";
  // The recorder spans the whole test, so a count of one shows that the second facade did not
  // initialise the network again.
  EXPECT_EQ(log.Count("info: [network1] initialised with game id 3517490, test mode False"), 1);

  // A lost handle is found again among the loaded scenes.
  KelmoSdk::_instance = nullptr;
  EXPECT_EQ(KelmoSdk::Instance(), sdk);
}

TEST_F(FacadeTest, WithoutAFacadeInstanceIsNone) {
  rt.LoadSceneNow("Menupage");
  Frames(1);
  EXPECT_EQ(KelmoSdk::Instance(), nullptr);
}

TEST_F(FacadeTest, TheFirstInterstitialOnlyLoadsAndEachCloseLoadsTheNext) {
  KelmoSdk* sdk = StartSdk();
  ASSERT_TRUE(KelmoSdk::interstitialAd);
  EXPECT_FALSE(KelmoSdk::interstitialAd->IsLoaded()) << "nothing loaded at start";
  sdk->ShowInterstitial();
  EXPECT_FALSE(screen().adShowing());
  sdk->ShowInterstitial();  // in quick succession: handled on its own, the load is already under way
  EXPECT_EQ(log.Count("info: [network2] interstitial: load requested while loading"), 1);
  Seconds(1.1f);
  sdk->ShowInterstitial();
  ASSERT_TRUE(screen().adShowing());
  EXPECT_FALSE(screen().currentAd()->rewarded);
  EXPECT_EQ(screen().currentAd()->placement, "kelmo-interstitial");
  sdk->ShowInterstitial();  // while it is up: nothing loaded, so a load
  Seconds(2.3f);
  EXPECT_FALSE(screen().adShowing());
  // A load begun at the close, 2 s after the ad went up, ends near 3 s; this wait carries the test
  // to 3.4 s.
  Seconds(1.1f);
  EXPECT_TRUE(KelmoSdk::interstitialAd->IsLoaded());
  sdk->ShowInterstitial();
  EXPECT_TRUE(screen().adShowing());
}

TEST_F(FacadeTest, TheInterstitialUnitIsASetting) {
  Settings::Set("ads.network2.interstitial_unit", "unit-from-settings");
  KelmoSdk* sdk = StartSdk();
  sdk->ShowInterstitial();
  EXPECT_TRUE(log.Has("info: [network2] interstitial: loading unit-from-settings"));
}

TEST_F(FacadeTest, ToastIsMadeOnTheUiThread) {
  KelmoSdk::showToast("Hello there");
  EXPECT_EQ(screen().currentToast(), "");
  Frames(1);
  EXPECT_EQ(screen().currentToast(), "Hello there");
  Seconds(3.6f);
  EXPECT_EQ(screen().currentToast(), "") << "long toast, 3.5 s";
}

TEST_F(FacadeTest, StoreLinksAreTrimmedAndEncoded) {
  KelmoSdk* sdk = StartSdk();
  sdk->OpenMoreGame();
  Settings::Set("store.web_host", "https://store.example.org/");
  // The trailing CR and LF are trimmed; the space, &, = and # become %20, %26, %3D and %23, so the
  // name stays one id value and adds no parameter.
  sdk->dev_name = "Evil Co&id=other#x\r\n";
  sdk->OpenMoreGame();
  Settings::Set("app.package_name", "com.example.train?x=1\r");
  sdk->RateApp();
  const std::vector<std::string> want = {
      "https://play.google.com/store/apps/developer?id=Dorvanex",
      "https://store.example.org/store/apps/developer?id=Evil%20Co%26id%3Dother%23x",
      "https://store.example.org/store/apps/details?id=com.example.train%3Fx%3D1",
  };
  EXPECT_EQ(screen().addresses(), want);
}

TEST_F(FacadeTest, TheQuitHookShowsTheQuitDialogWhenThereIsOne) {
  KelmoSdk* sdk = StartSdk();
  sdk->OnQuitGame();  // no quit dialog: nothing

  auto* dialog = platform::GameObject::Create("QuitDialog");
  dialog->SetActive(false);
  // The facade is handed no pointer to this component; the hook has to reach it by itself.
  auto* quit = platform::GameObject::Create("QuitGameNormal")->AddComponent<QuitGameNormal>();
  quit->quitgameObj = dialog;
  sdk->OnQuitGame();
  EXPECT_TRUE(dialog->activeSelf());
  sdk->OnQuitGame();
  EXPECT_TRUE(dialog->activeSelf()) << "a second press does not close it";
  sdk->CloseQuitGame();
  EXPECT_TRUE(dialog->activeSelf());
}

TEST_F(FacadeTest, HostMessagesToTheObjectOnlyWriteLogLines) {
  StartSdk();
  auto* obj = rt.Find("KelmoSdk");
  ASSERT_NE(obj, nullptr);
  EXPECT_TRUE(obj->SendMessage("VideoSuc", ""));
  EXPECT_TRUE(obj->SendMessage("TestVideoSuc", "anything"));
  EXPECT_TRUE(obj->SendMessage("ReleaseSdk"));
  EXPECT_TRUE(log.Has("info: Video Suc!!!"));
  EXPECT_TRUE(log.Has("info: watch video suc!!"));
  EXPECT_TRUE(log.Has("info: OnDestroy!"));
}
