// The screen flow's popup table: a popup added by this file alone (its class,
// its events, one row) opens and closes on its events in the game scene; a
// row that takes another's event is refused; the game's rows open and close
// their screens.
#include <gtest/gtest.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventDispatcher.h"
#include "game/level/GameCoreManager.h"
#include "game/level/Level.h"
#include "game/screens/GameUIManager.h"
#include "game/screens/UIListLevelMap.h"
#include "game/screens/UIPopupLanguage.h"
#include "game/screens/UISetting.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UICore.h"
#include "tests/game/screens/ScreenFixture.h"

namespace hs {

// A popup of the tests' own, with events no other uses.
class TestShopPopup : public UICore {
  HS_COMPONENT(TestShopPopup)

 public:
  static constexpr EventID kShow = static_cast<EventID>(900);
  static constexpr EventID kHide = static_cast<EventID>(901);
  static void Register(ComponentRegistry& r) { r.Add<TestShopPopup>().Base<UICore>(); }
};

namespace {

class PopupTableTest : public test::ScreenFixture {
 protected:
  void TearDown() override {
    GameUIManager::RemovePopup(TestShopPopup::kShow);
    ScreenFixture::TearDown();
  }
  static PopupRow ShopRow() {
    PopupRow row;
    row.show = TestShopPopup::kShow;
    row.hide = TestShopPopup::kHide;
    row.screen = PopupRow::InScene<TestShopPopup>();
    row.components = &TestShopPopup::Register;
    return row;
  }
  TestShopPopup* MakeShop() {
    GameObject* g = Create("PopupShop");
    g->AddComponent<RectTransform>();
    g->AddComponent<UIAnimation>();
    auto* shop = g->AddComponent<TestShopPopup>();
    g->SetActive(false);
    return shop;
  }
  void Post(EventID id) {
    EventDispatcher::Instance()->PostEvent(id);
    Step(1);
  }
};

TEST_F(PopupTableTest, APopupAddedByItsOwnRowOpensAndClosesOnItsEvents) {
  Boot();
  TestShopPopup* shop = MakeShop();
  ASSERT_TRUE(GameUIManager::AddPopup(ShopRow()));
  EXPECT_NE(ComponentRegistry::Instance().Find("TestShopPopup"), nullptr)
      << "the row brings its components";
  Post(TestShopPopup::kShow);
  EXPECT_TRUE(shop->IsUp());
  Post(TestShopPopup::kHide);
  EXPECT_FALSE(shop->IsUp());

  // Inactive, the flow hears none of it; active again, it does.
  GameUIManager* flow = GameUIManager::instance();
  ASSERT_NE(flow, nullptr);
  flow->gameObject()->SetActive(false);
  Post(TestShopPopup::kShow);
  EXPECT_FALSE(shop->IsUp());
  flow->gameObject()->SetActive(true);
  Post(TestShopPopup::kShow);
  EXPECT_TRUE(shop->IsUp());

  // Taken out, its events open nothing.
  Post(TestShopPopup::kHide);
  ASSERT_TRUE(GameUIManager::RemovePopup(TestShopPopup::kShow));
  Post(TestShopPopup::kShow);
  EXPECT_FALSE(shop->IsUp());
  EXPECT_FALSE(GameUIManager::RemovePopup(TestShopPopup::kShow));
}

TEST_F(PopupTableTest, APopupWhoseRowSaysItCoversTheLevelBlocksItsAnswersWhileUp) {
  Boot();
  TestShopPopup* shop = MakeShop();
  auto* core = scene().FindObjectOfType<GameCoreManager>();
  Level* level = CurrentLevel();
  ASSERT_TRUE(core && level);
  ASSERT_EQ(core->popupShow, 0);
  ASSERT_FALSE(level->isPopup);

  // Its row alone, added with the game under way: no list elsewhere to edit.
  PopupRow row = ShopRow();
  row.coversLevel = {TestShopPopup::kShow, TestShopPopup::kHide};
  ASSERT_TRUE(GameUIManager::AddPopup(row));
  Post(TestShopPopup::kShow);
  ASSERT_TRUE(shop->IsUp());
  EXPECT_TRUE(level->isPopup) << "the level takes no answers under it";
  EXPECT_EQ(core->popupShow, 1);
  EXPECT_TRUE(core->maskCollider && core->maskCollider->activeSelf());
  EventDispatcher::Instance()->PostEvent(EventID::OnCheckLevelPass);
  EXPECT_FALSE(core->isWin) << "a pass under the popup is not taken";
  Post(TestShopPopup::kHide);
  EXPECT_FALSE(level->isPopup);
  EXPECT_EQ(core->popupShow, 0);

  // A row that does not say so leaves the level playable under its popup.
  Post(TestShopPopup::kHide);
  ASSERT_TRUE(GameUIManager::RemovePopup(TestShopPopup::kShow));
  ASSERT_TRUE(GameUIManager::AddPopup(ShopRow()));
  Post(TestShopPopup::kShow);
  ASSERT_TRUE(shop->IsUp());
  EXPECT_FALSE(level->isPopup);
  EXPECT_EQ(core->popupShow, 0);
}

TEST_F(PopupTableTest, ARowTakingAnotherRowsEventIsRefused) {
  const size_t rows = GameUIManager::Popups().size();
  PopupRow row = ShopRow();
  row.hide = EventID::HideSetting;
  EXPECT_FALSE(GameUIManager::AddPopup(row));
  row = ShopRow();
  row.show = EventID::OpenDaily;
  EXPECT_FALSE(GameUIManager::AddPopup(row));
  row = ShopRow();
  row.screen = nullptr;
  EXPECT_FALSE(GameUIManager::AddPopup(row));
  row = ShopRow();
  row.hide = row.show;
  EXPECT_FALSE(GameUIManager::AddPopup(row));
  row = ShopRow();
  row.coversLevel = {TestShopPopup::kShow, EventID::None};  // never goes down
  EXPECT_FALSE(GameUIManager::AddPopup(row));
  row = ShopRow();
  row.coversLevel = {TestShopPopup::kShow, EventID::HideSetting};  // the settings' own
  EXPECT_FALSE(GameUIManager::AddPopup(row));
  EXPECT_EQ(GameUIManager::Popups().size(), rows);
  EXPECT_TRUE(log().Contains(LogLevel::Error, "popup row refused"));
}

TEST_F(PopupTableTest, TheGameRowsOpenAndCloseTheirScreens) {
  Boot();
  GameUIManager* flow = GameUIManager::instance();
  ASSERT_NE(flow, nullptr);
  struct Case {
    EventID show, hide;
    UICore* screen;
  } cases[] = {
      {EventID::ShowListLevel, EventID::HideListLevel, flow->UIListLevel.get()},
      {EventID::ShowSetting, EventID::HideSetting, flow->UISetting.get()},
      {EventID::ShowLanguage, EventID::HideLanguage, flow->UIPopupLanguage.get()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.show));
    ASSERT_NE(c.screen, nullptr);
    Post(c.show);
    EXPECT_TRUE(c.screen->IsUp());
    Post(c.hide);
    EXPECT_FALSE(c.screen->IsUp());
  }
}

}  // namespace
}  // namespace hs
