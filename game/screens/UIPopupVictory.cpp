#include "game/screens/UIPopupVictory.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/audio/VibrateManager.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/level/EffectManager.h"
#include "game/level/Level.h"
#include "game/screens/ScreenAds.h"
#include "game/ui/UIAnimation.h"

namespace hs {

void UIPopupVictory::Start() {
  if (started_) return;
  started_ = true;
  if (btnNext) btnNext->onClick.AddListener([this] { Next(); });
  if (btnAddBraindAds)
    btnAddBraindAds->onClick.AddListener([this] {
      SoundManager::Play("Button");
      HandleShowAdsAddBrainPoint();
    });
  if (btnEndCard) btnEndCard->onClick.AddListener([this] { CloseEndCard(); });
  if (card) {
    cardHome_ = card->anchoredPosition();
    haveHome_ = true;
  }
  languageListener_ = Localization::AddOnLanguageChanged([this] { Refresh(); }, this);
}

void UIPopupVictory::PlaceCard(float offset) {
  // At the bottom it comes in from below the screen, at the top from above.
  if (!card || !haveHome_) return;
  if (!onTop_) {
    card->anchoredPosition(cardHome_ - Vec2(0, offset));
    return;
  }
  // The top place follows the screen's height (a resized window) with the
  // card held at the bottom.
  const RectTransform* parent = card->parentRect();
  placedHeight_ = parent ? parent->rect().height : 0;
  const float shift = topShift_ + (parent ? placedHeight_ - topShiftHeight_ : 0);
  card->anchoredPosition(cardHome_ + Vec2(0, shift + offset));
}

Rect UIPopupVictory::PunchlineRect(const Level& level) {
  Camera* camera = Camera::main();
  bool any = false;
  Vec2 lo, hi;
  auto add = [&](Vec2 a, Vec2 b) {
    if (!any) {
      lo = a;
      hi = b;
      any = true;
    }
    lo = {std::min({lo.x, a.x, b.x}), std::min({lo.y, a.y, b.y})};
    hi = {std::max({hi.x, a.x, b.x}), std::max({hi.y, a.y, b.y})};
  };
  auto addWorld = [&](const SpriteRenderer* r) {
    if (!camera || !r) return;
    Vec2 wmin, wmax;
    r->WorldBounds(wmin, wmax);
    Vec3 a = camera->WorldToScreenPoint({wmin.x, wmin.y, 0});
    Vec3 b = camera->WorldToScreenPoint({wmax.x, wmax.y, 0});
    add({a.x, a.y}, {b.x, b.y});
  };
  for (const auto& art : level.showArt)
    if (art && art->enabled() && art->gameObject()->activeInHierarchy()) addWorld(art.get());
  // The tick marks the answer (it shows for a second at the win).
  if (level.tick) addWorld(level.tick->GetComponent<SpriteRenderer>());
  return any ? Rect::MinMax(lo.x, lo.y, hi.x, hi.y) : Rect{};
}

bool UIPopupVictory::CardGoesOnTop(const Rect& bottom, const Rect& top, const Rect& punchline) {
  auto covered = [&punchline](const Rect& r) {
    Rect c = Rect::Intersect(r, punchline);
    return c.width * c.height;
  };
  return covered(top) < covered(bottom);  // a tie keeps the usual place
}

void UIPopupVictory::ChooseCardPlace(const Rect& punchline) {
  onTop_ = false;
  topShift_ = 0;
  RectTransform* parent = card ? card->parentRect() : nullptr;
  if (!parent || !haveHome_ || punchline.width <= 0 || punchline.height <= 0) return;
  PlaceCard(0);
  const Rect home = card->worldRect(), screen = parent->worldRect();
  const float units = parent->rect().height;
  if (units <= 0 || screen.height <= 0) return;
  // As far from the top edge as the usual place is from the bottom one.
  Rect top = home;
  top.y = screen.yMax() - (home.y - screen.y) - home.height;
  if (top.y <= home.y || !CardGoesOnTop(home, top, punchline)) return;
  onTop_ = true;
  topShift_ = (top.y - home.y) * units / screen.height;
  topShiftHeight_ = units;
}

void UIPopupVictory::Update() {
  if (slide_ < 0) {
    // At rest at the top: a resized screen moves the top edge.
    const RectTransform* parent = onTop_ && card ? card->parentRect() : nullptr;
    if (parent && parent->rect().height != placedHeight_) PlaceCard(0);
    return;
  }
  slide_ += Time::unscaledDeltaTime();
  // Far enough down that a card anywhere on the screen starts out of sight.
  const RectTransform* screen = card && card->transform()->parent()
                                    ? card->transform()->parent()->GetComponent<RectTransform>()
                                    : nullptr;
  const float below = screen ? screen->rect().height : 2400.0f;
  const float u = std::clamp((slide_ - cardDelay) / std::max(cardSlideTime, 0.01f), 0.0f, 1.0f);
  PlaceCard(below * (1 - Evaluate(Ease::OutBack, u)));
  if (u >= 1) {
    PlaceCard(0);
    slide_ = -1;
  }
}

void UIPopupVictory::OnDestroy() {
  Localization::RemoveOnLanguageChanged(languageListener_);
  languageListener_ = 0;
}

void UIPopupVictory::Show(Level* level) {
  Present(level ? level->index : -1, level ? PunchlineRect(*level) : Rect{});
}

void UIPopupVictory::ShowForStage(int stageIndex) { Present(stageIndex, {}); }

void UIPopupVictory::Present(int stageIndex, const Rect& punchline) {
  // Shown before its first frame (the panel starts inactive): wire it now so a
  // language change while it is up still reaches it.
  Start();
  UICore::Show();
  DataManager* d = DataManager::InstanceIfAny();
  std::string name;
  wonLast_ = false;
  if (d && d->StagesAsset() && stageIndex >= 0)
    if (auto stage = d->StagesAsset()->StageStatus(stageIndex)) {
      name = stage->name;
      wonLast_ = !d->StagesAsset()->GetNext(stage->index);
    }
  if (endCard) endCard->SetActive(false);
  if (card) card->gameObject()->SetActive(true);
  ChooseCardPlace(punchline);
  // The card waits out of sight while the punchline plays.
  if (card && haveHome_) {
    PlaceCard(100000.0f);
    slide_ = 0;
  }
  stringLanguage = "Win_" + name;
  Refresh();
  VibrateManager::Haptic();
  EffectManager::SpawnEfxWin();
  SoundManager::PlayBattle("Clap");
  if (d) {
    brainPointAds = d->GameConfig().brainPointAds;
    brainPointHint = d->GameConfig().brainPointHint;
    userData = d->UserData();
  }
  if (txtAdReward) txtAdReward->text("+" + std::to_string(brainPointAds));
  // A new card offers the ad again.
  ++card_;
  adPaid_ = false;
  if (btnAddBraindAds)
    btnAddBraindAds->gameObject()->SetActive(!d || d->GameConfig().isUseBrainPoint);
}

void UIPopupVictory::Refresh() {
  if (txtVictory && !stringLanguage.empty())
    txtVictory->text(Localization::Localize(stringLanguage));
}

void UIPopupVictory::Hide() {
  UICore::Hide();
  SoundManager::StopBattle();
  // Our win effect is still art, not a burst that ends by itself: it leaves
  // with the popup instead of staying over the next level.
  if (EffectManager* fx = EffectManager::instance(); fx && fx->efxWin) fx->efxWin->SetActive(false);
}

void UIPopupVictory::Next() {
  // Only while up: a second press during the hide must not skip a level.
  UIAnimStatus s = state();
  if (s == UIAnimStatus::IsHide || s == UIAnimStatus::IsAnimationHide) return;
  if (endCard && endCard->activeSelf()) return;  // already at the end
  SoundManager::Play("Button");
  if (wonLast_ && endCard) {
    ShowEndCard();
    return;
  }
  EventDispatcher::Instance()->PostEvent(EventID::InitLevel);
  Hide();
}

void UIPopupVictory::OnBack() {
  if (endCard && endCard->activeSelf())
    CloseEndCard();
  else
    Next();
}

void UIPopupVictory::CloseEndCard() {
  UIAnimStatus s = state();
  if (s == UIAnimStatus::IsHide || s == UIAnimStatus::IsAnimationHide) return;
  SoundManager::Play("Button");
  Hide();
  // Every level is played: the level list, where any of them can be played
  // again, rather than a finished level with nothing left to do on it.
  EventDispatcher::Instance()->PostEvent(EventID::ShowListLevel);
}

void UIPopupVictory::ShowEndCard() {
  // No level after this one: replaying it would read as a bug.
  if (card) {
    slide_ = -1;
    PlaceCard(0);
    card->gameObject()->SetActive(false);
  }
  SoundManager::StopBattle();
  if (EffectManager* fx = EffectManager::instance(); fx && fx->efxWin) fx->efxWin->SetActive(false);
  endCard->SetActive(true);
}

void UIPopupVictory::HandleShowAdsAddBrainPoint() {
  if (adPaid_) return;  // one paid ad per card
  DataManager* d = DataManager::InstanceIfAny();
  auto stage = d ? d->CurrentStage() : nullptr;
  Ref<UIPopupVictory> self(this);
  const int card = card_;
  ScreenAds::RequestReward("add_brain_point", std::to_string(stage ? stage->level : 0),
                           [self, card] {
                             // A reward that lands after this card has gone
                             // still pays, but is not the next card's ad.
                             if (!self) return;
                             self->AddBrainPoint();
                             if (self->card_ != card) return;
                             self->adPaid_ = true;
                             if (self->btnAddBraindAds)
                               self->btnAddBraindAds->gameObject()->SetActive(false);
                           });
}

void UIPopupVictory::AddBrainPoint() {
  DataManager* d = DataManager::InstanceIfAny();
  hs::UserData* u = d ? d->UserData() : nullptr;
  if (!u) return;
  u->brainPoint(u->brainPoint() + brainPointAds);
  d->Save();
  EventDispatcher::Instance()->PostEvent(EventID::AddBrainPoint);
}

}  // namespace hs
