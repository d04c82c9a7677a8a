#include "game/level/ShapeDetect.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/LineRenderer.h"
#include "game/core/EventDispatcher.h"
#include "game/level/CheckData.h"
#include "game/level/Level.h"
#include "game/level/LevelPointer.h"
#include "game/level/LineRule.h"

namespace hs {
namespace {
const Vec3 kPencilOffset{0.35f, 0.5f, 0};
}  // namespace

void ShapeDetect::OnEnable() {
  EventDispatcher* bus = EventDispatcher::Instance();
  bus->RegisterListener(EventID::ShowListLevel, EventHandler(this, &ShapeDetect::OnShowListLevel));
  bus->RegisterListener(EventID::HideListLevel, EventHandler(this, &ShapeDetect::OnHideListLevel));
  bus->RegisterListener(EventID::FinishLevel, EventHandler(this, &ShapeDetect::OnFinishLevel));
  bus->RegisterListener(EventID::InitLevel, EventHandler(this, &ShapeDetect::OnInitLevel));
  bus->RegisterListener(EventID::InitLevelInfo, EventHandler(this, &ShapeDetect::OnInitLevelInfo));
  bus->RegisterListener(EventID::InternetConnection,
                        EventHandler(this, &ShapeDetect::OnInternetConnection));
}

void ShapeDetect::OnDisable() {
  EventDispatcher* bus = EventDispatcher::InstanceIfAny();
  if (!bus) return;
  bus->RemoveListener(EventID::ShowListLevel, EventHandler(this, &ShapeDetect::OnShowListLevel));
  bus->RemoveListener(EventID::HideListLevel, EventHandler(this, &ShapeDetect::OnHideListLevel));
  bus->RemoveListener(EventID::FinishLevel, EventHandler(this, &ShapeDetect::OnFinishLevel));
  bus->RemoveListener(EventID::InitLevel, EventHandler(this, &ShapeDetect::OnInitLevel));
  bus->RemoveListener(EventID::InitLevelInfo, EventHandler(this, &ShapeDetect::OnInitLevelInfo));
  bus->RemoveListener(EventID::InternetConnection,
                      EventHandler(this, &ShapeDetect::OnInternetConnection));
}

void ShapeDetect::Start() {
  platform = Application::platform();
  drawArea = Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

void ShapeDetect::OnShowListLevel(const EventPayload&) {
  CreateLine();
  canDraw = false;
}

void ShapeDetect::OnInitLevelInfo(const EventPayload& payload) {
  currentLevel = payload.AsComponent<Level>();
}

void ShapeDetect::Update() {
  if (!canDraw || isFinishGame || !internetConnection) return;

  TrackPointer(platform, virtualKeyPosition);
  bool down = Input::GetMouseButtonDown(0);
  bool held = Input::GetMouseButton(0);
  bool up = Input::GetMouseButtonUp(0);

  if (!drawArea.Contains(virtualKeyPosition.xy())) return;
  Vec3 w = PointerToWorld({virtualKeyPosition.x, virtualKeyPosition.y, DefaultZ});

  if (down) {
    CreateLine();
    isDrawing = true;
    if (pencil) pencil->transform()->position(w + kPencilOffset);
  }
  if (held) {
    UpdateLine();
    if (pencil) {
      Transform* p = pencil->transform();
      float k = static_cast<float>(elapsedFrames) / static_cast<float>(interpolationFramesCount);
      p->position(Vec3::Lerp(p->position(), w + kPencilOffset, k));
      if (!pencil->activeSelf()) pencil->SetActive(true);
    }
    elapsedFrames = (elapsedFrames + 1) % (interpolationFramesCount + 1);
    CheckTouch();
  }
  if (up && isDrawing) {
    DetectShape();
    isDrawing = false;
  }
}

void ShapeDetect::CreateLine() {
  if (currentLine) Destroy(currentLine.get());
  currentLine = nullptr;
  lineRenderer = nullptr;
  // A new line describes only itself.
  touchHint = touchWall = false;
  if (lineTemplate) {
    GameObject* line = Instantiate(lineTemplate.get(), Vec3(0, 0, 0), Vec3(0, 0, 0));
    if (line) {
      line->SetActive(true);
      currentLine = line;
      lineRenderer = line->GetComponent<LineRenderer>();
    }
  }
  fingerPositions.clear();
  fingerPositions.push_back(virtualKeyPosition.xy());
  fingerPositions.push_back(virtualKeyPosition.xy());
  if (pencil) pencil->SetActive(false);
  if (lineRenderer) {
    Vec3 w = PointerToWorld({virtualKeyPosition.x, virtualKeyPosition.y, DefaultZ});
    lineRenderer->positionCount(2);
    lineRenderer->SetPosition(0, w);
    lineRenderer->SetPosition(1, w);
  }
}

void ShapeDetect::UpdateLine() {
  fingerPositions.push_back(virtualKeyPosition.xy());
  if (!lineRenderer) return;
  int n = lineRenderer->positionCount() + 1;
  lineRenderer->positionCount(n);
  lineRenderer->SetPosition(n - 1,
                            PointerToWorld({virtualKeyPosition.x, virtualKeyPosition.y, DefaultZ}));
}

void ShapeDetect::CheckTouch() {
  Vec3 p = PointerToWorld({virtualKeyPosition.x, virtualKeyPosition.y, 0});
  RaycastHit2D hit = Physics2D::Raycast(p.xy(), Vec2(0, 1), 0);
  if (!hit) return;
  GameObject* g = hit.collider->gameObject();
  if (g->CompareTag("Wall"))
    touchWall = true;
  else if (g->CompareTag("Hint"))
    touchHint = true;
}

void ShapeDetect::DetectShape() {
  if (!currentLine) return;
  CheckData data{lineRenderer, touchHint, touchWall};

  // Only a level that says what a good line is takes lines as answers; a level
  // covered by a popup or already answered takes none.
  Level* level = currentLevel.get();
  LineRule* rule = level ? level->GetComponent<LineRule>() : nullptr;
  if (rule && level->isPlaying && !level->isPopup) {
    float length = 0;
    if (lineRenderer)
      for (int i = 1; i < lineRenderer->positionCount(); ++i)
        length += Vec2::Distance(lineRenderer->GetPosition(i - 1).xy(),
                                 lineRenderer->GetPosition(i).xy());
    if (length >= rule->minLength) {
      EventDispatcher* bus = EventDispatcher::Instance();
      if (rule->Passes(touchHint, touchWall)) {
        Log::Info(std::string("[ShapeDetect] Line passed (hint ") + (touchHint ? "yes" : "no") +
                  ", wall " + (touchWall ? "yes" : "no") + ")");
        bus->PostEvent(EventID::IngameWarning, false);
        bus->PostEvent(EventID::OnCheckLevelPass, EventPayload::Of(data));
      } else {
        bus->PostEvent(EventID::IngameWarning, true);
      }
    }
  }

  touchHint = touchWall = false;
  Destroy(currentLine.get());
  currentLine = nullptr;
  lineRenderer = nullptr;
  fingerPositions.clear();
  if (pencil) pencil->SetActive(false);
}

}  // namespace hs
