/*
 * Runs the message banner from one countdown shared by the whole class. A static call finds the
 * live toast and ends in the long Show, which picks icon and sound, then either cross-fades the
 * text of a banner already up or slides it in, and starts AutoHide. That routine counts
 * elapsedTime down and slides the banner out; Hide just zeroes the count and leaves the rest to
 * it. Status tells Show which path to take and is moved on by the tween callbacks, so a slide that
 * is overtaken has to be killed before its end callback runs.
 */
#include "game/ui/UIToast.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/ui/UISound.h"

namespace hs {

float UIToast::elapsedTime = 0;
ToastType UIToast::toastType = ToastType::Notification;
UIAnimStatus UIToast::Status = UIAnimStatus::IsHide;

namespace {
// A static inside a function is built on first use, so it does not depend on the order in which
// globals of other files are set up.
Ref<UIToast>& Instance() {
  static Ref<UIToast> r;
  return r;
}

UIToast* Need() {
  UIToast* t = Instance().get();
  if (!t) Log::Warning("[UIToast]  instance NULL");
  return t;
}

// A text of nothing but blanks finds no first character and gives an empty string. For "  Hi \n" a
// is 2 and b is 3, so two characters are kept.
std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

}  // namespace

UIToast* UIToast::instance() { return Instance().get(); }

// The statics outlive a toast, so a new one resets them. An IsShow left by an earlier banner would
// send the first Show down the cross-fade path, which does not switch the banner on.
void UIToast::Awake() {
  Instance() = this;
  Status = UIAnimStatus::IsHide;
  elapsedTime = 0;
}

void UIToast::Start() {
  if (closeButton) closeButton->onClick.AddListener([] { Hide(true); });
  if (deActive) deActive->SetActive(false);
  if (contentTransform) contentTransform->gameObject()->SetActive(false);
  if (mainTransform) mainTransform->anchoredPosition({0, 0});
}

// --- static front ---------------------------------------------------------------

void UIToast::ShowNotice(const std::string& mes) {
  if (UIToast* t = Need()) t->Show(mes, ToastType::Notification, 3, nullptr, "");
}
void UIToast::ShowError(const std::string& mes) {
  if (UIToast* t = Need()) t->Show(mes, ToastType::Error, 5, nullptr, "");
}
void UIToast::ShowUnlock(const std::string& mes, std::shared_ptr<Sprite> sprite) {
  if (UIToast* t = Need()) t->Show(mes, ToastType::Unlock, 5, std::move(sprite), "");
}
void UIToast::ShowLoading(const std::string& mes, float timeAutoHide,
                          std::shared_ptr<Sprite> icon) {
  if (UIToast* t = Need()) t->Show(mes, ToastType::Loading, timeAutoHide, std::move(icon), "");
}
void UIToast::Show(const std::string& mes, std::shared_ptr<Sprite> icon, ToastType type,
                   float timeAutoHide) {
  if (UIToast* t = Need()) t->Show(mes, type, timeAutoHide, std::move(icon), "");
}
void UIToast::Hide(bool) {
  if (!Need()) return;
  elapsedTime = 0;
}

Sprite* UIToast::IconNotification() {
  return instance() ? instance()->iconNotification.get() : nullptr;
}
Sprite* UIToast::IconError() { return instance() ? instance()->iconError.get() : nullptr; }
Sprite* UIToast::IconUnlock() { return instance() ? instance()->iconUnlock.get() : nullptr; }
Sprite* UIToast::IconTip() { return instance() ? instance()->iconTip.get() : nullptr; }

// --- showing ----------------------------------------------------------------------

std::string UIToast::SplitLines(const std::string& mes, int maxLength) {
  // The limit counts characters, not bytes, so accented text is not split early. A negative limit
  // acts as 0.
  if (mes.empty() || Utf8Length(mes) <= static_cast<size_t>(maxLength < 0 ? 0 : maxLength))
    return mes;
  // Only the first separator found is used, so the order matters: "... " has to come before ". ",
  // which it contains. "Wait... Go. Now" breaks after "Wait..." and keeps "Go. Now" on one line.
  static const char* const kSeparators[] = {"...! ", "... ", ". ", "!? ", "! "};
  for (const char* sep : kSeparators) {
    std::string s(sep);
    if (mes.find(s) == std::string::npos) continue;
    // The separator's closing space becomes the line break, so ". " turns into ".\n" and the next
    // line has no leading blank.
    std::string broken = s.substr(0, s.size() - 1) + "\n";
    std::string out;
    size_t from = 0;
    for (size_t at; (at = mes.find(s, from)) != std::string::npos; from = at + s.size())
      out += mes.substr(from, at - from) + broken;
    out += mes.substr(from);
    return out;
  }
  return mes;
}

void UIToast::ShowText(bool visible, bool nonEmpty) {
  if (message) message->enabled(visible);
  if (horizontalLayoutGroup) horizontalLayoutGroup->enabled(visible && nonEmpty);
}

// Two AutoHide routines would both take time off the shared elapsedTime, and a 3 second toast
// would be gone in 1.5, so the old one stops before a new one starts.
void UIToast::StopToastRoutines() {
  StopRoutine(autoHide_);
  StopRoutine(optimize_);
  autoHide_ = {};
  optimize_ = {};
}

void UIToast::Show(const std::string& mes) { Show(mes, ToastType::Notification, 3, nullptr, ""); }

void UIToast::Show(const std::string& mesIn, ToastType type, float timeAutoHide,
                   std::shared_ptr<Sprite> icon, std::string soundEffect) {
  toastType = type;
  std::string mes = SplitLines(mesIn, maxLengthToSplit);
  elapsedTime = timeAutoHide;

  if (iconImage) {
    if (!icon) {
      std::shared_ptr<Sprite> kindIcon;
      const std::string* kindSound = nullptr;
      switch (type) {
        case ToastType::Loading:
          kindIcon = iconLoading;
          break;
        case ToastType::Notification:
          kindIcon = iconNotification;
          kindSound = &soundNotification;
          break;
        case ToastType::Error:
          kindIcon = iconError;
          kindSound = &soundError;
          break;
        case ToastType::Unlock:
          kindIcon = iconUnlock;
          kindSound = &soundUnlock;
          break;
      }
      if (kindIcon) iconImage->sprite(kindIcon);
      // Without an icon from the caller, the kind's own sound replaces the one passed in. Loading
      // has no sound of its own and keeps the caller's.
      if (kindSound && !kindSound->empty()) soundEffect = *kindSound;
    } else {
      iconImage->sprite(icon);
    }
  }
  if (!soundEffect.empty()) UISound::Play(soundEffect);

  std::string trimmed = Trim(mes);
  // The text on the banner was stored trimmed, so the trimmed form is what has to be compared.
  // Returning here still renews the time: elapsedTime is already set above, and the running
  // AutoHide counts on from it.
  if (Status == UIAnimStatus::IsShow && message && message->text() == trimmed) {
    Log::Warning("Sample mes... return", this);
    return;
  }

  StopToastRoutines();
  bool nonEmpty = !trimmed.empty();
  Ref<UIToast> self(this);
  if (Status == UIAnimStatus::IsAnimationShow || Status == UIAnimStatus::IsShow) {
    // Already up: swap the text with a cross-fade, the banner stays.
    if (contents) {
      tween::Kill(contents.get(), true);
      Ref<CanvasGroup> group = contents;
      // The new text goes in while the group is fully transparent, 0.15 s out and 0.15 s back in.
      // The callbacks hold Refs because the toast or the group may be destroyed before a tween
      // ends.
      tween::Fade(contents.get(), 0, 0.15f).OnComplete([self, group, trimmed, nonEmpty] {
        if (!self || !group) return;
        if (self->message) self->message->text(trimmed);
        self->ShowText(false, nonEmpty);
        tween::Fade(group.get(), nonEmpty ? 1.f : 0.f, 0.15f)
            .OnStart([self, nonEmpty] {
              if (self) self->ShowText(true, nonEmpty);
            })
            .OnComplete([self, nonEmpty] {
              if (self) self->ShowText(true, nonEmpty);
            });
      });
    } else if (message) {
      message->text(trimmed);
    }
  } else if (contentTransform) {
    // Hidden, or on its way out: a slide-out still running is dropped (its
    // end would switch the banner off) and the banner comes back from where it is.
    const bool leaving = Status == UIAnimStatus::IsAnimationHide;
    Status = UIAnimStatus::IsAnimationShow;
    RectTransform* banner = contentTransform.get();
    tween::Kill(banner);
    banner->gameObject()->SetActive(true);
    if (message) message->text(trimmed);
    ShowText(false, nonEmpty);
    if (contentStartPos && !leaving) banner->anchoredPosition(contentStartPos->anchoredPosition());
    auto appear = [self, nonEmpty] {
      if (!self) return;
      if (self->contents) self->contents->alpha(nonEmpty ? 1.f : 0.f);
      self->ShowText(true, nonEmpty);
    };
    // The text stays off through the 0.05 s delay and comes on as the slide starts; the banner is
    // in place 0.175 s after the call.
    tween::AnchorPos(banner, {0, 0}, 0.125f)
        .SetDelay(0.05f)
        .OnStart(appear)
        .OnComplete([self, appear] {
          if (!self) return;
          appear();
          if (self->isActiveAndEnabled())
            self->optimize_ = self->StartRoutine(OptimizeLayout(self));
          Status = UIAnimStatus::IsShow;
        });
  }
  // Both paths start a fresh countdown. A time of 0 or less skips the wait loop, so the banner
  // turns back at once.
  if (isActiveAndEnabled()) autoHide_ = StartRoutine(AutoHide(self, true));
  if (deActive) deActive->SetActive(type == ToastType::Loading);
}

void UIToast::Close() {
  if (toastType != ToastType::Loading) Hide(true);
}

// The toast can be destroyed during a wait, hence the check after each resume, before a member is
// touched. `active` is inverted for the blocker: true switches it off.
Routine UIToast::AutoHide(Ref<UIToast> self, bool active) {
  while (elapsedTime > 0) {
    elapsedTime -= Time::deltaTime();
    co_await NextFrame();
    if (!self) co_return;
  }
  if (self->deActive) self->deActive->SetActive(!active);
  RectTransform* banner = self->contentTransform.get();
  if (!banner) co_return;
  // Without a start position the target is (0, 0), where the banner rests, so it stays put for
  // 0.125 s and is then switched off.
  Vec2 to = self->contentStartPos ? self->contentStartPos->anchoredPosition() : Vec2{};
  Ref<RectTransform> b(banner);
  // A slide-in still running (hidden right after it was shown) must not end
  // later and call the banner shown while it is gone.
  tween::Kill(banner);
  if (self->optimize_.IsRunning()) self->StopRoutine(self->optimize_);
  Status = UIAnimStatus::IsAnimationHide;
  tween::AnchorPos(banner, to, 0.125f).OnComplete([b] {
    Status = UIAnimStatus::IsHide;
    if (b) b->gameObject()->SetActive(false);
  });
}

Routine UIToast::OptimizeLayout(Ref<UIToast> self) {
  if (!self) co_return;
  // A copy, because the loop waits between items and must not walk a member of a toast that may be
  // gone by then.
  auto grids = self->grids;
  for (auto& g : grids) {
    if (!g) continue;
    g->enabled(false);
    co_await EndOfFrame();
    if (!self) co_return;
    if (!g) continue;
    g->enabled(true);
    g->SetLayoutVertical();
  }
  co_await EndOfFrame();
}

}  // namespace hs
