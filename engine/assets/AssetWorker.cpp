#include "engine/assets/AssetWorker.h"

namespace hs {
namespace {
// At exit nobody waits for loads.
struct ExitDrops {
  SerialWorker worker{"AssetWorker"};
  ~ExitDrops() { worker.Stop(SerialWorker::Leftovers::Drop); }
};
}  // namespace

SerialWorker& AssetWorker() {
  static ExitDrops w;
  return w.worker;
}

}  // namespace hs
