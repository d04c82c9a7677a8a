#include "game/level/ShapeDetect.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/PointerRouter.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "game/core/EventDispatcher.h"
#include "game/level/Button2D.h"
#include "game/level/CheckData.h"
#include "game/level/DragDrop.h"
#include "game/level/Level.h"
#include "game/level/LevelPointer.h"
#include "game/level/LineRule.h"

namespace hs {
namespace {
// Added to the pointer's world point, so a pointer at (2, 1) puts the pencil object at (2.35,
// 1.5).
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
  // A runner cut short with the component must not leave drawing blocked.
  running_ = false;
  // After a release isDrawing is already false while the runner still follows the line, so
  // currentLine is tested as well.
  if (isDrawing || currentLine) CancelStroke();
  EventDispatcher* bus = EventDispatcher::InstanceIfAny();
  if (!bus) return;
  // Each removal names the same object and method as its registration in OnEnable; a listener
  // added there needs a matching line here, or the bus keeps a handler to a disabled component.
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
  screenWidth_ = Screen::width();
  screenHeight_ = Screen::height();
  drawArea = Rect(0, 0, static_cast<float>(screenWidth_), static_cast<float>(screenHeight_));
}

void ShapeDetect::OnShowListLevel(const EventPayload&) {
  if (isDrawing) CreateLine();
  canDraw = false;
}

void ShapeDetect::OnInitLevelInfo(const EventPayload& payload) {
  currentLevel = payload.AsComponent<Level>();
}

LineRule* ShapeDetect::ActiveRule() const {
  Level* level = currentLevel.get();
  if (!level || !level->isActiveAndEnabled()) return nullptr;
  return level->GetComponent<LineRule>();
}

bool ShapeDetect::PressTakenByItem() const {
  GameObject* g = PointerRouter::Captured(PointerRouter::kMousePointer);
  if (!g && Input::touchCount() > 0) g = PointerRouter::Captured(Input::GetTouch(0).fingerId);
  if (!g) return false;
  // An object without a collider took the press through the UI.
  if (!g->GetComponent<Collider2D>()) return true;
  return g->GetComponent<DragDrop>() || g->GetComponent<Button2D>();
}

bool ShapeDetect::ItemHeld() const {
  Level* level = currentLevel.get();
  if (!level) return false;
  for (DragDrop* d : level->gameObject()->GetComponentsInChildren<DragDrop>())
    if (d->isDragging) return true;
  return false;
}

void ShapeDetect::Update() {
  // A resized window (F11, a dragged border) draws on its whole new area.
  if (Screen::width() != screenWidth_ || Screen::height() != screenHeight_) {
    screenWidth_ = Screen::width();
    screenHeight_ = Screen::height();
    drawArea = Rect(0, 0, static_cast<float>(screenWidth_), static_cast<float>(screenHeight_));
  }
  if (!canDraw || isFinishGame || !internetConnection || running_) return;
  // Nothing is drawn where no line is taken: a level without a rule, one
  // already answered, one under a popup.
  Level* level = currentLevel.get();
  // ActiveRule is tested first: it is null when there is no level, so the level reads after it
  // need no check of their own.
  if (!ActiveRule() || !level->isPlaying || level->isPopup) {
    if (isDrawing) CancelStroke();
    return;
  }

  TrackPointer(platform, virtualKeyPosition);
  bool down = Input::GetMouseButtonDown(0);
  bool held = Input::GetMouseButton(0);
  bool up = Input::GetMouseButtonUp(0);

  if (!drawArea.Contains(virtualKeyPosition.xy())) return;
  Vec3 w = PointerToWorld({virtualKeyPosition.x, virtualKeyPosition.y, DefaultZ});

  if (down) {
    // isDrawing can still be set here if the release came in a frame where Update returned early;
    // the leftover stroke is dropped unjudged.
    if (isDrawing) CancelStroke();
    if (PressTakenByItem()) return;
    CreateLine();
    isDrawing = true;
    // CreateLine has hidden the pencil; placing it at the press keeps it from gliding in from the
    // previous stroke's end.
    if (pencil) pencil->transform()->position(w + kPencilOffset);
  }
  if (!isDrawing) return;
  if (ItemHeld()) {
    CancelStroke();
    return;
  }
  if (held) {
    UpdateLine();
    if (pencil) {
      Transform* p = pencil->transform();
      // k grows from 0 to 1 over the held frames: with a count of 45, elapsedFrames 9 gives 0.2
      // and 45 gives 1, which lands on the target, then the modulo by 46 wraps to 0. The blend
      // starts from the pencil's own position, so it trails the pointer at a varying pace.
      float k = static_cast<float>(elapsedFrames) / static_cast<float>(interpolationFramesCount);
      p->position(Vec3::Lerp(p->position(), w + kPencilOffset, k));
      if (!pencil->activeSelf()) pencil->SetActive(true);
    }
    elapsedFrames = (elapsedFrames + 1) % (interpolationFramesCount + 1);
    CheckTouch();
  }
  if (up) {
    DetectShape();
    isDrawing = false;
  }
}

void ShapeDetect::CancelStroke() {
  isDrawing = false;
  ClearLine();
}

void ShapeDetect::ClearLine() {
  touchHint = touchWall = false;
  if (currentLine) Destroy(currentLine.get());
  currentLine = nullptr;
  lineRenderer = nullptr;
  fingerPositions.clear();
  if (pencil) pencil->SetActive(false);
}

std::vector<Vec2> ShapeDetect::WorldPath() const {
  std::vector<Vec2> path;
  path.reserve(fingerPositions.size());
  for (Vec2 p : fingerPositions) path.push_back(PointerToWorld({p.x, p.y, DefaultZ}).xy());
  return path;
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
  // The starting point goes in twice to match the renderer's two points; the equal pair adds
  // nothing to the stroke's length.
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
  // A ray of length 0 tests just the point under the pointer. The flags are only raised here, so
  // one touch counts for the whole stroke until CreateLine or ClearLine resets them.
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
  LineRule* rule = ActiveRule();
  if (rule && level->isPlaying && !level->isPopup) {
    std::vector<Vec2> path = WorldPath();
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += Vec2::Distance(path[i - 1], path[i]);
    if (length >= rule->minLength && !path.empty()) {
      if (rule->FitsLength(length) &&
          rule->Passes(touchHint, touchWall, path.front(), path.back())) {
        Log::Info(std::string("[ShapeDetect] Line passed (hint ") + (touchHint ? "yes" : "no") +
                  ", wall " + (touchWall ? "yes" : "no") + ")");
        // The line stays while the runner follows it.
        StartRoutine(
            RunThenWin(Ref<Level>(level), rule->runner, rule->runTime, std::move(path), data));
        return;
      }
      EventDispatcher::Instance()->PostEvent(EventID::IngameWarning, true);
      rule->wrongAction.Invoke();
    }
  }
  ClearLine();
}

Routine ShapeDetect::RunThenWin(Ref<Level> level, Ref<Transform> runner, float runTime,
                                std::vector<Vec2> path, CheckData data) {
  running_ = true;
  isDrawing = false;
  if (pencil) pencil->SetActive(false);
  std::vector<float> at(path.size(), 0.f);  // distance along the path to each point
  for (size_t i = 1; i < path.size(); ++i) at[i] = at[i - 1] + Vec2::Distance(path[i - 1], path[i]);
  const float total = at.empty() ? 0.f : at.back();
  // A total above 0 also proves that there are at least two points, which the i - 1 reads below
  // need. Without a runner or a run time the run is skipped and the win still follows.
  if (runner && total > 0 && runTime > 0) {
    for (float t = 0; level && runner;) {
      // Capping t at runTime makes the last step land on the path's end, however long the frame
      // was.
      t = std::min(runTime, t + Time::deltaTime());
      // Example: with at = {0, 4, 10} and runTime 2, t = 1 gives d = 5; the search stops at i = 2,
      // seg is 6, and the runner stands 1/6 of the way along the second segment.
      float d = total * t / runTime;
      size_t i = 1;
      while (i + 1 < path.size() && at[i] < d) ++i;
      float seg = at[i] - at[i - 1];
      Vec2 p = seg > 0 ? Vec2::Lerp(path[i - 1], path[i], (d - at[i - 1]) / seg) : path[i];
      Vec3 old = runner->position();
      runner->position({p.x, p.y, old.z});
      if (t >= runTime) break;
      co_await NextFrame();
    }
  }
  // A popup opened meanwhile: the answer waits for it to close.
  while (level && level->isPopup) co_await NextFrame();
  // Reached also when the level or the runner is gone, so the line and the drawing block are
  // released before the level is looked at.
  ClearLine();
  running_ = false;
  if (!level || !level->isPlaying) co_return;
  // The payload must be in place before RightOption starts the win.
  level->passPayload = EventPayload::Of(data);
  level->RightOption();
}

}  // namespace hs
