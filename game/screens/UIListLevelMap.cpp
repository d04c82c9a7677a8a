#include "game/screens/UIListLevelMap.h"

#include <algorithm>
#include <cstdlib>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/audio/SoundManager.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/ui/UIAnimation.h"

namespace hs {
namespace {
std::mt19937& Rng() { return Random::Engine(); }

StagesAsset* Catalog() {
  DataManager* dm = DataManager::InstanceIfAny();
  return dm ? dm->StagesAsset().get() : nullptr;
}
}  // namespace

// --- one level button ---

void UILevelMap::FillData(int i) {
  index = i;
  UpdateStatus();
}

void UILevelMap::UpdateStatus() {
  StagesAsset* catalog = Catalog();
  auto stage = catalog ? catalog->StageStatus(index) : nullptr;
  if (!stage) return;
  if (btn) btn->interactable(stage->isUnlocked);
  if (text) text->text(std::to_string(stage->level));
  if (!img) return;
  DataManager* dm = DataManager::InstanceIfAny();
  auto cur = dm ? dm->CurrentStage() : nullptr;
  // The current face marks the level to play next: once the last level is
  // won there is none, and it shows as done like the rest.
  if (!stage->isUnlocked)
    img->spriteSource(sprLock);
  else if (cur && cur->index == stage->index && !UIListLevelMap::Finished())
    img->spriteSource(current);
  else
    img->spriteSource(done);
}

void UILevelMap::GoToLevel() {
  // A second tap (or a second button) while the map is already leaving would
  // post HideListLevel twice, and the game core counts the popups it closes.
  UIListLevelMap* map = UIListLevelMap::instance();
  if (map && map->anim && !map->IsUp()) return;
  SoundManager::Play("Button");
  StagesAsset* catalog = Catalog();
  auto stage = catalog ? catalog->StageStatus(index) : nullptr;
  // A locked level stays locked however its button was reached.
  if (!stage || !stage->isUnlocked) return;
  catalog->StageSelect(index);
  EventDispatcher* bus = EventDispatcher::Instance();
  bus->PostEvent(EventID::HideListLevel);
  bus->PostEvent(EventID::InitLevel);
}

// --- the map ---

bool UIListLevelMap::Finished() {
  DataManager* dm = DataManager::InstanceIfAny();
  StagesAsset* catalog = dm ? dm->StagesAsset().get() : nullptr;
  auto cur = catalog ? catalog->Current() : nullptr;
  return cur && cur->winCount > 0 && !catalog->GetNext(cur->index);
}

void UIListLevelMap::Awake() {
  UICore::Awake();
  // The first map to wake holds the static instance; OnDestroy clears it only if it is this one.
  if (!instance_) instance_ = this;
  DataManager::AddOnDataLoaded([this] { DataManager_OnLoaded(); }, this);
}

void UIListLevelMap::OnDestroy() {
  if (instance_.get() == this) instance_ = nullptr;
  if (sr) sr->onValueChanged.RemoveListener(valueListener_);
}

void UIListLevelMap::Start() {
  if (btnDirection)
    btnDirection->onClick.AddListener([this] {
      SoundManager::Play("Button");
      BackToCurrentLevel();
    });
  if (btnSetting)
    btnSetting->onClick.AddListener([] {
      SoundManager::Play("Button");
      EventDispatcher::Instance()->PostEvent(EventID::ShowSetting);
    });
  if (btnDaily)
    btnDaily->onClick.AddListener([] {
      SoundManager::Play("Button");
      EventDispatcher::Instance()->PostEvent(EventID::OpenDaily);
    });
}

void UIListLevelMap::DataManager_OnLoaded() {
  // Built once per run, even when the data is loaded again.
  if (dataLoaded) return;
  dataLoaded = true;
  DataManager* dm = DataManager::InstanceIfAny();
  if (dm && !dm->GameConfig().isUseBrainPoint && btnDaily) btnDaily->gameObject()->SetActive(false);
  uILevels.clear();
  listPath.clear();
  if (!content || !mapTemplate) {
    Log::Error("[UIListLevelMap] no content or map piece template", this);
    return;
  }
  StagesAsset* catalog = Catalog();
  int n = catalog ? static_cast<int>(catalog->list.size()) : 0;
  // As many pieces as the catalog needs, never fewer than the scene asks for.
  int slots = 0;
  if (mapTemplate->transform()->childCount() > 0)
    for (Transform* c : mapTemplate->transform()->GetChild(0)->children())
      slots += c->gameObject()->GetComponent<UILevelMap>() != nullptr;
  int pieces = std::max(numberMap, slots > 0 ? (n + slots - 1) / slots : 0);
  Scene* scene = gameObject()->scene();
  for (int k = 0; k < pieces; ++k) {
    GameObject* piece = scene->Instantiate(mapTemplate.get(), content->transform());
    piece->SetActive(true);
    listPath.emplace_back(piece);
  }
  int i = 0;
  for (int j = 0; j < pieces; ++j) {
    Transform* p = listPath[pieces - 1 - j]->transform();
    if (p->childCount() < 2) continue;
    for (Transform* c : p->GetChild(0)->children()) {
      UILevelMap* button = c->gameObject()->GetComponent<UILevelMap>();
      if (button && i < n) {
        button->index = i;
        button->UpdateStatus();
        uILevels.emplace_back(button);
        ++i;
      } else {
        c->gameObject()->SetActive(false);
      }
    }
    if (j == pieces - 1) p->GetChild(p->childCount() - 1)->gameObject()->SetActive(true);
    Transform* decorations = p->GetChild(1);
    if (decorations->childCount() > 0) {
      int r = std::uniform_int_distribution<int>(0, decorations->childCount() - 1)(Rng());
      decorations->GetChild(r)->gameObject()->SetActive(true);
    }
  }
  if (i < n)
    Log::Warning("[UIListLevelMap] " + std::to_string(n - i) + " levels have no button on the map",
                 this);
  auto* layout = content->gameObject()->GetComponent<VerticalLayoutGroup>();
  if (layout) layout->padding.top = static_cast<int>(kTopMargin);
  auto* pieceRect = mapTemplate->GetComponent<RectTransform>();
  float pieceHeight = pieceRect ? pieceRect->rect().height : 0;
  float height = pieceHeight * static_cast<float>(pieces) +
                 (layout ? static_cast<float>(layout->padding.bottom + layout->padding.top) : 0);
  content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
  // The element placed before the pieces goes to the end of the column.
  if (content->transform()->childCount() > 0) content->transform()->GetChild(0)->SetAsLastSibling();
  if (sr)
    valueListener_ = sr->onValueChanged.AddListener([this](Vec2 v) {
      ShowPiecesInView();
      CheckDirection(v);
    });
  if (gameObject()->activeInHierarchy()) {
    RectTransform::ForceUpdateLayout();
    ShowPiecesInView();
  } else {
    // Hidden: its rectangles are not laid out yet, but the first showing goes
    // to the current level, so only the pieces around it need to be awake.
    auto cur = dm ? dm->CurrentStage() : nullptr;
    WakePiecesAround(cur ? cur->index : 0, true);
  }
  CheckDirection({});
  if (gameObject()->activeInHierarchy()) OnEnable();
}

void UIListLevelMap::OnEnable() {
  if (!dataLoaded) return;
  for (auto& b : uILevels)
    if (b) b->UpdateStatus();
  DataManager* dm = DataManager::InstanceIfAny();
  auto cur = dm ? dm->CurrentStage() : nullptr;
  if (cur && direction && cur->index >= 0 && cur->index < static_cast<int>(uILevels.size()) &&
      uILevels[cur->index]) {
    direction->SetParent(uILevels[cur->index]->transform(), false);
    direction->localPosition({0, kMarkerHeight, 0});
    WakePiecesAround(cur->index, false);
  }
  Ref<UIListLevelMap> self(this);
  tween::DelayedCall(
      0.1f,
      [self] {
        if (self) self->BackToCurrentLevel();
      },
      true);
}

void UIListLevelMap::BackToCurrentLevel() {
  DataManager* dm = DataManager::InstanceIfAny();
  auto cur = dm ? dm->CurrentStage() : nullptr;
  if (!sr || !cur || cur->index < 0 || cur->index >= static_cast<int>(uILevels.size())) return;
  UILevelMap* button = uILevels[cur->index].get();
  if (!button) return;
  // Its piece may rest inactive far from the view: it is laid out before the snap.
  if (Transform* row = button->transform()->parent()) row->gameObject()->SetActive(true);
  SnapTo(sr.get(), button->gameObject()->GetComponent<RectTransform>(), SnapOffset());
  ShowPiecesInView();
  CheckDirection({});
}

// Integer division: a height of 1921 gives 960.
Vec2 UIListLevelMap::SnapOffset() { return {0, static_cast<float>(Screen::height() / 2)}; }

void UIListLevelMap::SnapTo(ScrollRect* scroller, RectTransform* child, Vec2 offset) {
  if (!scroller || !child || !scroller->content) return;
  // The positions read below must come from a finished layout, or the child would land off target.
  RectTransform::ForceUpdateLayout();
  Transform* view = scroller->transform();
  RectTransform* contentRect = scroller->content.get();
  // The offset is in screen pixels; the scroller's own units differ by the canvas scale.
  Vec3 scale = view->lossyScale();
  Vec2 local{scale.x != 0 ? offset.x / scale.x : offset.x,
             scale.y != 0 ? offset.y / scale.y : offset.y};
  Vec3 t3 = view->InverseTransformPoint(child->transform()->position());
  // Moving the content by (p - c) moves the child by the same amount, so the
  // child ends at `offset` from the scroller's pivot.
  Vec2 c = contentRect->anchoredPosition();
  // With c.y = -500, the child at 300 and a local offset of 480, p.y is -320: the content moves up
  // 180 and the child ends at 480.
  Vec2 p{c.x - t3.x + local.x, c.y - t3.y + local.y};
  // An axis the scroller does not scroll keeps its old position.
  contentRect->anchoredPosition({scroller->horizontal ? p.x : c.x, scroller->vertical ? p.y : c.y});
  // Leftover scroll speed would carry the content away from the spot just set.
  scroller->StopMovement();
}

void UIListLevelMap::Close() {
  if (anim && !IsUp()) return;
  SoundManager::Play("Button");
  EventDispatcher::Instance()->PostEvent(EventID::HideListLevel);
}

// A catalog of a thousand levels makes a column of some eighty pieces, of
// which two or three show at a time. The buttons and decorations of a piece
// well outside the view are made inactive, so that laying out and drawing a
// frame costs the same at any length. The pieces themselves stay, and so does
// the column's height; positions inside a piece do not move while it rests.
void UIListLevelMap::ShowPiecesInView() {
  // Rectangles of a hidden map are not laid out: it is sorted when it shows.
  if (!sr || !gameObject()->activeInHierarchy()) return;
  auto* viewRect = sr->GetComponent<RectTransform>();
  if (!viewRect) return;
  Rect view = viewRect->worldRect();
  float margin = view.height * 0.5f;
  for (auto& piece : listPath) {
    if (!piece) continue;
    auto* r = piece->GetComponent<RectTransform>();
    Transform* t = piece->transform();
    if (!r || t->childCount() < 2) continue;
    Rect pr = r->worldRect();
    bool near = pr.yMax() >= view.yMin() - margin && pr.yMin() <= view.yMax() + margin;
    for (int k = 0; k < 2; ++k) {
      GameObject* part = t->GetChild(k)->gameObject();
      if (part->activeSelf() != near) part->SetActive(near);
    }
  }
}

void UIListLevelMap::WakePiecesAround(int index, bool restOthers) {
  if (index < 0 || index >= static_cast<int>(uILevels.size()) || !uILevels[index]) return;
  Transform* row = uILevels[index]->transform()->parent();
  Transform* piece = row ? row->parent() : nullptr;
  int at = -1;
  for (size_t k = 0; k < listPath.size(); ++k)
    if (listPath[k] && listPath[k]->transform() == piece) at = static_cast<int>(k);
  if (at < 0) return;
  for (size_t k = 0; k < listPath.size(); ++k) {
    Transform* t = listPath[k] ? listPath[k]->transform() : nullptr;
    if (!t || t->childCount() < 2) continue;
    bool near = std::abs(static_cast<int>(k) - at) <= 1;
    if (!near && !restOthers) continue;
    for (int c = 0; c < 2; ++c) t->GetChild(c)->gameObject()->SetActive(near);
  }
}

void UIListLevelMap::CheckDirection(Vec2) {
  if (!btnDirection || !direction || !top || !bot) return;
  float y = direction->position().y;
  // Compared in world space, with the edges counting as inside: for a band from 100 to 1800, a
  // marker at 1800 hides the button and one at 1801 shows it.
  bool out = y < bot->position().y || y > top->position().y;
  btnDirection->gameObject()->SetActive(out);
}

}  // namespace hs
