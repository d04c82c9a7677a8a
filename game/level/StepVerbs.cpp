#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/level/LevelKind.h"
#include "game/level/StepBot.h"
#include "game/level/StepVerb.h"

namespace hs {
namespace {

// { "wait": 1.5 }
void CheckWait(const Value& step, StepCheck& c) {
  const Value& v = step["wait"];
  if (!v.IsNumber() || v.AsDouble() < 0) c.Problem("\"wait\" takes seconds");
}

Routine RunWait(StepBot& bot, Value step) { co_await bot.Hold(step["wait"].AsFloat()); }

}  // namespace

const StepVerb& WaitStep() {
  static const StepVerb verb{"wait", &CheckWait, &RunWait, /*anyKind=*/true};
  return verb;
}

const StepVerbs& StepVerbs::Shipped() {
  static const StepVerbs verbs = [] {
    StepVerbs v;
    for (const LevelKind& kind : LevelKinds::Shipped().list())
      for (const StepVerb* verb : kind.verbs)
        if (verb) v.Add(*verb);
    v.Add(WaitStep());
    return v;
  }();
  return verbs;
}

GameObject* StepCheck::Object(const Value& v, const char* what) {
  GameObject* g = nullptr;
  if (v.IsString()) {
    std::string path = v.AsString();
    while (!path.empty() && path.front() == '/') path.erase(0, 1);
    Transform* t = path.empty() ? nullptr : root_.transform()->Find(path);
    g = t ? t->gameObject() : nullptr;
  }
  if (!g) Problem(std::string(what) + " " + v.ToJson() + " is not an object in the level");
  return g;
}

void StepCheck::Point(const Value& v, const char* what) {
  if (!IsPoint(v)) Object(v, what);
}

bool StepCheck::IsPoint(const Value& v) {
  return v.IsArray() && v.size() == 2 && v[0].IsNumber() && v[1].IsNumber();
}

bool StepVerbs::Add(const StepVerb& verb) {
  const std::string who = std::string("verb \"") + verb.name + "\"";
  for (const StepVerb* known : verbs_) {
    if (known == &verb) return true;
    if (std::string_view(known->name) == verb.name) {
      Log::Error("[StepVerbs] " + who + " refused: another \"" + verb.name + "\" is there already");
      return false;
    }
  }
  if (!*verb.name || !verb.run) {
    Log::Error("[StepVerbs] " + who + " refused: a verb needs a name and a way to run");
    return false;
  }
  verbs_.push_back(&verb);
  return true;
}

const StepVerb* StepVerbs::Find(std::string_view name) const {
  for (const StepVerb* verb : verbs_)
    if (name == verb->name) return verb;
  return nullptr;
}

const StepVerb* StepVerbs::Of(const Value& step) const {
  if (!step.IsObject()) return nullptr;
  for (const StepVerb* verb : verbs_)
    if (step.Has(verb->name)) return verb;
  return nullptr;
}

std::string StepVerbs::Names() const {
  std::string out;
  for (const StepVerb* verb : verbs_) out += (out.empty() ? "" : ", ") + std::string(verb->name);
  return out;
}

}  // namespace hs
