/*
 * Checks how UIManager fits the camera and canvas to the screen, which links it builds and opens,
 * and that a single manager stays in charge. Tests set the static Screen and Application state,
 * then either run frames so the manager reacts by itself or call it directly, and read back the
 * camera, the scaler, the log or the last opened URL. Because that state is static, its order
 * matters: size and platform must be set before the manager reads them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "tests/game/ui/UiFixture.h"

namespace hs {
namespace {

class UIManagerTest : public test::UiFixture {
 protected:
  // The base set-up supplies root and manager, so it runs first. The camera is never handed to the
  // manager here; its tag is what marks it as the main one.
  void SetUp() override {
    UiFixture::SetUp();
    camera = Create("Main Camera")->AddComponent<Camera>();
    camera->gameObject()->tag("MainCamera");
  }
  // Height in canvas units after scaling, not in pixels: a screen 1440 pixels high can still give
  // 1920.
  float canvasHeight() { return root->GetComponent<RectTransform>()->size().y; }
  Camera* camera = nullptr;
};

// The base size is 5 at 1920 / 1080 = 1.7778. A taller screen multiplies: 5 * 2.1667 / 1.7778 =
// 6.09375. A less tall one divides: 5 / (1.3333 / 1.7778) = 6.6667, and the scaler then matches
// the height. The view therefore grows in both directions away from the base shape.
TEST_F(UIManagerTest, TheCameraAndScalerFitTheScreen) {
  struct Case {
    int w, h;
    float ortho;
    float match;
  } cases[] = {
      {1080, 1920, 5.f, 0.f},
      {1080, 2340, 6.09375f, 0.f},
      {1536, 2048, 6.6667f, 1.f},
  };
  for (const auto& c : cases) {
    Screen::SetSize(c.w, c.h);
    // Put back to width before each case, so the 1 expected from the last one must come from
    // FitToScreen.
    root->GetComponent<CanvasScaler>()->matchWidthOrHeight(0);
    manager->FitToScreen();
    EXPECT_NEAR(camera->orthographicSize(), c.ortho, 1e-3f) << c.w << "x" << c.h;
    EXPECT_EQ(root->GetComponent<CanvasScaler>()->matchWidthOrHeight(), c.match);
  }
}

TEST_F(UIManagerTest, StartUpFitsTheScreenAndSetsTheDevice) {
  // Set before the first frame, since start-up reads the size then.
  Screen::SetSize(1080, 2340);
  GameObject* label = Create("Version", root->transform());
  label->AddComponent<RectTransform>();
  manager->versionBuildTexts.emplace_back(label->AddComponent<Text>());
  Frames(2);
  EXPECT_EQ(Application::targetFrameRate(), 60);
  EXPECT_EQ(Application::sleepTimeout(), -1);
  EXPECT_NEAR(camera->orthographicSize(), 6.09375f, 1e-3f);
  EXPECT_EQ(label->GetComponent<Text>()->text(),
            "ver " + Application::version() + " build " + std::to_string(manager->bundleVersion));
  ASSERT_NE(UIManager::uiScreenRect(), nullptr);
  // The ratio is height over width, so a portrait screen gives more than 1; a wide 2560 x 1440 one
  // gives 0.5625.
  EXPECT_NEAR(UIManager::screenRatio, 2340.f / 1080, 1e-3f);
  EXPECT_EQ(UIManager::currentOrientation, UIManager::Orientation::Portrait);
}

TEST_F(UIManagerTest, ASizeChangeIsNoticedAfterTheFrame) {
  auto* scaled = Create("Scaled", root->transform())->transform();
  manager->scaleRatioTransform.emplace_back(scaled);
  int changes = 0;
  manager->OnSizeChanged.AddListener([&] { ++changes; });
  Frames(3);
  // Start-up may raise the event itself, so later counts are compared with this value and not with
  // zero.
  int atStart = changes;
  EXPECT_NEAR(scaled->localScale().x, 1.0f, 1e-4f);  // 1920 / 1080 = 1.78
  Frames(3);
  EXPECT_EQ(changes, atStart);
  // Turned wide: the rectangle changes (once for the screen, once more as
  // the scaler switches to matching the height), then settles.
  Screen::SetSize(2560, 1440);
  Frames(3);
  EXPECT_GE(changes, atStart + 1);
  int settled = changes;
  Frames(3);
  // Reacting to a change alters the scaler and with it the rectangle. The count must stop rising,
  // or the manager would be answering its own changes without end.
  EXPECT_EQ(changes, settled);
  EXPECT_EQ(UIManager::currentOrientation, UIManager::Orientation::Landscape);
  EXPECT_NEAR(UIManager::screenRatio, 1440.f / 2560, 1e-3f);
  // Matching the height holds the canvas at its reference height of 1920, although the screen has
  // 1440 pixels.
  EXPECT_NEAR(canvasHeight(), 1920, 0.01f);
  EXPECT_NEAR(scaled->localScale().x, 1.22f, 1e-4f);
  // 0.5625 / 1.7778 = 0.3164, and 5 / 0.3164 gives about 15.8.
  EXPECT_NEAR(camera->orthographicSize(), 5 / ((1440.f / 2560) / 1.7777778f), 1e-3f);
}

TEST_F(UIManagerTest, BackFromWideToTallTheScalerTakesItsTallSettingAgain) {
  auto* scaler = root->GetComponent<CanvasScaler>();
  // Remembered from the scaler instead of written as a number: going back to a tall screen must
  // restore whatever was configured, not a fixed value.
  const float scene = scaler->matchWidthOrHeight();
  Frames(3);
  Screen::SetSize(2560, 1440);
  Frames(3);
  EXPECT_EQ(scaler->matchWidthOrHeight(), 1.f);
  Screen::SetSize(1080, 2340);
  Frames(3);
  EXPECT_EQ(scaler->matchWidthOrHeight(), scene);
  EXPECT_NEAR(camera->orthographicSize(), 6.09375f, 1e-3f);
}

TEST_F(UIManagerTest, TheAspectRatioTable) {
  struct Case {
    float ratio, factor;
  } cases[] = {{0.75f, 1.22f}, {1.0f, 1.22f}, {1.2f, 1.12f},  {1.5f, 1.02f}, {1.7f, 1.0f},
               {1.78f, 1.0f},  {1.9f, 0.96f}, {2.05f, 0.95f}, {2.2f, 1.0f}};
  // The comparison is exact because the factors are fixed steps, not interpolated: 0.75 and 1.0
  // share 1.22. They don't fall steadily either, as 2.05 gives 0.95 but 2.2 returns to 1.0.
  for (const auto& c : cases) EXPECT_EQ(UIManager::ScaleRatioFor(c.ratio), c.factor) << c.ratio;
}

TEST_F(UIManagerTest, EscapeUrlWritesBlanksAsPercent20) {
  EXPECT_EQ(UIManager::escapeURL("Feedback from Head Scratch"), "Feedback%20from%20Head%20Scratch");
  // Escaping works on UTF-8 bytes, so the one letter é becomes two groups, %C3%A9. Hex digits are
  // upper case.
  EXPECT_EQ(UIManager::escapeURL("a+b&c=d/é\n"), "a%2Bb%26c%3Dd%2F%C3%A9%0A");
  EXPECT_EQ(UIManager::escapeURL("plain-text_1.2*"), "plain-text_1.2*");
}

TEST_F(UIManagerTest, FeedbackOpensAMailWithTheDeviceFacts) {
  Frame();
  manager->email = "help@example.com";
  manager->emailCC = "copy@example.com";
  manager->Feedback("Level 3 is odd\n");
  const std::string& url = Application::lastOpenedUrl();
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  EXPECT_EQ(url.rfind("mailto:help@example.com?cc=copy@example.com&subject=Feedback%20from%20", 0),
            0u)
      << url;
  // Five line breaks follow the prompt, then the caller's text, then the marker line that
  // introduces the device facts.
  EXPECT_NE(url.find("&body=Please%20enter%20your%20message%20here%0A%0A%0A%0A%0ALevel%203%20is%"
                     "20odd%0A%21%21%21%20Please%20DO%20NOT%20modify%20this%3A%20%0Aver%20"),
            std::string::npos)
      << url;
  EXPECT_NE(url.find("%0ADevice%20Model%3A%20"), std::string::npos);
  EXPECT_NE(url.find("%0AGraphics%20Version%3A%20"), std::string::npos);
  // A plus sign would show up literally in many mail programs, so blanks must be written as %20
  // throughout.
  EXPECT_EQ(url.find('+'), std::string::npos);
  EXPECT_EQ(url.find(' '), std::string::npos);
  manager->emailCC.clear();
  manager->Feedback("");
  // With no copy address the cc part is left out entirely, and the subject follows the question
  // mark directly.
  EXPECT_EQ(Application::lastOpenedUrl().rfind("mailto:help@example.com?subject=", 0), 0u);
}

// The addresses are settings (and could come from remote config): whatever
// they hold stays inside its own part of the mail link.
TEST_F(UIManagerTest, FeedbackAddressesCannotAddHeadersToTheMail) {
  Frame();
  // Both settings contain characters that separate mail fields. They must come out escaped, '?' as
  // %3F, '=' as %3D and '&' as %26, while '@' stays as it is.
  manager->email = "help@example.com?bcc=spy@evil.example&body=x";
  manager->emailCC = "copy@example.com&to=spy@evil.example";
  manager->Feedback("");
  const std::string& url = Application::lastOpenedUrl();
  EXPECT_EQ(url.rfind("mailto:help@example.com%3Fbcc%3Dspy@evil.example%26body%3Dx?cc=copy@"
                      "example.com%26to%3Dspy@evil.example&subject=",
                      0),
            0u)
      << url;
  // An unescaped '&' would begin a new field, so neither name may appear behind one.
  EXPECT_EQ(url.find("&bcc="), std::string::npos);
  EXPECT_EQ(url.find("&to="), std::string::npos);
}

TEST_F(UIManagerTest, OnlyWebAndMailLinksAreOpened) {
  for (const char* url : {"https://example.com/a?b=c", "http://example.com", "mailto:a@b.example",
                          "HTTPS://EXAMPLE.COM"}) {
    // Clears the last URL, so that a result can't be left over from the previous round.
    Application::Reset();
    UIManager::OpenUrl(url);
    EXPECT_EQ(Application::lastOpenedUrl(), url);
  }
  // The scheme alone is not enough: "http:/no-host" lacks the second slash and is refused, as are
  // a bare path and an empty string.
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "steam://run/1",
                          "/usr/bin/xterm", "http:/no-host", "", "sms:123"}) {
    Application::Reset();
    log().Clear();
    UIManager::OpenUrl(url);
    EXPECT_EQ(Application::lastOpenedUrl(), "") << url;
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "OpenURL: refused")) << url;
  }
}

TEST_F(UIManagerTest, StoreLinksComeFromTheSettings) {
  Resources::SetRoot(std::string(HS_SOURCE_DIR) + "/content");
  // The settings are read when the manager is created.
  DestroyImmediate(root);
  // A surviving instance would make the manager created below remove itself. From here on root and
  // manager point to destroyed objects, so the test works with ui and m.
  UIManager::ResetStatics();
  Application::platform(RuntimePlatform::Android);
  GameObject* ui = Create("UI");
  ui->AddComponent<RectTransform>();
  GameObject* iosOnly = Create("Restore purchases", ui->transform());
  GameObject* androidOnly = Create("Android back", ui->transform());
  auto* m = ui->AddComponent<UIManager>();
  m->androidList.emplace_back(androidOnly);
  m->iOSList.emplace_back(iosOnly);
  Frame();
  EXPECT_EQ(m->urlAndroid(), "https://play.google.com/store/apps/details?id=com.headscratch.game");
  EXPECT_EQ(m->urlIOS(), "https://apps.apple.com/app/id1600000000");
  EXPECT_EQ(UIManager::shareUrl, m->urlAndroid());
  // A list names what is switched off on its platform: on Android the androidList entry goes
  // inactive and the iOSList entry stays.
  EXPECT_FALSE(androidOnly->activeSelf());
  EXPECT_TRUE(iosOnly->activeSelf());
  EXPECT_EQ(m->email, "support@headscratch.example");
  UIManager::OpenUrl(m->urlIOS());
  EXPECT_EQ(Application::lastOpenedUrl(), m->urlIOS());
  Application::productName("Head Scratch");
  // The product name is put in lower case and its blank becomes an underscore.
  EXPECT_EQ(UIManager::screenshotFileName(), "head_scratch.png");
}

TEST_F(UIManagerTest, ALinkThePlatformCannotOpenIsLogged) {
  // The link passes the scheme check, so the warning comes from the opener's false result. Passing
  // nullptr afterwards removes this opener again for the second link.
  Application::SetUrlOpener([](const std::string&) { return false; });
  UIManager::OpenUrl("mailto:nobody@headscratch.example");
  Application::SetUrlOpener(nullptr);
  EXPECT_TRUE(
      log().Contains(LogLevel::Warning, "Unable to open URL: mailto:nobody@headscratch.example"));
  log().Clear();
  UIManager::OpenUrl("https://headscratch.example");
  EXPECT_FALSE(log().Contains("Unable to open URL"));
}

TEST_F(UIManagerTest, TheDiagonalOfTheScreenInInches) {
  Screen::SetDpi(100);
  Screen::SetSize(280, 590);
  float d = UIManager::DeviceDiagonalSizeInInches();
  // 280 and 590 pixels at 100 per inch are 2.8 and 5.9 inches, a diagonal of 6.53. The later 250 x
  // 500 gives 5.59, which stays below the tablet limit.
  EXPECT_NEAR(d, std::sqrt(2.8f * 2.8f + 5.9f * 5.9f), 1e-3f);
  EXPECT_NEAR(d, 6.53f, 0.01f);
  EXPECT_TRUE(log().Contains("Getting device inches: 6.53"));
  EXPECT_TRUE(log().Contains("Tablets: 6.53"));
  log().Clear();
  Screen::SetSize(250, 500);
  UIManager::DeviceDiagonalSizeInInches();
  EXPECT_FALSE(log().Contains("Tablets"));
}

TEST_F(UIManagerTest, ASecondManagerRemovesItself) {
  Frame();
  GameObject* other = Create("Other UI");
  other->AddComponent<UIManager>();
  EXPECT_EQ(UIManager::instance(), manager);
  // The second component is gone as soon as AddComponent returns, with no frame in between, while
  // its object remains. A pointer kept from that call would dangle.
  EXPECT_EQ(other->GetComponent<UIManager>(), nullptr);
}

}  // namespace
}  // namespace hs
