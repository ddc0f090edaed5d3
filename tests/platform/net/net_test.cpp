#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "hostile_pictures.h"
#include "http_server.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/net/DownloadedImage.h"
#include "platform/net/Reachability.h"
#include "platform/net/WebRequest.h"
#include "platform/net/XmlDocument.h"
#include "platform/services/Settings.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

using namespace platform;

namespace {

// The stb writers may deliver a file in several pieces, so each one is appended to the string that
// ctx points to.
void AppendTo(void* ctx, void* data, int size) { static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size); }

// Every byte is 200, alpha included where there is one, so a decoded pixel can be checked against
// 200/255 wherever it is read.
std::string Png(int w, int h, int channels = 4) {
  std::vector<unsigned char> px(static_cast<size_t>(w) * h * channels, 200);
  std::string out;
  stbi_write_png_to_func(AppendTo, &out, w, h, channels, px.data(), w * channels);
  return out;
}

// JPEG is lossy even at quality 90, which is why the colour checks on the decoded picture allow a
// tolerance.
std::string Jpeg(int w, int h, int channels) {
  std::vector<unsigned char> px(static_cast<size_t>(w) * h * channels, 200);
  std::string out;
  stbi_write_jpg_to_func(AppendTo, &out, w, h, channels, px.data(), 90);
  return out;
}

// The span only views the string, so the string has to outlive it.
std::span<const uint8_t> Bytes(const std::string& s) { return {reinterpret_cast<const uint8_t*>(s.data()), s.size()}; }

class NetTest : public ::testing::Test {
 protected:
  void SetUp() override { Settings::Clear(); }
  // A test's transport may refer to that test's local variables, which no longer exist once its
  // body has returned, so it must not stay installed.
  void TearDown() override {
    Settings::Clear();
    WebRequest::SetTransportForTesting(nullptr);
  }
  // Steps frames until the request is done; the bound only keeps a broken transfer from hanging the suite.
  void RunUntilDone(const WebRequestPtr& req) {
    // The ticks advance simulated time, but a transfer needs real time, which the 1 ms sleep
    // provides. 30000 rounds allow at least 30 seconds.
    for (int i = 0; i < 30000 && !req->isDone(); ++i) {
      rt.Tick(1.0f / 60.0f);
      if (!req->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
    ASSERT_TRUE(req->isDone()) << req->url();
  }
  Runtime rt;
};

TEST_F(NetTest, ReachabilityComesFromTheSettingAndIsOfflineByDefault) {
  struct Case {
    const char* value;
    NetworkReachability expected;
  };
  // " Local " shows that blanks and letter case are ignored. An unknown word such as "wifi" counts
  // as offline, the same as no setting at all.
  const Case cases[] = {
      {nullptr, NetworkReachability::NotReachable},
      {"none", NetworkReachability::NotReachable},
      {"carrier", NetworkReachability::ReachableViaCarrierDataNetwork},
      {" Local ", NetworkReachability::ReachableViaLocalAreaNetwork},
      {"wifi", NetworkReachability::NotReachable},
  };
  for (const Case& c : cases) {
    if (c.value)
      Settings::Set("net.reachability", c.value);
    else
      Settings::Remove("net.reachability");
    EXPECT_EQ(Network::internetReachability(), c.expected) << (c.value ? c.value : "(unset)");
  }
}

TEST_F(NetTest, FetchesTextAndPicturesOverHttp) {
  TinyHttpServer server;
  server.Serve("/doc.xml", {200, "<GameData/>", ""});
  std::string png = Png(3, 2);
  server.Serve("/pic.png", {200, png, ""});
  server.Serve("/moved", {302, "", "/doc.xml"});

  // All three are started before the first tick, so they overlap. By the time one is done the
  // others may be too, and RunUntilDone then returns at once.
  auto doc = WebRequest::Get(server.Url("/doc.xml"));
  auto pic = WebRequest::GetImage(server.Url("/pic.png"));
  auto moved = WebRequest::Get(server.Url("/moved"));
  EXPECT_FALSE(doc->isDone());  // never inside the call
  RunUntilDone(doc);
  RunUntilDone(pic);
  RunUntilDone(moved);

  EXPECT_EQ(doc->error(), "");
  EXPECT_EQ(doc->responseCode(), 200);
  EXPECT_EQ(doc->text(), "<GameData/>");
  // The redirect is followed without the caller noticing: the request ends with the target's text
  // and no error.
  EXPECT_EQ(moved->error(), "");
  EXPECT_EQ(moved->text(), "<GameData/>");
  ASSERT_EQ(pic->error(), "");
  // A PNG contains zero bytes, so equal sizes show that the body was not cut short as a C string
  // would be.
  ASSERT_EQ(pic->bytes().size(), png.size());
  SpritePtr sprite = MakeSprite(pic->bytes(), {0, 0});
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->texture()->width(), 3);
  EXPECT_EQ(sprite->texture()->height(), 2);
  EXPECT_EQ(sprite->rect().width, 3);
  EXPECT_EQ(sprite->pivot().x, 0);
  EXPECT_EQ(sprite->pivot().y, 0);
}

TEST_F(NetTest, FailuresCarryAnErrorAndNoBody) {
  TinyHttpServer server;
  server.Serve("/big", {200, std::string(5000, 'x'), ""});
  server.Serve("/to-file", {302, "", "file:///etc/passwd"});
  server.Serve("/hang", {200, "", "", true});
  // The limits are lowered to make failure quick: 5000 bytes exceed the 1000 allowed, and the
  // silent server is given up after half a second.
  Settings::Set("net.max_text_bytes", "1000");
  Settings::Set("net.timeout_seconds", "0.5");

  struct Case {
    std::string url;
    std::string error;  // expected text, or "" for any non-empty one
  };
  // The file address is tried both directly and as the target of a redirect, since a check of the
  // first address alone would let the second through.
  const Case cases[] = {
      {server.Url("/missing"), "HTTP error 404"},
      {server.Url("/big"), "response larger than 1000 bytes"},
      {server.Url("/to-file"), ""},
      {server.Url("/hang"), ""},
      {"file:///etc/passwd", "only http and https addresses are fetched"},
      {"ftp://127.0.0.1/x", "only http and https addresses are fetched"},
      {"", "empty address"},
      {"http://", "address without a host"},
      {"http://127.0.0.1/a b", "address holds blanks or control characters"},
  };
  for (const Case& c : cases) {
    // Even an address that is refused outright yields a request object, which reports its error
    // once done, so callers need just one path for failures.
    auto req = WebRequest::Get(c.url);
    RunUntilDone(req);
    if (c.error.empty())
      EXPECT_NE(req->error(), "") << c.url;
    else
      EXPECT_EQ(req->error(), c.error) << c.url;
    EXPECT_EQ(req->text(), "") << c.url;
  }
  // One hit means that an oversized answer is not asked for again.
  EXPECT_EQ(server.hits("/big"), 1);
}

TEST_F(NetTest, ASequenceWaitsForItsRequestEvenAtTimeScaleZero) {
  // The transport stores each completion callback instead of calling it, so the test decides when
  // the answer arrives.
  std::vector<std::function<void(WebRequest::Response)>> pending;
  WebRequest::SetTransportForTesting(
      [&](const std::string&, std::function<void(WebRequest::Response)> done) { pending.push_back(done); });
  struct Waiter : Behaviour {
    std::string got;
    Coroutine Fetch() {
      auto req = WebRequest::Get("https://example.test/doc");
      co_await req->Wait();
      got = req->error().empty() ? req->text() : "error";
    }
  };
  auto* w = rt.CreateObject("w")->AddComponent<Waiter>();
  w->StartCoroutine(w->Fetch());
  // A wait measured in scaled time would never end at scale zero. The request must wake the
  // coroutine all the same.
  rt.SetTimeScale(0);
  rt.RunFrames(3);
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(w->got, "");
  // The join guarantees that the callback has returned before the next check. The text is still
  // empty then, because the coroutine resumes in a frame and not on the answering thread.
  std::thread([&] { pending[0]({200, "hello", ""}); }).join();  // answered from another thread
  EXPECT_EQ(w->got, "");
  rt.RunFrames(1);
  EXPECT_EQ(w->got, "hello");
}

TEST_F(NetTest, XmlLooksUpFirstChildAndAttributesByExactName) {
  XmlDocument doc;
  ASSERT_TRUE(doc.Parse(R"(<?xml version="1.0"?>
    <!-- remote values -->
    <GameData>
      <Coins RateCoins=" 50" ShareCoins="" />
      <Coins RateCoins="99" />
      <coins RateCoins="7" />
    </GameData>)"));
  XmlElement root = doc.Root("GameData");
  ASSERT_TRUE(root);
  EXPECT_EQ(root.name(), "GameData");
  EXPECT_FALSE(doc.Root("games"));
  // Of the two Coins elements the first one wins, hence 50 and not 99. Its leading blank is kept,
  // so trimming is up to the caller.
  XmlElement coins = root.Child("Coins");
  EXPECT_EQ(coins.Attribute("RateCoins"), " 50");
  EXPECT_EQ(coins.Attribute("ShareCoins"), "");  // empty is a value
  EXPECT_EQ(coins.Attribute("ratecoins"), std::nullopt);
  EXPECT_FALSE(root.Child("Missing"));
  // A missing element converts to false but can still be queried, so a chain of lookups needs no
  // check at each link.
  EXPECT_FALSE(root.Child("Missing").Child("Coins"));
  EXPECT_EQ(root.Child("Missing").Attribute("x"), std::nullopt);

  // Elements outlive their document and a later parse.
  XmlElement kept = coins;
  doc = XmlDocument();
  EXPECT_EQ(kept.Attribute("RateCoins"), " 50");
}

TEST_F(NetTest, MalformedXmlLeavesAnEmptyDocument) {
  // The cases are a mismatched end tag, text without markup, an empty string and a root that is
  // never closed. In the last, GameData has been opened before the error, yet no partial tree may
  // remain.
  const char* texts[] = {"<GameData><Coins RateCoins=\"1\"></GameData>", "not xml at all", "",
                         "<GameData><PopUpLvls/>"};
  for (const char* t : texts) {
    XmlDocument doc;
    std::string error;
    EXPECT_FALSE(doc.Parse(t, &error)) << t;
    EXPECT_NE(error, "") << t;
    EXPECT_FALSE(doc.Root("GameData")) << t;
  }
}

TEST_F(NetTest, XmlElementsListTheirChildrenAndAttributesAndNameTheirLine) {
  XmlDocument doc;
  ASSERT_TRUE(doc.Parse("<levels>\n  <level number=\"1\" start=\"0\"/>\n  <!-- a note -->\n\n"
                        "  <level number=\"2\">\n    <counter at=\"5\"/>\n  </level>\n</levels>\n"));
  XmlElement root = doc.Root("levels");
  std::vector<XmlElement> levels = root.Children();
  ASSERT_EQ(levels.size(), 2u);  // the comment is no element
  EXPECT_EQ(root.line(), 1);
  EXPECT_EQ(levels[0].line(), 2);
  EXPECT_EQ(levels[1].line(), 5);
  EXPECT_EQ(levels[1].Children().at(0).line(), 6);
  EXPECT_EQ(levels[0].AttributeNames(), (std::vector<std::string>{"number", "start"}));
  EXPECT_TRUE(XmlElement().Children().empty());
  EXPECT_EQ(XmlElement().line(), 0);

  std::string error;
  EXPECT_FALSE(doc.Parse("<levels>\n  <level number=\"1\">\n</levels>\n", &error));
  EXPECT_EQ(error.rfind("line 3: ", 0), 0u) << error;
}

TEST_F(NetTest, PicturesThatCannotBeShownGiveNoSprite) {
  std::string error;
  std::string html = "<html>Not Found</html>";
  EXPECT_FALSE(MakeSprite({reinterpret_cast<const uint8_t*>(html.data()), html.size()}, {0, 0}, &error));
  EXPECT_NE(error, "");
  EXPECT_FALSE(MakeSprite({}, {0, 0}, &error));

  // A valid header declaring 5000 x 5000 pixels is refused before any decoding.
  std::string png = Png(1, 1);
  // Writes a big-endian number, so 5000 becomes 00 00 13 88. Width and height sit at 16 and 20,
  // after the 8-byte signature and the chunk's 4-byte length and 4-byte type. The checksum is left
  // stale, yet the reason given must be the size.
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) png[at + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xff);
  };
  put32(16, 5000);
  put32(20, 5000);
  error.clear();
  EXPECT_FALSE(MakeSprite({reinterpret_cast<const uint8_t*>(png.data()), png.size()}, {0, 0}, &error));
  EXPECT_NE(error.find("too large"), std::string::npos) << error;
}

TEST_F(NetTest, DecodesPngAndJpegOfEveryLayoutToRgba) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"png rgba", Png(5, 3, 4)}, {"png grey", Png(5, 3, 1)}, {"png grey+alpha", Png(5, 3, 2)},
      {"jpeg colour", Jpeg(5, 3, 3)}, {"jpeg grey", Jpeg(5, 3, 1)},
  };
  for (const Case& c : cases) {
    std::string error;
    TexturePtr tex = DecodeDownloadedImage(Bytes(c.bytes), &error);
    ASSERT_TRUE(tex) << c.what << ": " << error;
    EXPECT_EQ(tex->width(), 5) << c.what;
    EXPECT_EQ(tex->height(), 3) << c.what;
    Color px = tex->GetPixel(2, 1);
    EXPECT_NEAR(px.r, 200 / 255.0f, 0.03f) << c.what;
    EXPECT_NEAR(px.b, 200 / 255.0f, 0.03f) << c.what;
    // Only the layouts with an alpha channel carry 200 there; JPEG and plain grey have none and
    // must come out fully opaque.
    EXPECT_FLOAT_EQ(px.a, std::string(c.what).find("jpeg") == 0 || c.what == std::string("png grey") ? 1.0f : 200 / 255.0f)
        << c.what;
  }
}

// Each file once broke a picture decoder (writes past a table, a null copy, a 2 GiB request, a signed
// overflow). Each is refused with a reason that names the fault and holds nothing but plain text.
TEST_F(NetTest, HostilePicturesAreRefusedWithAPlainReason) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  };
  // 65500 x 65500 is 4,290,250,000, beyond the signed 32-bit limit of 2,147,483,647. The 20000x10
  // file has no image data, yet the size is reported, so it is judged first. The PNG cut at 40
  // bytes ends 7 bytes into the chunk after its 33-byte header.
  const Case cases[] = {
      {"huffman counts summing to 4080", hostile::JpegHuffman4080(), "damaged JPEG picture"},
      {"empty IDAT", hostile::PngEmptyIdat(), "damaged PNG picture"},
      {"101-byte png claiming a huge chunk", hostile::PngHugeChunk(), "damaged PNG picture"},
      {"jpeg of 65500x65500", hostile::JpegHugeFrame(), "picture of 65500x65500 pixels is too large"},
      {"png of 20000x10", hostile::PngHeader(20000, 10) + hostile::PngChunk("IEND", ""),
       "picture of 20000x10 pixels is too large"},
      {"chunk type of control bytes", hostile::PngControlChunkName(), "damaged PNG picture"},
      {"truncated jpeg", Jpeg(8, 8, 3).substr(0, 200), "damaged JPEG picture"},
      {"truncated png", Png(8, 8).substr(0, 40), "damaged PNG picture"},
  };
  // The size is made up of 33 bytes of signature and header, 8 of chunk length and type, and 60 of
  // filler.
  ASSERT_EQ(hostile::PngHugeChunk().size(), 101u);
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(DecodeDownloadedImage(Bytes(c.bytes), &error)) << c.what;
    EXPECT_EQ(error.rfind(c.reason, 0), 0u) << c.what << ": " << error;
    // Printable ASCII only: a line break copied from the file could otherwise start a line of its
    // own in a log.
    for (char ch : error) EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << c.what << ": " << error;
    EXPECT_EQ(error.find("forged"), std::string::npos) << error;
  }
}

}  // namespace
