/*
 * Keeps the camera, the UI scale and a few shared services in step with the device. Awake claims
 * the static instance and reads the settings, so that Start can build the store links from them.
 * Start launches three routines: one makes the first measurement and fit, one settles the
 * orientation, and one looks for size changes after each frame and fits again. A measurement goes
 * from the container into uiRect, then into the static copy behind uiScreenRect, and its ratio
 * gives the scale factor. The static state outlives a single manager, so a later one starts with
 * earlier values.
 */
#include "game/ui/UIManager.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/Value.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace hs {

namespace {
Ref<UIManager>& Instance() {
  static Ref<UIManager> r;
  return r;
}
Ref<UIAnimation>& CurScreenRef() {
  static Ref<UIAnimation> r;
  return r;
}
Ref<UIAnimation>& CurPopupRef() {
  static Ref<UIAnimation> r;
  return r;
}
Ref<RectTransform>& ContainerRef() {
  static Ref<RectTransform> r;
  return r;
}
std::unique_ptr<UIManager::ScreenRect>& ScreenRectPtr() {
  static std::unique_ptr<UIManager::ScreenRect> r;
  return r;
}

// Store pages; replaced by the settings file when it names others.
std::string& AndroidStore() {
  static std::string s = "https://play.google.com/store/apps";
  return s;
}
std::string& IosStore() {
  static std::string s = "https://apps.apple.com";
  return s;
}
}  // namespace

std::string UIManager::shareUrl = "https://play.google.com/store/apps";
bool UIManager::firstPass = true;
float UIManager::screenRatio = 1.78f;
UIManager::Orientation UIManager::currentOrientation = UIManager::Orientation::Unknown;
std::vector<Ref<UIAnimation>> UIManager::listScreen;
std::vector<Ref<UIAnimation>> UIManager::listPopup;

UIManager* UIManager::instance() { return Instance().get(); }
UIManager::ScreenRect* UIManager::uiScreenRect() { return ScreenRectPtr().get(); }

UIAnimation* UIManager::CurScreen() { return CurScreenRef().get(); }
void UIManager::CurScreen(UIAnimation* v) {
  if (CurScreenRef().get() != v) CurScreenRef() = v;
}
UIAnimation* UIManager::CurPopup() { return CurPopupRef().get(); }
void UIManager::CurPopup(UIAnimation* v) {
  if (CurPopupRef().get() != v) CurPopupRef() = v;
}

RectTransform* UIManager::OwnRect() const { return GetComponent<RectTransform>(); }

// The scene's uiContainer is taken if set, otherwise the manager's own rectangle, and the result
// is kept. Without an instance this gives null and looks again on the next call.
RectTransform* UIManager::UIContainer() {
  if (!ContainerRef()) {
    if (UIManager* m = instance())
      ContainerRef() = m->uiContainer ? m->uiContainer.get() : m->OwnRect();
  }
  return ContainerRef().get();
}
void UIManager::UIContainer(RectTransform* r) { ContainerRef() = r; }

void UIManager::ResetStatics() {
  Instance() = nullptr;
  CurScreenRef() = nullptr;
  CurPopupRef() = nullptr;
  ContainerRef() = nullptr;
  ScreenRectPtr().reset();
  listScreen.clear();
  listPopup.clear();
  shareUrl = AndroidStore();
  firstPass = true;
  screenRatio = 1.78f;
  currentOrientation = Orientation::Unknown;
}

// --- lifecycle -------------------------------------------------------------------

void UIManager::Awake() {
  // The first manager to wake keeps the role. A later one must return right after destroying
  // itself, since its members may not be touched any more.
  if (Instance() && Instance().get() != this) {
    Log::Warning("[UIManager] a second UIManager destroys itself", this);
    DestroyImmediate(this);
    return;
  }
  Instance() = this;
  LoadSettings();
}

// The comparison stops a duplicate's destruction from clearing the manager that stays.
void UIManager::OnDestroy() {
  if (Instance().get() == this) Instance() = nullptr;
}

void UIManager::LoadSettings() {
  // Store ids and addresses are settings, so that a build for another store
  // account changes a file, not the code.
  std::optional<std::string> text = Resources::LoadText("settings");
  if (!text) return;
  std::string error;
  Value root = Value::ParseJson(*text, &error);
  if (!error.empty()) {
    Log::Error("[UIManager] " + Resources::Root() + "/settings.json: malformed JSON: " + error +
                   "; the game stops",
               this);
    Application::Fail(1);
    return;
  }
  const Value& ui = root["ui"];
  if (!ui.IsObject()) return;
  // Copies a key only when it is present and a string; otherwise the default stays. The target may
  // also be one of the static store addresses, which then hold for later managers too.
  auto str = [&ui](const char* key, std::string& out) {
    if (const Value* v = ui.Find(key); v && v->IsString()) out = v->AsString();
  };
  str("appIdAndroid", appIdDROI);
  str("appIdIOS", appIdIOS);
  str("email", email);
  str("emailCC", emailCC);
  str("androidStoreUrl", AndroidStore());
  str("iosStoreUrl", IosStore());
  if (const Value* v = ui.Find("bundleVersion"); v && v->IsInt())
    bundleVersion = static_cast<int>(v->AsInt());
}

void UIManager::Start() {
  try {
    // Whatever was put in the registry before this point is dropped, so panels have to enter the
    // lists after the manager has started.
    listScreen.clear();
    listPopup.clear();
    if (!canvasScaler) canvasScaler = GetComponent<CanvasScaler>();
    if (!canvasScaler) canvasScaler = gameObject()->GetComponentInChildren<CanvasScaler>(true);
    if (!canvasScaler) canvasScaler = gameObject()->GetComponentInParent<CanvasScaler>();
    // A manager beside the UI root rather than on it still fits the scene's UI.
    if (!canvasScaler) canvasScaler = scene()->FindObjectOfType<CanvasScaler>();
    if (canvasScaler) tallMatch_ = canvasScaler->matchWidthOrHeight();
    Application::targetFrameRate(60);
    Application::sleepTimeout(-1);  // never dims
    shareUrl = AndroidStore();
    if (Application::platform() == RuntimePlatform::Android) {
      // androidList names the objects to switch off on Android, not those to show there; iOSList
      // works the same way on iPhone. Other platforms leave both lists alone.
      for (auto& g : androidList)
        if (g) g->SetActive(false);
      shareUrl = urlAndroid();
    } else if (Application::platform() == RuntimePlatform::IPhonePlayer) {
      for (auto& g : iOSList)
        if (g) g->SetActive(false);
      shareUrl = urlIOS();
    }
    for (auto& t : versionBuildTexts)
      if (t) t->text(appVerstionDetail());
    StartRoutine(ScreenSizeRoutine(Ref<UIManager>(this)));
    StartRoutine(OrientationRoutine());
    StartRoutine(AfterFrameRoutine(Ref<UIManager>(this)));
  } catch (const std::exception& e) {
    // An exception ends the set-up at the step that threw: routines not yet launched stay off, and
    // only the log tells of it.
    Log::Error(std::string("[UIManager] start failed: ") + e.what(), this);
  }
}

// --- screen fit ------------------------------------------------------------------

Routine UIManager::ScreenSizeRoutine(Ref<UIManager> self) {
  // firstPass is static. The first manager waits for one end of frame, measures and clears the
  // flag; a later one finds it cleared and goes straight to the fit. The Ref is tested after the
  // wait because the manager may be gone by then.
  for (int waits = 0; firstPass && waits < 1000; ++waits) {
    co_await EndOfFrame();
    if (!self) co_return;
    self->UpdateUIScreenRect();
    firstPass = false;
  }
  if (self) self->FitToScreen();
}

void UIManager::FitToScreen() {
  fittedWidth_ = Screen::width();
  fittedHeight_ = Screen::height();
  float w = static_cast<float>(fittedWidth_), h = static_cast<float>(fittedHeight_);
  if (w <= 0 || h <= 0) return;
  // r compares the screen with 9:16. 1080 x 1920 gives 1 and a camera size of 5, and 1080 x 2160
  // gives 1.125 and 5.625. 1920 x 1080 gives about 0.316, where the size set first is replaced by
  // 5 / r, about 15.8.
  float r = (h / w) / 1.7777778f;
  if (!canvasScaler) canvasScaler = GetComponent<CanvasScaler>();
  // A value below 0 means that no weight was captured yet. It has to be read before the wide
  // branch writes 1, or a turn back to tall would restore that 1.
  if (canvasScaler && tallMatch_ < 0) tallMatch_ = canvasScaler->matchWidthOrHeight();
  Camera* cam = Camera::main();
  if (cam) cam->orthographicSize(5 * r);
  if (r < 1) {
    // Wider than 9:16: keep the whole height of the design on screen.
    if (cam) cam->orthographicSize(5 / r);
    if (canvasScaler) canvasScaler->matchWidthOrHeight(1);
  } else if (canvasScaler) {
    // Back from wide to tall: the scene's own setting again.
    canvasScaler->matchWidthOrHeight(tallMatch_);
  }
}

void UIManager::UpdateUIScreenRect() {
  auto& rec = ScreenRectPtr();
  rec = std::make_unique<ScreenRect>(ScreenRect{uiRect.size, uiRect.position});
  screenRatio = rec->size.x != 0 ? rec->size.y / rec->size.x : 0.f;
  float f = scaleRatio();
  for (auto& t : scaleRatioTransform)
    if (t) t->localScale({f, f, f});
}

Routine UIManager::AfterFrameRoutine(Ref<UIManager> self) {
  for (;;) {
    co_await EndOfFrame();
    if (!self) co_return;
    if (!uiScreenRect()) continue;
    // The world camera follows the screen even where no UI rectangle moves
    // with it (a scene whose manager is not on a canvas).
    if (Screen::width() != self->fittedWidth_ || Screen::height() != self->fittedHeight_)
      self->FitToScreen();
    // The container's rectangle is read again each frame, so that a resized
    // window is noticed (a copy kept from the first frame would never change).
    RectTransform* c = UIContainer();
    if (c) {
      Rect r = c->rect();
      self->uiRect = ScreenRect{r.size(), r.position()};
    }
    ScreenRect* s = uiScreenRect();
    // The order matters: snapshot and scale factor first, then orientation and fit, so that
    // listeners of OnSizeChanged see finished values. The new snapshot also keeps the same size
    // from being reported again on the next frame.
    if (s->size != self->uiRect.size || s->position != self->uiRect.position) {
      self->UpdateUIScreenRect();
      CheckDeviceOrientation();
      self->FitToScreen();
      self->OnSizeChanged.Invoke();
    }
  }
}

float UIManager::ScaleRatioFor(float ratio) {
  // The first limit that is not below the ratio decides, so the tests must stay in rising order.
  // 1920 / 1080 is about 1.778 and gives 1; 2160 / 1080 is exactly 2 and gives 0.96.
  if (ratio <= 1.0f) return 1.22f;
  if (ratio <= 1.34f) return 1.12f;
  if (ratio <= 1.67f) return 1.02f;
  if (ratio <= 1.78f) return 1.0f;
  if (ratio <= 2.0f) return 0.96f;
  if (ratio <= 2.06f) return 0.95f;
  return 1.0f;
}

float UIManager::scaleRatio() { return ScaleRatioFor(screenRatio); }

void UIManager::CheckDeviceOrientation() {
  switch (Screen::orientation()) {
    case ScreenOrientation::Portrait:
    case ScreenOrientation::PortraitUpsideDown:
      currentOrientation = Orientation::Portrait;
      break;
    default:
      currentOrientation = Orientation::Landscape;
      break;
  }
}

Routine UIManager::OrientationRoutine() {
  for (int i = 0; currentOrientation == Orientation::Unknown && i < 1000; ++i) {
    CheckDeviceOrientation();
    if (currentOrientation != Orientation::Unknown) break;
    co_await NextFrame();
  }
}

// --- registry --------------------------------------------------------------------

RoutineHandle UIManager::DoStartRoutine(Routine routine) {
  UIManager* m = instance();
  if (!m) return {};
  return m->StartRoutine(std::move(routine));
}

void UIManager::DoStopRoutine(const RoutineHandle& routine) {
  if (UIManager* m = instance()) m->StopRoutine(routine);
}

void UIManager::ResetAllUIAnimaion(std::function<void()> actionOnDone) {
  // Both loops walk a copy, so a Hide that adds to or removes from the registry cannot invalidate
  // the iteration.
  auto popups = listPopup;
  for (auto& p : popups)
    if (p) p->Hide();
  auto screens = listScreen;
  for (auto& s : screens)
    if (s) s->Hide();
  if (actionOnDone) actionOnDone();
}

Vec2 UIManager::GetPosition(RectTransform* rectTransform, Position position) {
  try {
    return UIAnimation::PositionOf(rectTransform, position);
  } catch (const std::exception& e) {
    Log::Error(std::string("[UIManager] GetPosition: ") + e.what());
    return startAnchoredPosition2D;
  }
}

// --- services --------------------------------------------------------------------

std::string UIManager::appVersion() { return Application::version(); }

std::string UIManager::appVerstionDetail() const {
  return "ver " + appVersion() + " build " + std::to_string(bundleVersion);
}

std::string UIManager::urlAndroid() const {
  // The parts are joined as they are, so a store address in the settings must not end in a slash.
  return AndroidStore() + "/details?id=" + escapeURL(appIdDROI);
}

std::string UIManager::urlIOS() const { return IosStore() + "/app/id" + escapeURL(appIdIOS); }

std::string UIManager::screenshotFileName() {
  std::string n = Application::productName();
  for (char& c : n) {
    // "My Game" becomes "my_game.png". The unsigned cast below is needed because std::tolower is
    // undefined for most negative values.
    if (c == ' ') c = '_';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return n + ".png";
}

void UIManager::OpenUrl(const std::string& url) {
  bool opened = false;
  try {
    opened = Application::OpenURL(url);
  } catch (const std::exception& e) {
    Log::Warning(std::string("[UIManager] ") + e.what());
  }
  if (!opened) Log::Warning("Unable to open URL: " + url);
}

std::string UIManager::escapeURL(const std::string& url) {
  // Form encoding (letters, digits and "-._*" stay; a blank becomes "+"),
  // then every "+" becomes "%20" so that mail clients show blanks.
  std::string out;
  out.reserve(url.size() * 3);
  for (unsigned char c : url) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    }
  }
  std::string result;
  result.reserve(out.size());
  for (char c : out) {
    // A plus sign in the input is already %2B at this point, so each "+" left stands for a blank:
    // "a b+c" went to "a+b%2Bc" and ends as "a%20b%2Bc".
    if (c == '+')
      result += "%20";
    else
      result += c;
  }
  return result;
}

namespace {
// An address as the mail link's path or cc value: anything that could end it
// or start another header ("?", "&", "#", "%", blanks, commas) is escaped.
std::string EscapeAddress(const std::string& address) {
  std::string out;
  for (unsigned char c : address) {
    if (std::isalnum(c) || std::strchr("-._~@+", c)) {
      out += static_cast<char>(c);
    } else {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    }
  }
  return out;
}
}  // namespace

std::string UIManager::FeedbackUrl(const std::string& data) const {
  // The first field of a mail link begins with "?" and later ones with "&", so the start of the
  // subject depends on whether a cc address comes before it.
  std::string query = emailCC.empty() ? "?subject=" : "?cc=" + EscapeAddress(emailCC) + "&subject=";
  std::string subject = escapeURL("Feedback from " + Application::productName());
  std::string body = "Please enter your message here\n\n\n\n\n";
  body += data;
  body += "!!! Please DO NOT modify this: \n";
  body += appVerstionDetail();
  body += "\nDevice Model: " + SystemInfo::deviceModel();
  body += "\nSystem Memory: " + std::to_string(SystemInfo::systemMemorySize());
  body += "\nGraphics Memory: " + std::to_string(SystemInfo::graphicsMemorySize());
  body += "\nGraphics Name: " + SystemInfo::graphicsDeviceName();
  body += "\nGraphics Vendor: " + SystemInfo::graphicsDeviceVendor();
  body += "\nGraphics Version: " + SystemInfo::graphicsDeviceVersion();
  // Escaping the whole body at once turns its line breaks into %0A and keeps an "&" in the data or
  // a device name from ending the body field.
  return "mailto:" + EscapeAddress(email) + query + subject + "&body=" + escapeURL(body);
}

void UIManager::Feedback(const std::string& data) { OpenUrl(FeedbackUrl(data)); }

float UIManager::DeviceDiagonalSizeInInches() {
  float dpi = Screen::dpi();
  // Written as a negation so that NaN is caught along with 0 and negative values; a result of 0
  // means the size is unknown.
  if (!(dpi > 0)) return 0;
  float w = static_cast<float>(Screen::width()) / dpi;
  float h = static_cast<float>(Screen::height()) / dpi;
  // 1080 x 1920 at 400 dpi is 2.7 by 4.8 inches, a diagonal of about 5.5. The 6.5 limit below
  // affects only the log.
  float d = std::sqrt(w * w + h * h);
  Log::Info("Getting device inches: " + std::to_string(d));
  if (d > 6.5f) Log::Info("Tablets: " + std::to_string(d));
  return d;
}

}  // namespace hs
