/*
 * Drives the game as a coroutine: Run waits for the save data and catalog, then awaits PlayStage
 * for one stage at a time and Continue to reach the next. Event listeners do little more than
 * store the current level and bump counters; the coroutines take a snapshot of a counter, act, and
 * watch for it to change. Step verbs call back into the pointer routines here and report trouble
 * through stepError_, which RunStep clears before each step. Start must install the command
 * handler before Run begins, because Run changes levels by feeding commands through Input.
 */
#include "game/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/assets/PieceData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scratch/ScratchSurface.h"
#include "engine/services/HouseAdPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/data/UserData.h"
#include "game/level/GameCoreManager.h"
#include "game/level/Level.h"
#include "game/level/LevelKind.h"
#include "game/level/StepVerb.h"
#include "game/screens/UIDailyReward.h"
#include "game/screens/UIPopupVictory.h"
#include "game/screens/UISplash.h"
#include "game/ui/UICore.h"

namespace hs {
namespace {

// Clock for the waits and budgets here. It is unscaled, so a change of the game's time scale does
// not stretch or freeze them.
double Now() { return Time::unscaledTimeAsDouble(); }

// Formats with a fixed number of decimals, so 2.345 with one digit gives "2.3". Text beyond 31
// characters is cut off by snprintf.
std::string Fixed(double v, int digits = 1) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", digits, v);
  return buf;
}

// Pads on the right to line up report columns: "7" at width 3 becomes "7" and two spaces. Longer
// text is returned whole, never cut.
std::string Pad(std::string s, size_t width) {
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

}  // namespace

Level* AutoPlayer::level() const { return level_.get(); }

// A level that matches no shipped kind is reported as "?" so that a report line can still be
// written.
std::string AutoPlayer::KindOf(const Level& level) {
  const LevelKind* kind = LevelKinds::Shipped().Of(level);
  return kind ? kind->name : "?";
}

// Collects the problems of the whole list instead of stopping at the first. A null list counts as
// having none; anything else that is not an array gives one problem and ends the check.
std::vector<std::string> AutoPlayer::CheckSteps(const Value& steps, const GameObject& root,
                                                const LevelKind* kind) {
  std::vector<std::string> problems;
  if (steps.IsNull()) return problems;
  if (!steps.IsArray()) return {"steps are an array of objects"};
  const StepVerbs& verbs = StepVerbs::Shipped();
  for (size_t k = 0; k < steps.size(); ++k) {
    const Value& step = steps[k];
    // Steps are numbered from 1 in messages, so index 0 reports as "step 1: ". The check appends
    // straight into problems.
    StepCheck check(root, "step " + std::to_string(k + 1) + ": ", problems);
    if (!step.IsObject() || step.size() == 0) {
      check.Problem("a step is an object such as {\"tap\": \"Apple\"}");
    } else if (const StepVerb* verb = verbs.Of(step)) {
      // Verbs are compared by address, so a kind has to list the same StepVerb objects that the
      // shipped table holds; a copy with the same name would be reported as foreign. Without a
      // kind this test is skipped.
      if (kind && !verb->anyKind &&
          std::find(kind->verbs.begin(), kind->verbs.end(), verb) == kind->verbs.end()) {
        // Builds the list of verbs that would have been accepted: the kind's own first, then those
        // allowed in any kind.
        std::string known;
        for (const StepVerb* v : kind->verbs)
          known += (known.empty() ? "" : ", ") + std::string(v->name);
        for (const StepVerb* v : verbs.verbs())
          if (v->anyKind) known += (known.empty() ? "" : ", ") + std::string(v->name);
        check.Problem("\"" + std::string(verb->name) + "\" is not a step of " + kind->name +
                      " levels (" + known + ")");
      } else if (verb->check) {
        // Operands are examined only once the verb is known to fit the kind, so a misplaced step
        // yields one problem and not several.
        verb->check(step, check);
      }
    } else {
      check.Problem("unknown step " + step.ToJson() + " (" + verbs.Names() + ")");
    }
  }
  return problems;
}

// A run that could not start also shows up here, because Run records it as an unsolved result
// named "(start)".
std::vector<std::string> AutoPlayer::failures() const {
  std::vector<std::string> out;
  for (const LevelResult& r : results_)
    if (!r.solved) out.push_back(r.name);
  return out;
}

// PlayStage and Continue learn of progress only through these four events, so while the component
// is disabled the counters stand still and their waits run out.
void AutoPlayer::OnEnable() {
  EventDispatcher* bus = EventDispatcher::Instance();
  bus->RegisterListener(EventID::InitLevelInfo,
                        EventHandler::Bind<&AutoPlayer::OnInitLevelInfo>(this));
  bus->RegisterListener(EventID::OnCheckLevelPass,
                        EventHandler::Bind<&AutoPlayer::OnCheckLevelPass>(this));
  bus->RegisterListener(EventID::FinishLevel, EventHandler::Bind<&AutoPlayer::OnFinishLevel>(this));
  bus->RegisterListener(EventID::InitLevel, EventHandler::Bind<&AutoPlayer::OnInitLevel>(this));
}

// Mirrors OnEnable with the same bindings. When no dispatcher exists there is nothing to
// unregister from.
void AutoPlayer::OnDisable() {
  EventDispatcher* bus = EventDispatcher::InstanceIfAny();
  if (!bus) return;
  bus->RemoveListener(EventID::InitLevelInfo,
                      EventHandler::Bind<&AutoPlayer::OnInitLevelInfo>(this));
  bus->RemoveListener(EventID::OnCheckLevelPass,
                      EventHandler::Bind<&AutoPlayer::OnCheckLevelPass>(this));
  bus->RemoveListener(EventID::FinishLevel, EventHandler::Bind<&AutoPlayer::OnFinishLevel>(this));
  bus->RemoveListener(EventID::InitLevel, EventHandler::Bind<&AutoPlayer::OnInitLevel>(this));
}

// Each announced level replaces the previous one, which is how PlayStage sees that the stage it
// asked for has arrived.
void AutoPlayer::OnInitLevelInfo(const EventPayload& payload) {
  level_ = payload.AsComponent<Level>();
}

void AutoPlayer::Start() {
  // Comes before Run starts, since PlayStage and Continue feed commands that need this handler.
  InstallCommands();
  // A bot started over a level already on screen plays that one rather than
  // building it again.
  if (!level_)
    for (Level* l : scene()->FindObjectsOfType<Level>())
      if (!l->IsDestroyed()) level_ = l;
  StartRoutine(Run());
}

// The handler captures nothing, so it does not depend on a bot being alive and can be installed
// for a replay alone.
void AutoPlayer::InstallCommands() {
  // What the bot does in place of screens; through input so that a recording
  // of a bot's run replays without the bot.
  Input::SetCommandHandler([](const std::string& command) {
    DataManager* data = DataManager::InstanceIfAny();
    // rfind with position 0 is a prefix test: it matches only at the start of the command.
    if (command.rfind("level ", 0) == 0) {
      char* end = nullptr;
      // Skips the six characters of "level " and parses the rest. "level 12" selects index 12,
      // while "level 3x" leaves text after the number and is ignored, as is a negative index.
      long index = std::strtol(command.c_str() + 6, &end, 10);
      if (!end || *end || index < 0) return;
      if (data && data->StagesAsset()) data->StagesAsset()->StageSelect(static_cast<int>(index));
      EventDispatcher::Instance()->PostEvent(EventID::InitLevel);
    } else if (command == "continue") {
      EventDispatcher::Instance()->PostEvent(EventID::InitLevel);
    } else if (command == "close ad") {
      // Closability is tested again here because the command may be handled when no ad is up, as
      // in a replay.
      if (HouseAdPanel* ad = HouseAdPanel::Current(); ad && ad->closable()) ad->Close();
    } else if (command == "back") {
      Scene* sc = Scene::Active();
      if (UICore* top = sc ? UICore::Top(*sc) : nullptr) top->OnBack();
    } else {
      Log::Warning("Unknown command " + command);
    }
  });
}

void AutoPlayer::Say(const std::string& line) {
  if (report)
    report(line);
  else
    Log::Info(line);
}

// Projects a point on the z = 0 plane. With no main camera it falls back to the default view for
// the current screen size, so steps still map to pixels.
Vec2 AutoPlayer::ToPixel(Vec2 world) {
  if (Camera* cam = Camera::main()) return cam->WorldToScreenPoint(Vec3(world.x, world.y, 0)).xy();
  return Camera::MainView(Screen::width(), Screen::height()).WorldToPixel(world);
}

// True only while an answer would count: the level has started, is playing and has no popup of its
// own. If a GameCoreManager exists, it must also count no open popups and no win.
bool AutoPlayer::Ready() const {
  Level* level = level_.get();
  if (!level || !level->started() || !level->isPlaying || level->isPopup) return false;
  if (GameCoreManager* core = scene()->FindObjectOfType<GameCoreManager>())
    return core->popupShow == 0 && !core->isWin;
  return true;
}

// Resolves a path below the level's root. On failure it returns null and leaves the reason in
// stepError_, which makes PlayStage fail the stage once the step returns. Leading slashes are
// dropped, so "/Apple" and "Apple" find the same object.
GameObject* AutoPlayer::Object(const Value& v) {
  if (!level_) {
    stepError_ = "the level is gone";
    return nullptr;
  }
  std::string path = v.AsString();
  while (!path.empty() && path.front() == '/') path.erase(0, 1);
  if (!v.IsString() || path.empty()) {
    stepError_ = "expected a path inside the level";
    return nullptr;
  }
  Transform* t = level_->transform()->Find(path);
  if (!t) {
    stepError_ = "no object \"" + path + "\" in the level";
    return nullptr;
  }
  return t->gameObject();
}

// Exactly two numbers are taken as world coordinates. Anything else goes to Object, so an array of
// three numbers ends as the error about an expected path.
bool AutoPlayer::Point(const Value& v, Vec2& out) {
  if (v.IsArray() && v.size() == 2 && v[0].IsNumber() && v[1].IsNumber()) {
    out = {v[0].AsFloat(), v[1].AsFloat()};
    return true;
  }
  GameObject* g = Object(v);
  if (!g) return false;
  out = AimPoint(g);
  return true;
}

Routine AutoPlayer::Run() {
  wallStart_ = std::chrono::steady_clock::now();
  simStart_ = Now();

  // The save data and the stage catalog.
  DataManager* data = nullptr;
  while (!(data = DataManager::InstanceIfAny()) || !data->gameData() || !data->StagesAsset()) {
    if (Now() - simStart_ > options.startBudget) {
      Say("autoplay: the save data never loaded (is a DataManager in the scene?)");
      // A failed entry is recorded so that a caller looking at results or failures sees the
      // aborted run.
      results_.push_back({"(start)", "", false, 0, 0, 0, "no save data"});
      finished_ = true;
      co_return;
    }
    co_await NextFrame();
  }
  std::vector<std::string> names;
  // A null catalog entry keeps its slot, so names[i] stays in step with the index that PlayStage
  // sends in the "level" command.
  for (const auto& stage : data->StagesAsset()->list) names.push_back(stage ? stage->name : "");
  const int total = static_cast<int>(names.size());
  const int first = std::clamp(options.first, 0, total);
  // A negative count means up to the end. With 10 stages, first 7 and count 5, end is min(10, 12)
  // = 10, so stages 7, 8 and 9 are played.
  const int end = options.count < 0 ? total : std::min(total, first + options.count);
  if (first >= end) {
    // Nothing played is not a pass: an empty catalog must not look like success.
    Say("autoplay: no stages to play");
    results_.push_back({"(start)", "", false, 0, 0, 0, "no stages to play"});
  }

  const int rounds = std::max(1, options.rounds);
  for (int round = 0; round < rounds; ++round)
    for (int i = first; i < end; ++i) {
      // A new round starts where the last one ended (the victory card, the
      // end card, the level list): a player backs out of them first.
      if (round > 0 && i == first) co_await CloseScreens();
      co_await PlayStage(i, names[i]);
      // The reference holds because results_ grows only when a stage starts, and Continue adds
      // nothing.
      const LevelResult& r = results_.back();
      const bool last = i + 1 >= end;
      // After a round's last stage the next round selects its first one itself.
      if (r.solved && !last) co_await Continue();
    }
  // A step that failed halfway can leave the button down; it is let go where the pointer last was.
  if (pressed_) co_await ReleaseAt(pointer_);

  simulated_ = Now() - simStart_;
  real_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
  int solved = 0;
  // Results pile up over the rounds, so 3 stages in 2 rounds are counted out of 6.
  for (const LevelResult& r : results_) solved += r.solved ? 1 : 0;
  std::string line = "autoplay: " + std::to_string(solved) + "/" + std::to_string(results_.size()) +
                     " levels solved, " + Fixed(simulated_) + " simulated s in " + Fixed(real_, 2) +
                     " real s";
  if (real_ > 0) line += " (" + Fixed(simulated_ / real_) + " simulated s per real s)";
  Say(line);
  if (solved != static_cast<int>(results_.size())) {
    std::string names;
    for (const std::string& n : failures()) names += (names.empty() ? "" : ", ") + n;
    Say("autoplay: could not solve " + names);
  }
  // Set last, after the totals and the report, so a caller polling finished() then reads complete
  // figures.
  finished_ = true;
}

// Sends "back" at most eight times, looking up the topmost screen again after each half second.
// The limit keeps a screen that refuses to close from holding the run forever.
Routine AutoPlayer::CloseScreens(const UICore* keep) {
  for (int guard = 0; guard < 8; ++guard) {
    Scene* sc = scene();
    UICore* top = sc ? UICore::Top(*sc) : nullptr;
    if (!top || top == keep) break;
    Input::FeedCommand("back");
    co_await Hold(0.5f);
  }
}

Routine AutoPlayer::Continue() {
  // Snapshot of the InitLevel count. Any change from here on means the next level has been
  // started, whoever posted the event.
  int inits = inits_;
  UIPopupVictory* victory = nullptr;
  if (Scene* sc = scene()) victory = sc->FindObjectOfType<UIPopupVictory>(true);
  if (!victory) {
    // No victory popup in this scene: the bot starts the next level, as its
    // continue button would.
    double t0 = Now();
    while (inits_ == inits && Now() - t0 < options.continueWait) co_await NextFrame();
    // Fed only if nobody else posted InitLevel during the wait; otherwise the level would be
    // started twice.
    if (inits_ == inits) {
      Input::FeedCommand("continue");
      co_await NextFrame();
    }
    co_return;
  }
  // A Ref is kept because the popup can be destroyed while this routine is suspended; ready tests
  // it again each frame.
  Ref<UIPopupVictory> popup(victory);
  auto ready = [popup] {
    // The card slides in after the punchline: pressed while it moves, the
    // finger would miss the button. An interstitial over it is closed first
    // (Update), as a player does.
    return popup && popup->state() == UIAnimStatus::IsShow && popup->cardSettled() &&
           popup->btnNext && popup->btnNext->gameObject()->activeInHierarchy() &&
           !HouseAdPanel::Current();
  };
  double t0 = Now();
  while (!ready() && inits_ == inits && Now() - t0 < options.popupWait) co_await NextFrame();
  // The next level started without the button, so there is nothing left to press.
  if (inits_ != inits) co_return;
  if (!ready()) {
    // Turns an already solved stage into a failed one: winning is not enough if the player could
    // not move on. The "continue" command then keeps the run going with the next stage.
    results_.back().solved = false;
    results_.back().failure = "the victory popup never came up";
    Say("autoplay: " + results_.back().name + ": the victory popup never came up");
    Input::FeedCommand("continue");
    co_await NextFrame();
    co_return;
  }
  // A popup opened over it (the rating question) is dismissed first.
  co_await CloseScreens(popup.get());
  // The card over the level's punchline, for reviewing that both read.
  if (onMoment) onMoment(results_.back().name, "victory");
  // The rectangle of a UI element is used as pixels directly, unlike world points, which go
  // through ToPixel.
  Vec2 pixel = popup->btnNext->GetComponent<RectTransform>()->worldRect().center();
  // Press and release fall in separate frames so that the button sees both.
  Input::FeedMouseButton(0, true, pixel);
  co_await NextFrame();
  Input::FeedMouseButton(0, false, pixel);
  co_await NextFrame();
  t0 = Now();
  while (inits_ == inits && Now() - t0 < 1) co_await NextFrame();
  // One second passed without an InitLevel, so the press had no effect. The stage is marked failed
  // and the next level is started by command.
  if (inits_ == inits) {
    results_.back().solved = false;
    results_.back().failure = "the victory popup's continue button did not start the next level";
    Say("autoplay: " + results_.back().name + ": " + results_.back().failure);
    Input::FeedCommand("continue");
    co_await NextFrame();
  }
}

// Works in three phases: bring up the level, try the wrong answers, play the solution. Name is
// taken by value because a coroutine outlives the expressions its caller passed in.
Routine AutoPlayer::PlayStage(int index, std::string name) {
  results_.push_back({});
  // Stays valid across the waits below because nothing else is added to results_ until this
  // routine has ended.
  LevelResult& r = results_.back();
  r.name = name;
  const double t0 = Now();
  // The waits on levelBudget share this one start time. If loading and the wrong steps took 20 of
  // 60 seconds, 40 remain for the solution to be recognised.
  auto elapsed = [t0] { return Now() - t0; };
  // Matching the object's name tells this stage's level apart from the previous one, which level_
  // may still point to.
  auto live = [this, name] {
    return level_ && level_->gameObject() && level_->gameObject()->name() == name;
  };
  // Only records and prints the failure; each caller has to co_return itself. The printed stage
  // number counts from 1.
  auto fail = [&r, this, index](const std::string& why) {
    r.failure = why;
    Say("autoplay " + Pad(std::to_string(index + 1), 3) + " " + Pad(r.name, 10) + " " +
        Pad(r.kind, 10) + " FAILED: " + why);
  };

  // 1. The level on screen. A load of it may be under way already.
  DataManager* data = DataManager::InstanceIfAny();
  if (!live()) {
    auto current = data ? data->CurrentStage() : nullptr;
    // If this stage is already the selected one, its load gets up to three seconds before a
    // "level" command is sent, since that command would start it again.
    bool onItsWay = current && current->name == name;
    if (onItsWay) {
      double w0 = Now();
      while (!live() && Now() - w0 < 3) co_await NextFrame();
    }
    if (!live()) {
      Input::FeedCommand("level " + std::to_string(index));
      co_await NextFrame();
    }
  }
  while (!live() && elapsed() < options.levelBudget) co_await NextFrame();
  if (!live()) {
    fail("the level never appeared (is content/Level/" + name + ".json loadable?)");
    co_return;
  }
  while (!Ready() && elapsed() < options.levelBudget) co_await NextFrame();
  // Read before the check below, so that a failure line can already show the kind.
  if (level_) r.kind = KindOf(*level_);
  if (!Ready()) {
    fail("the level never took answers (a popup stayed open)");
    co_return;
  }
  co_await Hold(0.3f);  // opening pops and tweens
  // A level started under the splash (the bot chose it) waits for the splash
  // to go, as the player does, and for what opens after it.
  if (Scene* sc = scene()) {
    UISplash* splash = sc->FindObjectOfType<UISplash>();
    if (splash && splash->gameObject()->activeInHierarchy()) {
      // Held as a Ref because the splash may be destroyed during the wait, which ends the loop
      // just as hiding it does.
      Ref<UISplash> s(splash);
      while (s && s->gameObject()->activeInHierarchy() && elapsed() < options.levelBudget)
        co_await NextFrame();
      co_await Hold(0.3f);
      while (!Ready() && elapsed() < options.levelBudget) co_await NextFrame();
    }
  }
  // The daily reward opens by itself once a day after the splash: the bot
  // claims the offered day by tapping its cell, as a player would, and waits
  // for the popup to close itself.
  for (int guard = 0; guard < 3; ++guard) {
    // A full-screen ad over it is closed first (Update), and taps wait for it.
    while (HouseAdPanel::Current() && elapsed() < options.levelBudget) co_await NextFrame();
    UIDailyReward* daily = scene() ? scene()->FindObjectOfType<UIDailyReward>() : nullptr;
    if (!daily || !daily->IsUp() || !daily->userData) break;
    int day = daily->userData->currentIndexReward();
    // The index is checked against the list before use, and a day that cannot be claimed now has a
    // button that is not interactable.
    if (day >= 0 && day < static_cast<int>(daily->lstButtonDayReward.size()) &&
        daily->lstButtonDayReward[day] && daily->lstButtonDayReward[day]->interactable()) {
      Vec2 cell =
          daily->lstButtonDayReward[day]->GetComponent<RectTransform>()->worldRect().center();
      Input::FeedMouseButton(0, true, cell);
      co_await NextFrame();
      Input::FeedMouseButton(0, false, cell);
    } else {
      // No cell can be pressed, so the popup is backed out of instead of waiting for it to close
      // by itself.
      daily->OnBack();
    }
    co_await Hold(2.f);
    while (!Ready() && elapsed() < options.levelBudget) co_await NextFrame();
    co_await Hold(0.3f);
  }
  while ((HouseAdPanel::Current() || !Ready()) && elapsed() < options.levelBudget)
    co_await NextFrame();
  // Called before any step has touched the level, so a screenshot taken here shows its opening
  // state.
  if (onMoment) onMoment(name, "ready");

  PieceData* piece = level_->GetComponent<PieceData>();
  Value wrong = piece ? piece->wrong() : Value();
  Value solution = piece ? piece->solution() : Value();
  // Wrong steps may be absent, but without a solution the stage cannot be proved solvable and
  // counts as failed.
  if (!solution.IsArray() || solution.size() == 0) {
    fail("the piece has no \"solution\" steps");
    co_return;
  }

  // 2. Every wrong answer is refused.
  const int finishes0 = finishes_;
  for (size_t k = 0; k < wrong.size(); ++k) {
    const int passes = passes_;
    const std::string label = "wrong step " + std::to_string(k + 1);
    // Counted before the step runs, so a step that breaks or is accepted leaves wrongRefused below
    // wrongSteps.
    ++r.wrongSteps;
    co_await RunStep(wrong[k], label);
    if (!stepError_.empty()) {
      fail(label + ": " + stepError_);
      co_return;
    }
    // A pass can be reported some time after the gesture, so the step counts as refused only after
    // this quiet period.
    double s0 = Now();
    while (passes_ == passes && Now() - s0 < options.settleSeconds) co_await NextFrame();
    // An option level shows its losing pick before it takes the next one.
    while (level_ && level_->ShowingOutcome() && passes_ == passes && Now() - s0 < 10)
      co_await NextFrame();
    // A right answer reports its pass only after its win sequence; a level
    // that stopped taking answers (or reached its goal) has accepted it.
    Level* lv = level_.get();
    const bool winning = lv && (!lv->isPlaying || lv->GoalWon());
    // Any one of three signs means acceptance: a pass report, a finished level, or a level that
    // has stopped playing or reached its goal.
    if (passes_ != passes || finishes_ != finishes0 || winning) {
      fail(label + " " + wrong[k].ToJson() + " was accepted as the answer");
      co_return;
    }
    ++r.wrongRefused;
    // A refused answer must leave the same level in place, or the next steps would act on
    // something else.
    if (!live()) {
      fail(label + ": the level went away");
      co_return;
    }
  }

  // 3. The solution wins.
  for (size_t k = 0; k < solution.size() && finishes_ == finishes0; ++k) {
    // The loop ends as soon as FinishLevel arrives: if the second of three steps wins, the third
    // is not played.
    const std::string label = "step " + std::to_string(k + 1);
    co_await RunStep(solution[k], label);
    if (!stepError_.empty()) {
      fail(label + ": " + stepError_);
      co_return;
    }
  }
  while (finishes_ == finishes0 && elapsed() < options.levelBudget) co_await NextFrame();
  // Measured from the start of PlayStage, so loading, popups and the wrong steps are included.
  r.seconds = static_cast<float>(elapsed());
  if (finishes_ == finishes0) {
    fail("not solved within " + Fixed(options.levelBudget, 0) + " s (" + std::to_string(passes_) +
         " pass reports so far)");
    co_return;
  }
  r.solved = true;
  if (onMoment) onMoment(name, "solved");
  Say("autoplay " + Pad(std::to_string(index + 1), 3) + " " + Pad(r.name, 10) + " " +
      Pad(r.kind, 10) + " solved in " + Fixed(r.seconds) + " s, " + std::to_string(r.wrongRefused) +
      "/" + std::to_string(r.wrongSteps) + " wrong answers refused");
}

// Clears the last error first, so that after the await an empty stepError_ means this step went
// through. The step is a copy because the verb's routine may run over many frames.
Routine AutoPlayer::RunStep(Value step, std::string label) {
  stepError_.clear();
  // Tested here as well as in CheckSteps, since PlayStage runs steps without calling that check.
  if (!step.IsObject()) {
    stepError_ = "a step is an object such as {\"tap\": \"Apple\"}";
    co_return;
  }
  const StepVerbs& verbs = StepVerbs::Shipped();
  if (const StepVerb* verb = verbs.Of(step))
    co_await verb->run(*this, step);
  else
    stepError_ = "unknown step " + step.ToJson() + " (" + verbs.Names() + ")";
  (void)label;
}

// ---- pointer ---------------------------------------------------------------

Routine AutoPlayer::PressAt(Vec2 world) {
  // The world position and button state are remembered so that pointer() can report them and Run
  // can release a button left down.
  pointer_ = world;
  pressed_ = true;
  Input::FeedMouseButton(0, true, ToPixel(world));
  co_await NextFrame();
}

// Leaves the button state alone, so the same call serves as a drag or a plain move.
Routine AutoPlayer::MoveTo(Vec2 world) {
  pointer_ = world;
  Input::FeedMouseMove(ToPixel(world));
  co_await NextFrame();
}

Routine AutoPlayer::ReleaseAt(Vec2 world) {
  pointer_ = world;
  pressed_ = false;
  Input::FeedMouseButton(0, false, ToPixel(world));
  co_await NextFrame();
}

// Splits the path into equal moves no longer than unitsPerFrame, which must be above zero. A
// distance of 1 at 0.15 gives ceil(6.67) = 7 moves of about 0.143. Even a zero distance makes one
// move.
Routine AutoPlayer::Glide(Vec2 from, Vec2 to, float unitsPerFrame) {
  float d = Vec2::Distance(from, to);
  int n = std::max(1, static_cast<int>(std::ceil(d / unitsPerFrame)));
  // Starts at 1 because the pointer is already at from; the last pass has t = 1 and lands on to.
  for (int k = 1; k <= n; ++k) {
    float t = static_cast<float>(k) / static_cast<float>(n);
    // A named point: g++ 12 loses a braced temporary passed to a coroutine.
    Vec2 p{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
    co_await MoveTo(p);
  }
}

void AutoPlayer::Update() {
  // A full-screen ad is closed as soon as it can be, through input like every
  // other step of the bot, so that a replay without the bot closes it too.
  if (HouseAdPanel* ad = HouseAdPanel::Current(); ad && ad->closable())
    Input::FeedCommand("close ad");
}

// Waits at least one frame, even for zero or negative seconds, because the time is tested after
// the first wait.
Routine AutoPlayer::Hold(float seconds) {
  double t0 = Now();
  do {
    co_await NextFrame();
  } while (Now() - t0 < seconds);
}

// The button is down for one frame, then a short pause gives the level time to react before the
// next step.
Routine AutoPlayer::Tap(Vec2 world) {
  co_await PressAt(world);
  co_await ReleaseAt(world);
  co_await Hold(0.15f);
}

// Presses, then moves on the spot so that the drag begins at the item itself. The glide covers at
// most 0.15 units a frame, so 2 units take 14 moves. A further frame at the target precedes the
// release.
Routine AutoPlayer::Drag(Vec2 from, Vec2 to) {
  co_await PressAt(from);
  co_await MoveTo(from);
  co_await Glide(from, to, 0.15f);
  co_await MoveTo(to);
  // Skipped at zero, since Hold would still spend a frame.
  if (options.dragHold > 0) co_await Hold(options.dragHold);
  co_await ReleaseAt(to);
  co_await Hold(0.2f);
}

}  // namespace hs
