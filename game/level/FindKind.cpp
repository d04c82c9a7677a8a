// The FIND kind: LevelFind, open and collect pieces of evidence.
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/Button2D.h"
#include "game/level/Evidence.h"
#include "game/level/LevelCheck.h"
#include "game/level/LevelFind.h"
#include "game/level/LevelKind.h"
#include "game/level/StepVerb.h"

namespace hs {
namespace {

void RegisterFindLevel(ComponentRegistry& r) {
  r.Add<LevelFind>()
      .Base<Level>()
      .Field("listMainEvidence", &LevelFind::listMainEvidence)
      .Field("listSubEvidence", &LevelFind::listSubEvidence)
      .Field("listFindEvidence", &LevelFind::listFindEvidence);

  // The members spr, orderLayer, saveScale and savePos have no entry because Start fills them from
  // the object itself. The timeAutoClose member has none either, so nothing registered here
  // changes its 2 s default.
  r.Add<Evidence>()
      .Field("bgFade", &Evidence::bgFade)
      .Field("isShow", &Evidence::isShow)
      .Field("timeAnim", &Evidence::timeAnim)
      .Field("isDone", &Evidence::isDone)
      .Field("isAnimating", &Evidence::isAnimating)
      .Field("isPlaying", &Evidence::isPlaying)
      .Field("timeDisable", &Evidence::timeDisable)
      .Field("tempDisable", &Evidence::tempDisable)
      .Method("TouchEvidence", &Evidence::TouchEvidence)
      .Method("Show", &Evidence::Show)
      .Method("Hide", &Evidence::Hide);
}

void CheckFindLevel(const Level& level, LevelCheck& c) {
  const auto& find = static_cast<const LevelFind&>(level);
  if (find.listMainEvidence.empty()) c.Add("an empty listMainEvidence");
  // Works on a joined copy, leaving the level's own lists untouched: three main and two sub pieces
  // make five to examine for a background.
  std::vector<Ref<Evidence>> every = find.listMainEvidence;
  every.insert(every.end(), find.listSubEvidence.begin(), find.listSubEvidence.end());
  for (const auto& e : every) {
    if (!e) {
      c.Add("an empty evidence entry");
      continue;
    }
    if (!e->bgFade) c.Add(LevelCheck::Quoted(e->gameObject()) + " has no bgFade", e->gameObject());
    // Show switches the background on when a piece opens; one already active would dim the picture
    // before any tap. activeSelf reads the object's own switch, so an inactive parent does not
    // mask the problem.
    if (e->bgFade && e->bgFade->gameObject()->activeSelf())
      c.Add("bgFade " + LevelCheck::Quoted(e->bgFade->gameObject()) + " shows from the start",
            e->bgFade->gameObject());
  }
  // Markers are expected on main pieces only, matching FindHintNumbers, which numbers that list
  // alone. Null entries were reported above and are skipped here.
  for (const auto& e : find.listMainEvidence)
    if (e) c.ExpectHiddenMarker(e->transform(), "listMainEvidence");
}

// A hint names the first main piece of evidence still to find.
std::vector<int> FindHintNumbers(const Level& level) {
  // Positions count from zero, so two main pieces give 0 and 1; sub pieces get no number.
  std::vector<int> n;
  for (size_t i = 0; i < static_cast<const LevelFind&>(level).listMainEvidence.size(); ++i)
    n.push_back(static_cast<int>(i));
  return n;
}

}  // namespace

const StepVerb& OpenStep();  // FindSteps.cpp

LevelKind FindLevelKind() {
  return {.name = "FIND",
          .type = LevelType::FIND,
          .component = LevelFind::kTypeName,
          .registerComponents = &RegisterFindLevel,
          .check = &CheckFindLevel,
          .hintNumbers = &FindHintNumbers,
          .verbs = {&OpenStep(), &TapStep()}};
}

}  // namespace hs
