/*
 * Polls the keys each frame and forwards them to AdsManager's test requests or to the panel
 * toggle, which keeps the panel it made and flips its active flag from then on.
 */
#include "game/ads/AdsDevKeys.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/ads/AdsManager.h"
#include "game/ads/PopupTestVarriable.h"

namespace hs {

void AdsDevKeys::Update() {
  if (Application::platform() != RuntimePlatform::Editor) return;
  if (Input::GetKeyDown(KeyCode::F7)) AdsManager::TestInterstitial();
  if (Input::GetKeyDown(KeyCode::F8)) AdsManager::TestVideoReward();
  if (Input::GetKeyDown(KeyCode::F9)) TogglePanel();
}

void AdsDevKeys::TogglePanel() {
  // A destroyed panel reads as null through the Ref, so the next press makes a new one.
  if (GameObject* p = panel_.get()) {
    p->SetActive(!p->activeSelf());
    return;
  }
  if (PopupTestVarriable* popup = PopupTestVarriable::Create()) panel_ = popup->gameObject();
}

}  // namespace hs
