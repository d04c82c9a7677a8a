/*
 * Defines components with one field for each kind of value the tests load, and methods that record
 * their calls so a test can see which bindings ran, on which object and in what order.
 */
#pragma once
// Small components the asset tests load from text.
#include <string>
#include <vector>

#include "engine/assets/Action.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace hs::test {

enum class Mood { Calm = 1, Angry = 2 };

struct Slot {
  Ref<Transform> transform;
  int index = 0;
  bool isFinish = false;
};

class Probe : public Component {
  HS_COMPONENT(Probe)

 public:
  int count = 0;
  float speed = 1;
  std::string label;
  Vec3 where;
  Color tint;
  Mood mood = Mood::Calm;
  Ref<GameObject> other;
  Ref<Probe> peer;
  std::vector<Ref<Transform>> list;
  std::vector<Slot> slots;
  Action action;

  // What bound methods saw, in order.
  std::vector<std::string> calls;
  // Virtual, so a binding made through Probe's registered method still runs ProbeKid's override.
  virtual void Right() { calls.push_back("Right"); }
  void Pick(int n) { calls.push_back("Pick " + std::to_string(n)); }
  void Say(const std::string& s) { calls.push_back("Say " + s); }
  void Press() { action.Invoke(); }
};

class ProbeKid final : public Probe {
  HS_COMPONENT(ProbeKid)

 public:
  // A float, though kPiece writes the integer 7: whole numbers are accepted here.
  float extra = 0;
  void Right() override { calls.push_back("Kid.Right"); }
};

void RegisterTestComponents(ComponentRegistry& r);

}  // namespace hs::test

namespace hs {
// Lets the loader turn "Angry" into Mood::Angry; the order of the list is the order shown in the
// error for an unknown value.
template <>
struct EnumNames<test::Mood> {
  static constexpr bool kDefined = true;
  static const std::vector<std::pair<const char*, test::Mood>>& List() {
    static const std::vector<std::pair<const char*, test::Mood>> n = {{"Calm", test::Mood::Calm},
                                                                      {"Angry", test::Mood::Angry}};
    return n;
  }
};
}  // namespace hs
