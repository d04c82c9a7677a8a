/*
 * Keeps a process-wide list of named reset functions, guarded by one mutex. Register appends to
 * it; ResetAll and Names both work from a sorted copy, so the order reported is the order run.
 */
#include "engine/core/GlobalServices.h"

#include <algorithm>
#include <mutex>

namespace hs {
namespace {
struct Entry {
  std::string name;
  int layer;
  GlobalServices::Reset reset;
};
// Filled during static initialisation, from any translation unit.
std::vector<Entry>& Entries() {
  // Built on first use, so a registration from another file's static initialiser finds it ready.
  static std::vector<Entry> e;
  return e;
}
std::mutex& M() {
  static std::mutex m;
  return m;
}
std::vector<Entry> Ordered() {
  std::lock_guard l(M());
  std::vector<Entry> e = Entries();
  // Stable, so equal layers keep registration order: layers 20, 0, 20 run as second, first, third.
  std::stable_sort(e.begin(), e.end(),
                   [](const Entry& a, const Entry& b) { return a.layer < b.layer; });
  return e;
}
}  // namespace

bool GlobalServices::Register(const char* name, int layer, Reset reset) {
  std::lock_guard l(M());
  for (const Entry& e : Entries())
    if (e.name == name) return false;
  Entries().push_back({name, layer, reset});
  return true;
}

void GlobalServices::ResetAll() {
  // The lock is already released here, so a reset may itself call Register.
  for (const Entry& e : Ordered())
    if (e.reset) e.reset();
}

std::vector<std::string> GlobalServices::Names() {
  std::vector<std::string> out;
  for (const Entry& e : Ordered()) out.push_back(e.name);
  return out;
}

}  // namespace hs
