#include "engine/services/HouseAdPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Localization.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace hs {
namespace {

// Uses the active scene without testing it, so both Open functions check for one before their
// first call.
RectTransform* Node(Transform* parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                    Vec2 size, Vec2 position) {
  GameObject* g = Scene::Active()->CreateGameObject(name, parent);
  auto* r = g->AddComponent<RectTransform>();
  r->Set(anchorMin, anchorMax, {0.5f, 0.5f}, size, position);
  return r;
}

// An empty source leaves the image without a sprite, as a plain coloured area. With `raycast` off,
// the image does not take presses itself.
Image* AddImage(RectTransform* r, const std::string& source, Color color, bool raycast) {
  auto* img = r->gameObject()->AddComponent<Image>();
  if (!source.empty()) img->spriteSource(source);
  img->color(color);
  img->raycastTarget(raycast);
  // Artwork keeps its shape; plain shapes fill their rectangle.
  img->preserveAspect = source.rfind("emoji:", 0) == 0 || source.rfind("image:", 0) == 0;
  // Rounded boxes keep their corners whatever their size.
  if (source == "shape:roundrect") img->type = Image::Type::Sliced;
  return img;
}

// Best fit shrinks long text from `size` down to 18. Raycasts are off so that a label does not
// take the press meant for the button beneath it.
Text* AddText(RectTransform* r, const std::string& text, int size, Color color) {
  auto* t = r->gameObject()->AddComponent<Text>();
  t->text(text);
  t->fontSize(size);
  t->color(color);
  t->alignment = TextAnchor::MiddleCenter;
  t->raycastTarget(false);
  t->resizeTextForBestFit = true;
  t->resizeTextMinSize = 18;
  t->resizeTextMaxSize = size;
  return t;
}

const Vec2 kCenter{0.5f, 0.5f};

// The ads' own words, in the player's language: a text of the ad settings is
// a key of the text table (shown as written when the table has no such key),
// and the panel's fixed words have keys of their own with English beside them
// for a game without a table. "{0}" stands for a number of seconds.
std::string Words(const std::string& keyOrText) {
  return Localization::HasKey(keyOrText) ? Localization::Localize(keyOrText) : keyOrText;
}
std::string Words(const char* key, const char* english, int seconds = 0) {
  std::string s = Localization::HasKey(key) ? Localization::Localize(key) : english;
  size_t at = s.find("{0}");
  if (at != std::string::npos) s.replace(at, 3, std::to_string(seconds));
  return s;
}

// The "Ad" pill as wide as its word on one line at the label's size ("Quảng
// cáo" is four times "Ad"), never narrower than `minWidth`; it grows away from
// the edge it keeps: `edge` is that edge's x from the badge's anchor, on the
// left (`fromLeft`) or right side.
void FitBadge(Text* label, float minWidth, float edge, bool fromLeft) {
  if (!label || !label->transform()->parent()) return;
  auto* badge = label->transform()->parent()->GetComponent<RectTransform>();
  auto* own = label->GetComponent<RectTransform>();
  if (!badge || !own) return;
  TextStyle st;
  st.size = label->fontSize();
  st.face = label->font;
  const float pad = badge->sizeDelta().y * 0.5f;  // the round ends
  const TextSize word = TextRasterizer::Measure(label->displayText(), st);
  // A few units spare: the label is drawn at the screen's pixel size, whose
  // rounding can make the word a little wider than measured here.
  const float spare = 0.1f * st.size;
  const float w = std::max(minWidth, word.width + pad + spare);
  const float inset = badge->sizeDelta().x - own->sizeDelta().x;
  badge->sizeDelta({w, badge->sizeDelta().y});
  // The CJK font's lines are taller than the Latin one's at the same size.
  own->sizeDelta({w - inset, std::max(own->sizeDelta().y, word.height + spare)});
  Vec2 at = badge->anchoredPosition();
  badge->anchoredPosition({fromLeft ? edge + w / 2 : edge - w / 2, at.y});
}

}  // namespace

HouseAdPanel* HouseAdPanel::Open(Transform* parent, Kind kind, float seconds,
                                 const std::string& art, const std::string& line,
                                 Callbacks callbacks) {
  if (!Scene::Active()) return nullptr;
  RectTransform* root = Node(parent, "HouseAdPanel", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto* panel = root->gameObject()->AddComponent<HouseAdPanel>();
  panel->kind_ = kind;
  // A zero or negative time becomes 0, and the first Update then finishes the countdown.
  panel->remaining_ = seconds > 0 ? seconds : 0;
  panel->line_ = line;
  panel->callbacks_ = std::move(callbacks);
  // Build reads line_, so the fields are filled in first; Refresh needs the texts and the button
  // that Build creates, so it comes last.
  panel->Build(art);
  current_ = panel;
  panel->Refresh();
  return panel;
}

HouseAdPanel* HouseAdPanel::Current() { return current_.get(); }

void HouseAdPanel::Build(const std::string& art) {
  Transform* t = transform();
  // The dim backdrop takes every press, so nothing under the ad reacts.
  AddImage(transform()->gameObject()->GetComponent<RectTransform>(), "",
           {0.06f, 0.07f, 0.12f, 0.94f}, true);

  RectTransform* card = Node(t, "Card", kCenter, kCenter, {900, 1320}, {0, 40});
  AddImage(card, "shape:roundrect", {0.99f, 0.97f, 0.9f, 1}, true);
  Transform* c = card->transform();

  RectTransform* badge = Node(c, "Badge", {0, 1}, {0, 1}, {120, 64}, {100, -60});
  AddImage(badge, "shape:roundrect", {0.98f, 0.75f, 0.18f, 1}, false);
  FitBadge(AddText(Node(badge->transform(), "Label", kCenter, kCenter, {110, 56}, {0, 0}),
                   Words("Ad_Badge", "Ad"), 40, {0.15f, 0.12f, 0.05f, 1}),
           120, 40, true);

  RectTransform* title = Node(c, "Title", {0.5f, 1}, {0.5f, 1}, {800, 110}, {0, -170});
  AddText(title, "Headscratch", 84, {0.16f, 0.2f, 0.36f, 1});

  // Pressing the artwork is the ad's click.
  RectTransform* artNode = Node(c, "Art", kCenter, kCenter, {520, 520}, {0, 110});
  AddImage(artNode, art.empty() ? "emoji:🧠" : art, Color::White(), true);
  auto* artButton = artNode->gameObject()->AddComponent<Button>();
  Ref<HouseAdPanel> self(this);
  artButton->onClick.AddListener([self] {
    if (self) self->Click();
  });

  RectTransform* text = Node(c, "Line", kCenter, kCenter, {780, 200}, {-0, -290});
  lineText_ = AddText(text, Words(line_), 52, {0.2f, 0.22f, 0.3f, 1});

  RectTransform* count = Node(c, "Countdown", {0.5f, 0}, {0.5f, 0}, {800, 90}, {0, 110});
  countdown_ = AddText(count, "", 46, {0.35f, 0.37f, 0.45f, 1});

  RectTransform* close = Node(t, "Close", {1, 1}, {1, 1}, {150, 150}, {-100, -100});
  Image* closeBg = AddImage(close, "shape:circle", {1, 1, 1, 0.92f}, true);
  auto* button = close->gameObject()->AddComponent<Button>();
  button->targetGraphic(closeBg);
  button->onClick.AddListener([self] {
    if (self) self->Close();
  });
  closeButton_ = button;
  closeLabel_ = AddText(Node(close->transform(), "Label", kCenter, kCenter, {140, 140}, {0, 0}),
                        "✕", 72, {0.1f, 0.1f, 0.15f, 1});
}

std::string HouseAdPanel::shownLine() const { return lineText_ ? lineText_->text() : line_; }

// A rewarded ad can be left at any time, at the price of the reward; an interstitial only after
// its countdown.
bool HouseAdPanel::closable() const { return done_ || kind_ == Kind::Rewarded; }

void HouseAdPanel::Refresh() {
  if (Text* c = countdown_.get()) {
    int s = static_cast<int>(std::ceil(remaining_));
    if (kind_ == Kind::Rewarded)
      c->text(done_ ? Words("Ad_RewardEarned", "Reward earned! You can close the ad.")
                    : Words("Ad_RewardIn", "Reward in {0} s", s));
    else
      c->text(done_ ? Words("Ad_Thanks", "Thanks for watching")
                    : Words("Ad_CloseIn", "You can close this ad in {0} s", s));
  }
  if (closeButton_) closeButton_->gameObject()->SetActive(closable());
  if (Text* l = closeLabel_.get()) {
    l->text(kind_ == Kind::Rewarded && !done_ ? Words("Ad_Skip", "Skip") : "✕");
    l->fontSize(kind_ == Kind::Rewarded && !done_ ? 40 : 72);
    l->resizeTextMaxSize = l->fontSize();
  }
}

void HouseAdPanel::Update() {
  if (closed_) return;
  if (!done_) {
    remaining_ -= Time::unscaledDeltaTime();
    if (remaining_ <= 0) {
      remaining_ = 0;
      done_ = true;
      if (callbacks_.countdownDone) callbacks_.countdownDone();
    }
  }
  // The back key belongs to the ad while it is up, closable or not: the
  // screen under it must not take the same press.
  if (Input::GetKeyDown(KeyCode::Escape)) {
    Input::UseKeyDown(KeyCode::Escape);
    if (closable()) {
      Close();
      return;
    }
  }
  Refresh();
}

// Does nothing while the ad may not be closed or once it has been. The closed callback is moved
// out before the others are dropped, and runs last, when Current no longer returns this panel;
// code it calls can therefore open another ad.
void HouseAdPanel::Close() {
  if (closed_ || !closable()) return;
  closed_ = true;
  if (current_.get() == this) current_ = nullptr;
  auto closed = std::move(callbacks_.closed);
  callbacks_ = {};
  Destroy(gameObject());
  if (closed) closed();
}

// Each press on the artwork reports a click; the ad stays open and the countdown goes on.
void HouseAdPanel::Click() {
  if (!closed_ && callbacks_.clicked) callbacks_.clicked();
}

void HouseAdPanel::OnDestroy() {
  // Cleared only if it still points here, so a panel destroyed late does not wipe out the record
  // of a newer one.
  if (current_.get() == this) current_ = nullptr;
}

// --- banner ----------------------------------------------------------------------

HouseAdBanner* HouseAdBanner::Open(Transform* parent, float height, const std::string& art,
                                   const std::string& line, float r, float g, float b) {
  if (!Scene::Active()) return nullptr;
  if (HouseAdBanner* old = current_.get()) Destroy(old->gameObject());
  RectTransform* strip =
      Node(parent, "HouseAdBanner", {0, 0}, {1, 0}, {0, height}, {0, height / 2});
  auto* banner = strip->gameObject()->AddComponent<HouseAdBanner>();
  AddImage(strip, "", {r, g, b, 1}, true);
  Transform* t = strip->transform();
  AddImage(Node(t, "Art", {0, 0.5f}, {0, 0.5f}, {height * 0.8f, height * 0.8f}, {height * 0.6f, 0}),
           art.empty() ? "emoji:🧠" : art, Color::White(), false);
  banner->line_ = line;
  banner->lineText_ =
      AddText(Node(t, "Line", {0, 0}, {1, 1}, {-height * 2.4f, -16}, {0, 0}), Words(line),
              static_cast<int>(height * 0.32f), {0.95f, 0.95f, 0.98f, 1});
  RectTransform* badge = Node(t, "Badge", {1, 0.5f}, {1, 0.5f}, {90, 50}, {-70, 0});
  AddImage(badge, "shape:roundrect", {0.98f, 0.75f, 0.18f, 1}, false);
  banner->badgeText_ =
      AddText(Node(badge->transform(), "Label", kCenter, kCenter, {84, 44}, {0, 0}),
              Words("Ad_Badge", "Ad"), 32, {0.15f, 0.12f, 0.05f, 1});
  FitBadge(banner->badgeText_.get(), 90, -25, false);
  // The strip stays up across screens, the language popup among them.
  Ref<HouseAdBanner> self(banner);
  banner->languageListener_ = Localization::AddOnLanguageChanged(
      [self] {
        if (!self) return;
        if (self->lineText_) self->lineText_->text(Words(self->line_));
        if (self->badgeText_) {
          self->badgeText_->text(Words("Ad_Badge", "Ad"));
          FitBadge(self->badgeText_.get(), 90, -25, false);
        }
      },
      banner);
  current_ = banner;
  return banner;
}

HouseAdBanner* HouseAdBanner::Current() { return current_.get(); }

void HouseAdBanner::OnDestroy() {
  if (current_.get() == this) current_ = nullptr;
  Localization::RemoveOnLanguageChanged(languageListener_);
  languageListener_ = 0;
}

}  // namespace hs
