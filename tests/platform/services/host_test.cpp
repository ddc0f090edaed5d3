/*
 * Drives the Java bridge, the URL encoder and the link opener against the simulated host. Work
 * handed to the UI thread waits for a frame, so the tests step the fixture's runtime before they
 * look at HostScreen or the log. Opened links end up in the fixture's launcher, which records them
 * in place of a browser.
 */
#include <gtest/gtest.h>

#include "platform/services/AndroidJava.h"
#include "platform/services/HostScreen.h"
#include "platform/services/UrlOpener.h"
#include "services_fixture.h"

using namespace platform;

class HostTest : public ServicesTest {};

TEST_F(HostTest, AToastMadeOnTheUiThreadShowsAfterTheCallReturns) {
  AndroidJavaClass player(kPlayerActivityClass);
  auto activity = player.GetStatic<AndroidJavaObject>("currentActivity");
  bool ran = false;
  // The activity is captured by value, so the runnable keeps its own handle, while ran is captured
  // by reference and must outlive the frame that runs this.
  activity.Call("runOnUiThread", AndroidJavaRunnable([activity, &ran] {
                  ran = true;
                  AndroidJavaClass toast("android.widget.Toast");
                  int length = toast.GetStatic<int>("LENGTH_LONG");
                  toast.CallStatic<AndroidJavaObject>("makeText", activity, "hello", length).Call("show");
                }));
  EXPECT_FALSE(ran);
  EXPECT_EQ(HostScreen::Current().currentToast(), "");
  Frames(1);
  EXPECT_TRUE(ran);
  EXPECT_EQ(HostScreen::Current().currentToast(), "hello");
  // 3.3 s is still inside the 3.5 s of a long toast; the further 0.3 s makes 3.6 s and passes its
  // end.
  Seconds(3.3f);
  EXPECT_EQ(HostScreen::Current().currentToast(), "hello");  // long: 3.5 s
  Seconds(0.3f);
  EXPECT_EQ(HostScreen::Current().currentToast(), "");
}

TEST_F(HostTest, UnknownClassesAndMembersFailLikeTheHost) {
  EXPECT_THROW(AndroidJavaClass(""), JavaException);
  AndroidJavaClass player(kPlayerActivityClass);
  EXPECT_THROW(player.CallStatic("ShowToastMessage", "x"), JavaException);
  EXPECT_THROW(player.GetStatic<int>("currentActivity"), JavaException);  // wrong type
  auto activity = player.GetStatic<AndroidJavaObject>("currentActivity");
  EXPECT_THROW(activity.Call("finish"), JavaException);
  AndroidJavaClass toast("android.widget.Toast");
  // A null context is refused here, and below a number where the text belongs.
  EXPECT_THROW(toast.CallStatic<AndroidJavaObject>("makeText", AndroidJavaObject(), "x", 1), JavaException);
  EXPECT_THROW(toast.CallStatic<AndroidJavaObject>("makeText", activity, 5, 1), JavaException);
  // A disposed handle refuses even a method that works on a live one.
  activity.Dispose();
  EXPECT_THROW(activity.Call("getApplicationContext"), JavaException);

  // A step that fails on the UI thread is logged; the game goes on.
  auto again = player.GetStatic<AndroidJavaObject>("currentActivity");
  // The exception is raised inside the next Frames(1), not in this call. Were it to escape the UI
  // thread step, it would end the test there.
  again.Call("runOnUiThread", AndroidJavaRunnable([] { AndroidJavaClass missing("com.example.Missing"); }));
  Frames(1);
  EXPECT_TRUE(log.Has(
      "error: [android] exception on the UI thread: ClassNotFoundException: \"com.example.Missing\""));
}

TEST_F(HostTest, ThePackageNameComesFromTheSettings) {
  Settings::Set("app.package_name", "com.example.train");
  AndroidJavaClass player(kPlayerActivityClass);
  auto context =
      player.GetStatic<AndroidJavaObject>("currentActivity").Call<AndroidJavaObject>("getApplicationContext");
  EXPECT_EQ(context.Call<std::string>("getPackageName"), "com.example.train");
}

TEST_F(HostTest, UrlEncodeKeepsOnlyUnreservedCharacters) {
  EXPECT_EQ(UrlEncode("Dorvanex"), "Dorvanex");
  EXPECT_EQ(UrlEncode("com.example.game_2-x~"), "com.example.game_2-x~");
  // Each reserved or control character becomes a percent sign and two upper-case hex digits, so a
  // line feed gives %0A.
  EXPECT_EQ(UrlEncode("a b&c=d#e?f/g\r\n"), "a%20b%26c%3Dd%23e%3Ff%2Fg%0D%0A");
  // Encoding goes byte by byte: one accented letter of two UTF-8 bytes yields two escapes.
  EXPECT_EQ(UrlEncode("\xC3\xA9"), "%C3%A9");
}

TEST_F(HostTest, OnlyWebAddressesReachTheBrowserAndOnlyWhenAllowed) {
  struct Case {
    const char* url;
    bool allowed;
    bool launched;
  };
  // The first and third rows share an address and differ only in the setting, which shows that the
  // setting alone can hold a web address back.
  const Case cases[] = {
      {"https://play.google.com/store/apps/details?id=com.a", true, true},
      {"HTTP://example.org/", true, true},
      {"https://play.google.com/store/apps/details?id=com.a", false, false},
      {"market://details?id=com.a", true, false},
      {"file:///etc/passwd", true, false},
      {"javascript:alert(1)", true, false},
      {"-https://x", true, false},
      {"https://x/ --new-window", true, false},
      {"https://x/\r\nmore", true, false},
      {"", true, false},
  };
  for (const auto& c : cases) {
    Settings::Set("links.open_in_browser", c.allowed ? "true" : "false");
    // The fixture's launcher appends to this list, so leftovers from the previous row would upset
    // the size check.
    launched.clear();
    EXPECT_EQ(UrlOpener::OpenURL(c.url), c.launched) << c.url;
    EXPECT_EQ(launched.size(), c.launched ? 1u : 0u) << c.url;
    if (c.launched) {
      EXPECT_EQ(launched[0], c.url);
    }
  }
  // Shown and logged: the store address, never the refused ones.
  auto& shown = HostScreen::Current().addresses();
  // A market address is not launched, but it still counts as opened for the screen and the log.
  // One with a blank in it appears on neither list of shown addresses nor reaches the launcher.
  EXPECT_NE(std::find(shown.begin(), shown.end(), "market://details?id=com.a"), shown.end());
  EXPECT_TRUE(log.Has("info: OpenURL: market://details?id=com.a"));
  EXPECT_EQ(std::find(shown.begin(), shown.end(), "https://x/ --new-window"), shown.end());
  // Control characters are written as \x0D and \x0A, which keeps the entry on a single log line.
  EXPECT_TRUE(log.Has(
      "error: OpenURL: refused an address with blanks or control characters: https://x/\\x0D\\x0Amore"));
}
