// The level map of the game scene: how the pieces take the levels, the faces,
// the marker over the current level, the back button against the band, the
// snap, and a level reopened from the map.
#include "game/screens/UIListLevelMap.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/level/GameCoreManager.h"
#include "game/screens/UIListLevel.h"
#include "game/screens/UIPopupVictory.h"
#include "game/screens/UISetting.h"
#include "tests/game/screens/ScreenFixture.h"
#include "tests/support/PointerInput.h"

namespace hs {
namespace {

class UIListLevelMapTest : public test::ScreenFixture {
 protected:
  UIListLevelMap* OpenMap() {
    auto* map = scene().FindObjectOfType<UIListLevelMap>(true);
    EXPECT_TRUE(map && map->dataLoaded);
    EventDispatcher::Instance()->PostEvent(EventID::ShowListLevel);
    Step(0.5f);
    return map;
  }
  // A tap in the middle of the UI object at `path` (from the scene's root).
  void TapUi(const std::string& path) {
    Transform* t = nullptr;
    for (Transform* root : scene().roots())
      if (!t) t = root->Find(path);
    ASSERT_TRUE(t) << path;
    ASSERT_TRUE(t->gameObject()->activeInHierarchy()) << path;
    Vec2 c = t->GetComponent<RectTransform>()->worldRect().center();
    test::PointerInput pointer(*this);
    pointer.PressPixel(c);
    pointer.ReleasePixel(c);
    Step(0.5f);
  }
  static int Slots(UIListLevelMap* map) {
    int n = 0;
    for (Transform* c : map->mapTemplate->transform()->GetChild(0)->children())
      if (c->gameObject()->GetComponent<UILevelMap>()) ++n;
    return n;
  }
};

TEST_F(UIListLevelMapTest, PiecesTakeTheLevelsFromTheBottomUpWithOneDecorationEach) {
  Boot();
  auto* map = scene().FindObjectOfType<UIListLevelMap>(true);
  ASSERT_TRUE(map && map->dataLoaded);
  int stages = static_cast<int>(DataManager::InstanceIfAny()->StagesAsset()->list.size());
  int slots = Slots(map);
  // At least numberMap pieces, more when the levels need them.
  const int pieces = std::max(map->numberMap, (stages + slots - 1) / slots);
  ASSERT_EQ(static_cast<int>(map->listPath.size()), pieces);
  ASSERT_EQ(static_cast<int>(map->uILevels.size()), std::min(stages, slots * pieces));
  for (int j = 0; j < pieces; ++j) {
    Transform* piece = map->listPath[pieces - 1 - j]->transform();  // bottom first
    int shown = 0;
    for (Transform* c : piece->GetChild(0)->children()) {
      auto* b = c->gameObject()->GetComponent<UILevelMap>();
      if (!b || !c->gameObject()->activeSelf()) continue;
      EXPECT_GE(b->index, j * slots);
      EXPECT_LT(b->index, (j + 1) * slots);
      ++shown;
    }
    EXPECT_EQ(shown, std::max(0, std::min(slots, stages - j * slots))) << "piece " << j;
    int decorations = 0;
    for (Transform* d : piece->GetChild(1)->children())
      decorations += d->gameObject()->activeSelf();
    EXPECT_EQ(decorations, 1) << "piece " << j;
    EXPECT_EQ(piece->GetChild(piece->childCount() - 1)->gameObject()->activeSelf(), j == pieces - 1)
        << "the cap only on the top piece";
  }
  for (size_t k = 0; k < map->uILevels.size(); ++k) EXPECT_EQ(map->uILevels[k]->index, (int)k);
  // The pieces start 1450 above the content's top edge.
  auto* layout = map->content->GetComponent<VerticalLayoutGroup>();
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->padding.top, -1450);
}

TEST_F(UIListLevelMapTest, MarkerFacesBackButtonAndSnap) {
  Boot();
  DataManager* data = DataManager::InstanceIfAny();
  auto& list = data->StagesAsset()->list;
  for (int i = 0; i < 5; ++i) list[i]->isUnlocked = true;
  data->CurrentStage(list[4]);
  UIListLevelMap* map = OpenMap();
  ASSERT_TRUE(map->gameObject()->activeInHierarchy());
  UILevelMap* current = map->uILevels[4].get();
  EXPECT_EQ(map->direction->parent(), current->transform());
  EXPECT_EQ(map->direction->localPosition().y, UIListLevelMap::kMarkerHeight);
  EXPECT_EQ(current->img->spriteSource(), current->current);
  EXPECT_EQ(map->uILevels[3]->img->spriteSource(), map->uILevels[3]->done);
  EXPECT_EQ(map->uILevels[5]->img->spriteSource(), map->uILevels[5]->sprLock);
  EXPECT_TRUE(current->btn->interactable());
  EXPECT_FALSE(map->uILevels[5]->btn->interactable());
  EXPECT_EQ(current->text->text(), "5");

  // Scroll offsets: the back button shows exactly while the marker is out of the band.
  RectTransform* content = map->content.get();
  Vec2 snapped = content->anchoredPosition();
  for (float dy : {0.f, -600.f, -3000.f, 1500.f, 4000.f}) {
    content->anchoredPosition({snapped.x, snapped.y + dy});
    map->sr->StopMovement();
    map->CheckDirection({});
    float y = map->direction->position().y;
    bool out = y < map->bot->position().y || y > map->top->position().y;
    EXPECT_EQ(map->btnDirection->gameObject()->activeSelf(), out) << "offset " << dy;
    if (dy == 0) {
      EXPECT_FALSE(out) << "the snapped map shows the marker";
    }
    if (dy == -3000 || dy == 4000) {
      EXPECT_TRUE(out) << "offset " << dy;
    }
  }
  // Back to the current level: its button ends half a screen above the scroller's pivot.
  map->BackToCurrentLevel();
  Transform* view = map->sr->transform();
  float scale = view->lossyScale().y;
  Vec3 t = view->InverseTransformPoint(current->transform()->position());
  EXPECT_NEAR(t.y, UIListLevelMap::SnapOffset().y / scale, 0.5f);
  EXPECT_FALSE(map->btnDirection->gameObject()->activeSelf());

  // Tapping an unlocked level reopens it; a locked one does nothing.
  Watch({{EventID::HideListLevel, "Hide"}, {EventID::InitLevel, "Init"}});
  map->uILevels[5]->GoToLevel();
  EXPECT_TRUE(posted.empty());
  map->uILevels[1]->GoToLevel();
  EXPECT_EQ(posted, (std::vector<std::string>{"Hide", "Init"}));
  EXPECT_EQ(data->CurrentStage()->index, 1);
}

// A catalog far longer than the scene's pieces: as many pieces as it needs,
// every level a button in order, the marker on the current one however far
// up, and the pieces far from the view resting.
TEST_F(UIListLevelMapTest, AThousandStagesEachHaveAButtonAndTheMarkerFollows) {
  constexpr int kStages = 1000;
  Boot([](DataManager& d) {
    auto shipped = DataManager::LoadCatalog();
    ASSERT_TRUE(shipped);
    StagesAsset::List list;
    for (int i = 0; i < kStages; ++i) {
      auto s = std::make_shared<StageData>(*shipped->list[i % shipped->list.size()]);
      s->index = i;
      s->level = i + 1;
      s->isUnlocked = i < 900;
      list.push_back(s);
    }
    auto catalog = std::make_shared<StagesAsset>(std::move(list));
    catalog->Current(catalog->list[899]);
    d.StagesAsset(catalog);
  });
  auto* map = scene().FindObjectOfType<UIListLevelMap>(true);
  ASSERT_TRUE(map && map->dataLoaded);
  int slots = Slots(map);
  ASSERT_GT(slots, 0);
  int pieces = (kStages + slots - 1) / slots;
  ASSERT_EQ(static_cast<int>(map->listPath.size()), pieces);
  ASSERT_EQ(static_cast<int>(map->uILevels.size()), kStages);
  for (int k = 0; k < kStages; ++k) {
    ASSERT_EQ(map->uILevels[k]->index, k);
    EXPECT_EQ(map->uILevels[k]->text->text(), std::to_string(k + 1));
  }
  // The bottom piece holds the first levels; the top one the last, with the cap.
  Transform* top = map->listPath.front()->transform();
  EXPECT_TRUE(top->GetChild(top->childCount() - 1)->gameObject()->activeSelf());
  EXPECT_EQ(map->uILevels[0]->transform()->parent()->parent(), map->listPath.back()->transform());

  // Before its first showing only a few pieces are awake (those of the view
  // it was built in, and those around the current level), so that the first
  // frames of the first showing are light too.
  auto awake = [&] {
    int n = 0;
    for (auto& piece : map->listPath)
      n += piece->transform()->GetChild(0)->gameObject()->activeSelf();
    return n;
  };
  EXPECT_LE(awake(), 6);

  UIListLevelMap* shown = OpenMap();
  UILevelMap* current = map->uILevels[899].get();
  EXPECT_EQ(shown->direction->parent(), current->transform()) << "the marker on level 900";
  EXPECT_TRUE(current->gameObject()->activeInHierarchy());
  EXPECT_EQ(current->img->spriteSource(), current->current);
  Transform* view = map->sr->transform();
  Vec3 t = view->InverseTransformPoint(current->transform()->position());
  EXPECT_NEAR(t.y, UIListLevelMap::SnapOffset().y / view->lossyScale().y, 0.5f)
      << "snapped to level 900";
  EXPECT_FALSE(map->btnDirection->gameObject()->activeSelf());
  // Far pieces rest; the one of level 1 among them.
  auto resting = [&](int level) {
    return !map->uILevels[level - 1]->transform()->parent()->gameObject()->activeSelf();
  };
  EXPECT_TRUE(resting(1));
  EXPECT_FALSE(resting(900));
  EXPECT_LE(awake(), 6);
  // Dragged down to the start: the pieces there wake and the back button shows.
  float viewHeight = map->sr->GetComponent<RectTransform>()->rect().height;
  map->content->anchoredPosition({0, map->content->rect().height - viewHeight});
  map->sr->StopMovement();
  Step(0.1f);
  EXPECT_FALSE(resting(1));
  EXPECT_TRUE(resting(900));
  EXPECT_TRUE(map->btnDirection->gameObject()->activeSelf());
  // Back to the current level from there.
  map->btnDirection->Press();
  Step(0.1f);
  EXPECT_FALSE(resting(900));
  t = view->InverseTransformPoint(current->transform()->position());
  EXPECT_NEAR(t.y, UIListLevelMap::SnapOffset().y / view->lossyScale().y, 0.5f);
  EXPECT_FALSE(map->btnDirection->gameObject()->activeSelf());
  // Level 950 is locked; level 850 plays.
  Watch({{EventID::InitLevel, "Init"}});
  map->uILevels[949]->GoToLevel();
  EXPECT_TRUE(posted.empty());
  map->uILevels[849]->GoToLevel();
  EXPECT_EQ(posted, (std::vector<std::string>{"Init"}));
  EXPECT_EQ(DataManager::InstanceIfAny()->CurrentStage()->level, 850);
}

// The last level won: the end card leads to the map, which shows every level
// done; a relaunch opens on that map instead of the last level as if new.
TEST_F(UIListLevelMapTest, AfterTheLastLevelTheEndCardAndARelaunchLeadToTheFinishedMap) {
  auto lastCurrent = [](DataManager& d) {
    auto catalog = DataManager::LoadCatalog();
    ASSERT_TRUE(catalog);
    for (auto& s : catalog->list) {
      s->isUnlocked = true;
      s->winCount = s == catalog->list.back() ? 0 : 1;
    }
    catalog->Current(catalog->list.back());
    d.StagesAsset(catalog);
  };
  Boot(lastCurrent);
  DataManager* data = DataManager::InstanceIfAny();
  auto last = data->StagesAsset()->list.back();
  ASSERT_EQ(data->CurrentStage(), last);
  auto* core = scene().FindObjectOfType<GameCoreManager>();
  auto* map = scene().FindObjectOfType<UIListLevelMap>(true);
  auto* victory = scene().FindObjectOfType<UIPopupVictory>(true);
  ASSERT_TRUE(core && map && victory);
  EXPECT_FALSE(map->IsUp()) << "not finished yet: the last level is played";
  EventDispatcher::Instance()->PostEvent(EventID::OnCheckLevelPass);
  Step(2);
  ASSERT_TRUE(victory->IsUp());
  EXPECT_EQ(last->winCount, 1);
  EXPECT_TRUE(UIListLevelMap::Finished());
  victory->Next();
  Frame();
  ASSERT_TRUE(victory->endCard->activeSelf());
  TapUi("UI/PopupVictory/EndCard/BtnClose");
  EXPECT_FALSE(victory->IsUp());
  ASSERT_TRUE(map->IsUp()) << "the end card leads to the map";
  UILevelMap* button = map->uILevels.back().get();
  EXPECT_EQ(button->img->spriteSource(), button->done) << "the last level shows as done";
  EXPECT_EQ(map->direction->parent(), button->transform());
  EXPECT_EQ(core->popupShow, 1);

  // A relaunch (as a first start, so that no launch ad waits): the map is up
  // over the last level, every level done.
  PlayerPrefs::SetInt("isFirstOpen", 1);
  PlayerPrefs::Save();
  Restart();
  Boot();
  map = scene().FindObjectOfType<UIListLevelMap>(true);
  core = scene().FindObjectOfType<GameCoreManager>();
  ASSERT_TRUE(UIListLevelMap::Finished());
  ASSERT_TRUE(map->IsUp()) << "the finished game opens on the map";
  for (auto& b : map->uILevels) EXPECT_EQ(b->img->spriteSource(), b->done) << b->index;
  EXPECT_EQ(map->direction->parent(), map->uILevels.back()->transform());
  EXPECT_EQ(core->popupShow, 1);
  TapUi("UI/ListLevelMap/BtnClose");
  EXPECT_EQ(core->popupShow, 0);
}

// The player's road through the screens over a level, by taps: the level takes
// answers again once they are closed, whichever way they were opened.
TEST_F(UIListLevelMapTest, ScreensOpenedTwiceOrStackedGiveTheLevelBack) {
  Boot();
  auto* core = scene().FindObjectOfType<GameCoreManager>();
  auto* map = scene().FindObjectOfType<UIListLevelMap>(true);
  auto* grid = scene().FindObjectOfType<UIListLevel>(true);
  auto* setting = scene().FindObjectOfType<UISetting>(true);
  ASSERT_TRUE(core && map && grid && setting);
  ASSERT_EQ(core->popupShow, 0);
  // The HUD's gear, then "Level map".
  TapUi("UI/HUD/TopBar/BtnSetting");
  ASSERT_TRUE(setting->IsUp());
  TapUi("UI/PopupSetting/Card/BtnHome");
  ASSERT_TRUE(map->IsUp());
  EXPECT_FALSE(setting->IsUp());
  EXPECT_EQ(core->popupShow, 1);
  for (int round = 0; round < 3; ++round) {
    // The map's own gear, and "Level map" again while the map is up.
    TapUi("UI/ListLevelMap/TopBar/BtnSetting");
    ASSERT_TRUE(setting->IsUp()) << round;
    EXPECT_EQ(core->popupShow, 2) << round;
    TapUi("UI/PopupSetting/Card/BtnHome");
    EXPECT_TRUE(map->IsUp()) << round;
    EXPECT_EQ(core->popupShow, 1) << "the map counts once, round " << round;
  }
  // The grid over the map: back returns to the map.
  TapUi("UI/ListLevelMap/TopBar/BtnGrid");
  ASSERT_TRUE(grid->IsUp());
  TapUi("UI/ListLevel/TopBar/BtnBack");
  EXPECT_FALSE(grid->IsUp());
  EXPECT_TRUE(map->IsUp()) << "back on the grid leaves the map up";
  EXPECT_EQ(core->popupShow, 1);
  // The back key on the grid does the same.
  TapUi("UI/ListLevelMap/TopBar/BtnGrid");
  grid->OnBack();
  Step(0.5f);
  EXPECT_FALSE(grid->IsUp());
  EXPECT_TRUE(map->IsUp());
  // Closing the map gives the level back.
  TapUi("UI/ListLevelMap/BtnClose");
  EXPECT_FALSE(map->IsUp());
  EXPECT_EQ(core->popupShow, 0);
  ASSERT_TRUE(CurrentLevel());
  EXPECT_FALSE(CurrentLevel()->isPopup) << "the level takes answers";
  EXPECT_FALSE(core->maskCollider->activeSelf());
}

TEST(UIListLevelMapSnap, OffsetIsHalfTheScreenInWholePixels) {
  Screen::SetSize(1080, 1921);
  // 1921 / 2 is 960.5, and the half pixel is dropped.
  EXPECT_EQ(UIListLevelMap::SnapOffset().y, 960);
  Screen::SetSize(540, 960);
  EXPECT_EQ(UIListLevelMap::SnapOffset().y, 480);
}

}  // namespace
}  // namespace hs
