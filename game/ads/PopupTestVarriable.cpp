/*
 * Builds and runs a developer popup that edits four ad delays kept in PlayerPrefs and lists the
 * state of the ad networks. Create makes the whole object tree in code and hands its fields to the
 * component. Start then fills them through GetVarriable, and the Save button sends the typed text
 * through ParseDecimal back to PlayerPrefs. The network list is rebuilt at Start and each time the
 * popup is enabled, while the delay fields are read from the preferences only at Start.
 */
#include "game/ads/PopupTestVarriable.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdNetworks.h"
#include "game/ads/AdsManager.h"

namespace hs {

void PopupTestVarriable::Start() {
  GetVarriable();
  ShowNetworks();
}

// Reopened (the developer key): the flags have moved on meanwhile.
void PopupTestVarriable::OnEnable() { ShowNetworks(); }

// Builds one line per adapter, with the break put before every line but the first, so none trails.
// An adapter in use might read "X (in use): interstitial ready, rewarded no"; DirectNetwork, which
// is not implemented, gives "DIRECT_NETWORK: not implemented" and is not asked whether it is
// ready.
std::string PopupTestVarriable::NetworkLines() {
  const std::string inUse = AdsManager::AdNetwork();
  std::string lines;
  for (AdNetworkAdapter* n : AdNetworks::All()) {
    if (!lines.empty()) lines += "\n";
    lines += n->Name();
    if (n->Name() == inUse) lines += " (in use)";
    if (!n->Implemented()) {
      lines += ": not implemented";
      continue;
    }
    lines += std::string(": interstitial ") + (n->IsReady(AdType::Interstitial) ? "ready" : "no") +
             ", rewarded " + (n->IsReady(AdType::VideoReward) ? "ready" : "no");
  }
  return lines;
}

// Does nothing until Create has assigned `networks`, so being enabled earlier than that is
// harmless.
void PopupTestVarriable::ShowNetworks() {
  if (Text* t = networks.get()) t->text(NetworkLines());
}

// A delay that was never saved reads as 0. The numbers are loaded even when a text field is
// missing; only its display is skipped.
void PopupTestVarriable::GetVarriable() {
  maxDelaySecond = PlayerPrefs::GetFloat(kMaxDelayKey, 0);
  bannerDelaySecond = PlayerPrefs::GetFloat(kBannerDelayKey, 0);
  interDelaySecond = PlayerPrefs::GetFloat(kInterDelayKey, 0);
  rewardDelaySecond = PlayerPrefs::GetFloat(kRewardDelayKey, 0);
  if (maxDelay) maxDelay->text(FormatDecimal(maxDelaySecond));
  if (bannerDelay) bannerDelay->text(FormatDecimal(bannerDelaySecond));
  if (interDelay) interDelay->text(FormatDecimal(interDelaySecond));
  if (rewardDelay) rewardDelay->text(FormatDecimal(rewardDelaySecond));
}

// Checks all four fields before the first SetFloat, so one bad entry leaves the preferences
// untouched. A missing or blank field counts as bad. Parsing writes straight into the members: if
// the third field fails, the first two members already hold the typed numbers.
bool PopupTestVarriable::SaveVarriable() {
  // Holds references, so the loop below reads the popup's own fields and writes its own members.
  struct Field {
    Ref<InputField>& field;
    float& value;
    const char* name;
  };
  Field fields[] = {{maxDelay, maxDelaySecond, kMaxDelayKey},
                    {bannerDelay, bannerDelaySecond, kBannerDelayKey},
                    {interDelay, interDelaySecond, kInterDelayKey},
                    {rewardDelay, rewardDelaySecond, kRewardDelayKey}};
  for (Field& f : fields) {
    std::string text = f.field ? f.field->text() : std::string();
    if (!ParseDecimal(text, &f.value)) {
      Log::Error(std::string("[PopupTestVarriable] ") + f.name + ": \"" + text +
                     "\" is not a number; nothing saved",
                 this);
      return false;
    }
  }
  PlayerPrefs::SetFloat(kMaxDelayKey, maxDelaySecond);
  PlayerPrefs::SetFloat(kBannerDelayKey, bannerDelaySecond);
  PlayerPrefs::SetFloat(kInterDelayKey, interDelaySecond);
  PlayerPrefs::SetFloat(kRewardDelayKey, rewardDelaySecond);
  PlayerPrefs::Save();
  Log::Info("[PopupTestVarriable] saved", this);
  return true;
}

// Trims spaces and tabs, drops a leading plus and accepts digits with at most one dot: " +1.5 "
// gives 1.5, and "-.5" and "5." pass too. On failure *out keeps its old value.
bool PopupTestVarriable::ParseDecimal(const std::string& text, float* out) {
  size_t b = text.find_first_not_of(" \t");
  size_t e = text.find_last_not_of(" \t");
  if (b == std::string::npos) return false;
  std::string s = text.substr(b, e - b + 1);
  if (!s.empty() && s[0] == '+') s.erase(0, 1);
  // Plain decimals only ([-]digits[.digits]), checked here and read by strtof:
  // not every C++ library the game is built with has floating-point from_chars.
  size_t i = !s.empty() && s[0] == '-' ? 1 : 0;
  size_t digits = 0, dots = 0;
  for (size_t k = i; k < s.size(); ++k) {
    if (s[k] >= '0' && s[k] <= '9')
      ++digits;
    else if (s[k] == '.' && ++dots == 1)
      continue;
    else
      return false;
  }
  // Refuses text with a sign or a dot but no digit, such as "-" or ".".
  if (digits == 0) return false;
  char* end = nullptr;
  float v = std::strtof(s.c_str(), &end);
  // strtof must use up the whole text, which fails if the C locale expects another decimal mark. A
  // number too large for a float, such as forty nines, becomes infinite and is refused as well.
  if (end != s.c_str() + s.size() || !std::isfinite(v)) return false;
  *out = v;
  return true;
}

std::string PopupTestVarriable::FormatDecimal(float v) {
  if (!std::isfinite(v)) return "0";
  // The fewest digits that read back as `v` (nine always do).
  char buf[48];
  // For 2.5 one digit gives "2", which reads back as a different number; two digits give "2.5" and
  // the loop stops.
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(v));
    if (std::strtof(buf, nullptr) == v) break;
  }
  return buf;
}

// --- the popup's look --------------------------------------------------------------

namespace {

// Both anchors are the same point, so `size` is the node's real size and `pos` its offset from
// that point. Needs an active scene, which Create checks before it calls this.
RectTransform* Node(Transform* parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 pos) {
  GameObject* g = Scene::Active()->CreateGameObject(name, parent);
  auto* r = g->AddComponent<RectTransform>();
  r->Set(anchor, anchor, {0.5f, 0.5f}, size, pos);
  return r;
}

Text* Label(Transform* parent, const std::string& name, const std::string& text, Vec2 size,
            Vec2 pos, int fontSize, TextAnchor align) {
  auto* t = Node(parent, name, {0.5f, 0.5f}, size, pos)->gameObject()->AddComponent<Text>();
  t->text(text);
  t->fontSize(fontSize);
  t->alignment = align;
  // Text does not take the pointer, so a tap on a caption reaches the button or field behind it.
  t->raycastTarget(false);
  return t;
}

Button* MakeButton(Transform* parent, const std::string& name, const std::string& text, Vec2 pos,
                   Color color) {
  RectTransform* r = Node(parent, name, {0.5f, 0.5f}, {300, 110}, pos);
  auto* img = r->gameObject()->AddComponent<Image>();
  img->spriteSource("shape:roundrect");
  img->type = Image::Type::Sliced;
  img->color(color);
  auto* b = r->gameObject()->AddComponent<Button>();
  b->targetGraphic(img);
  Text* t = Label(r->transform(), "Label", text, {280, 100}, {0, 0}, 48, TextAnchor::MiddleCenter);
  t->color(Color::White());
  return b;
}

}  // namespace

// Returns null without an active scene. The fields are still empty when this returns; GetVarriable
// fills them at Start.
PopupTestVarriable* PopupTestVarriable::Create(Transform* parent) {
  Scene* s = Scene::Active();
  if (!s) return nullptr;
  GameObject* root = s->CreateGameObject("PopupTestVarriable", parent);
  root->AddComponent<RectTransform>();
  auto* canvas = root->AddComponent<Canvas>();
  canvas->sortingOrder(31000);
  canvas->overrideSorting(true);
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
  auto* popup = root->AddComponent<PopupTestVarriable>();

  RectTransform* dim = Node(root->transform(), "Dim", {0.5f, 0.5f}, {0, 0}, {0, 0});
  // Replaces the point anchors from Node with the parent's opposite corners; with a size of 0 the
  // dimming then covers the parent exactly, whatever its size.
  dim->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  dim->gameObject()->AddComponent<Image>()->color({0, 0, 0, 0.6f});

  RectTransform* card = Node(root->transform(), "Card", {0.5f, 0.5f}, {900, 1400}, {0, 0});
  auto* bg = card->gameObject()->AddComponent<Image>();
  bg->spriteSource("shape:roundrect");
  bg->type = Image::Type::Sliced;
  bg->color({0.97f, 0.97f, 1, 1});
  Transform* c = card->transform();
  Label(c, "Title", "Ad timings (seconds)", {820, 100}, {0, 610}, 56, TextAnchor::MiddleCenter)
      ->color({0.15f, 0.18f, 0.3f, 1});

  // Captions and field references are paired by index, so both lists must stay in the same order.
  const char* names[] = {"Max delay", "Banner delay", "Interstitial delay", "Rewarded delay"};
  Ref<InputField>* refs[] = {&popup->maxDelay, &popup->bannerDelay, &popup->interDelay,
                             &popup->rewardDelay};
  for (int i = 0; i < 4; ++i) {
    // Rows go down in steps of 160: y is 450, 290, 130 and -30, which leaves the network list at
    // -250 and the buttons at -560 below them.
    float y = 450 - i * 160.f;
    Label(c, std::string("Name") + std::to_string(i), names[i], {420, 100}, {-210, y}, 44,
          TextAnchor::MiddleLeft)
        ->color({0.2f, 0.2f, 0.25f, 1});
    RectTransform* box =
        Node(c, std::string("Field") + std::to_string(i), {0.5f, 0.5f}, {340, 110}, {220, y});
    auto* boxImage = box->gameObject()->AddComponent<Image>();
    boxImage->spriteSource("shape:roundrect");
    boxImage->type = Image::Type::Sliced;
    boxImage->color({0.88f, 0.9f, 0.96f, 1});
    Text* value =
        Label(box->transform(), "Text", "", {310, 100}, {0, 0}, 48, TextAnchor::MiddleCenter);
    value->color({0.1f, 0.1f, 0.15f, 1});
    auto* field = box->gameObject()->AddComponent<InputField>();
    field->textComponent = value;
    field->targetGraphic(boxImage);
    field->contentType = InputField::ContentType::DecimalNumber;
    *refs[i] = field;
  }
  popup->networks = Label(c, "Networks", "", {840, 300}, {0, -250}, 32, TextAnchor::MiddleLeft);
  popup->networks->color({0.2f, 0.2f, 0.25f, 1});
  // The handlers hold a Ref and test it, so a click that comes after the popup is destroyed does
  // nothing.
  Ref<PopupTestVarriable> self(popup);
  MakeButton(c, "Save", "Save", {-170, -560}, {0.26f, 0.63f, 0.28f, 1})
      ->onClick.AddListener([self] {
        if (self) self->SaveVarriable();
      });
  Ref<GameObject> rootRef(root);
  MakeButton(c, "Close", "Close", {170, -560}, {0.45f, 0.47f, 0.55f, 1})
      ->onClick.AddListener([rootRef] {
        // Closing only deactivates the popup, so it can be enabled again with its typed text still
        // there.
        if (rootRef) rootRef->SetActive(false);
      });
  return popup;
}

}  // namespace hs
