/*
 * Runs lists of bindings that call component methods, and fills those lists from code or from a
 * file. Both routes look the method up by name in the component registry and keep the pointer
 * found, so a later call needs no lookup. Bindings read from a file are completed in two steps:
 * name and argument at once, target and method info when the file's references resolve.
 */
#include "engine/assets/Action.h"

#include "engine/assets/ComponentRegistry.h"

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace hs {

void Action::Invoke() const {
  // A copy: a called method may rebuild this very list (an evidence piece
  // gives its background a fresh action while that background is pressed).
  std::vector<Binding> list = bindings_;
  for (const Binding& b : list) {
    // A listener binding has no target, so it must run before the target test below, which would
    // skip it.
    if (b.listener) {
      b.listener();
      continue;
    }
    Component* c = b.target.get();
    // info is null for an entry that Read rejected or whose reference has not resolved; such a
    // binding does nothing.
    if (!c || !b.info) continue;
    b.info->invoke(*c, b.arg);
  }
}

bool Action::Add(Component* target, const std::string& method, Value arg) {
  HS_CHECK(target, "Action: no target for method " + method, false);
  const ComponentType* type = ComponentRegistry::Instance().TypeOf(*target);
  const MethodInfo* info = type ? type->FindMethod(method) : nullptr;
  if (!info) {
    Log::Error(std::string("Action: ") + target->TypeName() + " has no method " + method,
               target->gameObject());
    return false;
  }
  // check returns empty text when the argument fits. For a method taking an int, the string "2"
  // gives "needs an integer argument" and nothing is added.
  if (std::string err = info->check(arg); !err.empty()) {
    Log::Error("Action: " + method + " " + err, target->gameObject());
    return false;
  }
  Binding b;
  b.target = target;
  b.method = method;
  b.arg = std::move(arg);
  b.info = info;
  bindings_.push_back(std::move(b));
  return true;
}

void Action::AddListener(std::function<void()> fn) {
  Binding b;
  b.listener = std::move(fn);
  bindings_.push_back(std::move(b));
}

bool FieldTraits<Action>::Read(const Value& v, Action& out, const FieldContext& ctx) {
  out.RemoveAllListeners();
  if (!v.IsArray()) return ctx.TypeError("an array of bindings", v);
  auto& list = out.bindingsMutable();
  // Sized once, because each deferred reference keeps a pointer to its element. Until they
  // resolve, the list must not be resized.
  list.resize(v.size());
  bool ok = true;
  for (size_t i = 0; i < v.size(); ++i) {
    const Value& e = v[i];
    FieldContext ec = ctx.Child(i);
    if (!e.IsObject()) {
      ok = ec.TypeError("a binding {\"target\", \"method\", \"arg\"}", e);
      continue;
    }
    for (const auto& [key, value] : e.AsMembers())
      if (key != "target" && key != "method" && key != "arg") {
        ec.Child(key).Error("unknown key \"" + key + "\" of a binding (target, method, arg)");
        ok = false;
      }
    const Value* target = e.Find("target");
    const Value* method = e.Find("method");
    if (!target || !target->IsString()) {
      if (target)
        ec.Child("target").TypeError("a reference path", *target);
      else
        ec.Error("a binding needs a \"target\"");
      ok = false;
      continue;
    }
    if (!method || !method->IsString() || method->AsString().empty()) {
      if (method)
        ec.Child("method").TypeError("a method name", *method);
      else
        ec.Error("a binding needs a \"method\"");
      ok = false;
      continue;
    }
    Action::Binding* slot = &list[i];
    slot->method = method->AsString();
    if (const Value* arg = e.Find("arg")) slot->arg = *arg;
    std::string path = target->AsString();
    // Runs after Read has returned, so the path is captured by copy. Returned text is the error;
    // empty text means bound.
    ec.Child("target").DeferRef(path, [slot, path](GameObject* g, Component* named) -> std::string {
      const ComponentRegistry& reg = ComponentRegistry::Instance();
      auto tryBind = [&](Component* c) -> bool {
        const ComponentType* t = reg.TypeOf(*c);
        const MethodInfo* m = t ? t->FindMethod(slot->method) : nullptr;
        if (!m) return false;
        slot->target = c;
        slot->info = m;
        return true;
      };
      if (named) {
        if (!tryBind(named))
          return std::string("binding to a method that does not exist: ") + named->TypeName() +
                 " has no method \"" + slot->method + "\"";
      } else {
        bool bound = false;
        for (const auto& c : g->components())
          if (!c->IsDestroyed() && tryBind(c.get())) {
            bound = true;
            break;
          }
        if (!bound)
          return "binding to a method that does not exist: no component of \"" + path +
                 "\" has a method \"" + slot->method + "\"";
      }
      // Checked only now because the method decides which argument fits. A missing "arg" stays
      // null, which suits a method without parameters and fails one that takes an int.
      if (std::string err = slot->info->check(slot->arg); !err.empty())
        return "method \"" + slot->method + "\" " + err;
      return {};
    });
  }
  return ok;
}

}  // namespace hs
