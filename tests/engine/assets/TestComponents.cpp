/*
 * Ties the names used in the tests' JSON to members of Probe, ProbeKid and Slot, so the loader can
 * set fields and bind methods by text.
 */
#include "tests/engine/assets/TestComponents.h"

namespace hs::test {

void RegisterTestComponents(ComponentRegistry& r) {
  r.Add<Probe>()
      .Field("count", &Probe::count)
      .Field("speed", &Probe::speed)
      .Field("label", &Probe::label)
      .Field("where", &Probe::where)
      .Field("tint", &Probe::tint)
      .Field("mood", &Probe::mood)
      .Field("other", &Probe::other)
      .Field("peer", &Probe::peer)
      .Field("list", &Probe::list)
      .Field("slots", &Probe::slots)
      .Field("action", &Probe::action)
      .Method("Right", &Probe::Right)
      .Method("Pick", &Probe::Pick)
      .Method("Say", &Probe::Say);
  // Base carries over Probe's names, so a ProbeKid entry can set count as well as extra.
  r.Add<ProbeKid>().Base<Probe>().Field("extra", &ProbeKid::extra);
  r.Record<Slot>("Slot")
      .Field("transform", &Slot::transform)
      .Field("index", &Slot::index)
      .Field("isFinish", &Slot::isFinish);
}

}  // namespace hs::test
