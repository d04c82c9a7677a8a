/*
 * Fills recycled grid cells from the stage catalog and turns a tap on an unlocked cell into a
 * level start. Show hands createButton to the animation as a callback; it sets the grid up once,
 * redraws the cells queued in needUpdateLevel and scrolls to the current stage. The grid then asks
 * OnGetItemByRowColumn for cells, which passes the item index to FillData. That index is also the
 * stage index, and the cell keeps it for GoToLevel to look up again.
 */
#include "game/screens/UIListLevel.h"

#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/GridViewItem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/data/ThumbnailManager.h"
#include "game/ui/UIAnimation.h"

namespace hs {

// Cells are reused for other stages as the grid scrolls, so each of the three branches sets both
// texts, the highlight and the image; one left out would keep the look of the cell's previous
// stage.
void UILevel::FillData(int i) {
  index = i;
  DataManager* dm = DataManager::InstanceIfAny();
  StagesAsset* catalog = dm ? dm->StagesAsset().get() : nullptr;
  auto stage = catalog ? catalog->StageStatus(index) : nullptr;
  if (!stage) return;
  auto max = catalog->MaxStageUnlock();
  if (iconLock) iconLock->SetActive(!stage->isUnlocked);
  if (btn) btn->interactable(stage->isUnlocked);
  std::string number = std::to_string(stage->level);
  // If stages 0 to 4 are unlocked and 4 is the highest, cell 4 takes this branch, cells 0 to 3 the
  // next one and cell 5 the lock.
  if (stage->isUnlocked && max && max->index == stage->index) {
    if (text) text->text(number);
    if (smallText) smallText->text("");
    if (selected) selected->SetActive(true);
    if (img) img->spriteSource(current);
  } else if (stage->isUnlocked) {
    if (text) text->text("");
    if (smallText) smallText->text(number);
    if (selected) selected->SetActive(false);
    auto thumbs = dm->ThumbnailAsset();
    auto sprite = thumbs ? thumbs->getSpriteByLevel(stage->name) : nullptr;
    if (img) {
      // An unlocked stage without a thumbnail falls back to the done picture.
      if (sprite)
        img->sprite(sprite);
      else
        img->spriteSource(done);
    }
  } else {
    if (text) text->text(number);
    if (smallText) smallText->text("");
    if (selected) selected->SetActive(false);
    if (img) img->spriteSource(sprLock);
  }
}

void UILevel::GoToLevel() {
  DataManager* dm = DataManager::InstanceIfAny();
  StagesAsset* catalog = dm ? dm->StagesAsset().get() : nullptr;
  auto stage = catalog ? catalog->StageStatus(index) : nullptr;
  if (!stage || !stage->isUnlocked) return;
  // The stage is selected before the events go out, so the level starts from the new selection.
  catalog->StageSelect(index);
  EventDispatcher* bus = EventDispatcher::Instance();
  bus->PostEvent(EventID::HideListLevel);
  bus->PostEvent(EventID::InitLevel);
}

void UIListLevel::Start() {
  uILevels.clear();
  // The grid opens over the map: back returns to the map, which stays up (and
  // counted) under it.
  if (btnBack) btnBack->onClick.AddListener([this] { OnBack(); });
  if (btnSetting)
    btnSetting->onClick.AddListener(
        [] { EventDispatcher::Instance()->PostEvent(EventID::ShowSetting); });
}

void UIListLevel::Show(std::function<void()> onDone) {
  MarkShown();
  if (!anim) anim = GetComponent<UIAnimation>();
  // The callback holds a Ref rather than a bare this, because the list may be destroyed before the
  // animation calls it.
  Ref<UIListLevel> self(this);
  if (anim)
    anim->Show(
        [self] {
          if (self) self->createButton();
        },
        std::move(onDone), true);
}

void UIListLevel::createButton() {
  DataManager* dm = DataManager::InstanceIfAny();
  // Leaving here keeps loopgridInit false and the redraw queue intact, so a later showing can
  // still do both.
  if (!mLoopGridView || !dm || !dm->StagesAsset()) return;
  if (!loopgridInit) {
    mLoopGridView->InitGridView(static_cast<int>(dm->StagesAsset()->list.size()),
                                [this](GridView& g, int item, int row, int column) {
                                  return OnGetItemByRowColumn(g, item, row, column);
                                });
    loopgridInit = true;
  }
  // The queue is emptied once its cells are redrawn; otherwise each showing would redraw them
  // again.
  for (int32_t index : dm->needUpdateLevel) mLoopGridView->RefreshItemByIndex(index);
  dm->needUpdateLevel.clear();
  auto cur = dm->CurrentStage();
  if (cur) mLoopGridView->MovePanelToItemByIndex(cur->index, 0, 0);
}

GridViewItem* UIListLevel::OnGetItemByRowColumn(GridView& gridView, int itemIndex, int, int) {
  GridViewItem* item = gridView.NewItem("UILevel");
  if (!item) return nullptr;
  if (!item->isInitHandlerCalled) item->isInitHandlerCalled = true;
  if (UILevel* cell = item->gameObject()->GetComponent<UILevel>()) cell->FillData(itemIndex);
  return item;
}

}  // namespace hs
