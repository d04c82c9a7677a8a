/*
 * Turns JSON text into game objects in two stages: a template is built first, and only an
 * error-free one is instantiated into a scene. Text passes a nesting check and the parser, then
 * Builder walks the document recursively and creates objects and components in the template's
 * store. Problems collect in one Shared record that the contexts of a build point to, so the walk
 * carries on past a bad value and one load can report several mistakes. References are resolved
 * after the walk, when the whole tree exists.
 */
#include "engine/assets/SceneLoader.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldContextShared.h"
#include "engine/assets/LayerNames.h"
#include "engine/assets/PieceData.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace hs {
namespace {

// Appends to the caller's list rather than replacing it, so messages from earlier loads stay. With
// a null list the messages are only logged.
void Report(const SceneLoader::Errors& list, SceneLoader::Errors* errors) {
  for (const auto& e : list) Log::Error(e);
  if (errors) errors->insert(errors->end(), list.begin(), list.end());
}

// Walks one document into one template, which it holds by reference and must not outlive. A bad
// value is reported and skipped, leaving the default in place; Build later throws the whole tree
// away if anything was reported.
class Builder {
 public:
  Builder(PieceTemplate& t, std::shared_ptr<FieldContext::Shared> shared)
      : t_(t), shared_(std::move(shared)), registry_(ComponentRegistry::Instance()) {}

  // Builds one object and, by recursion, its children. The root has depth 0, so with a limit of 64
  // an object at depth 64 is still built and one at depth 65 is refused.
  GameObject* Object(const Value& v, Transform* parent, const FieldContext& ctx, int depth,
                     bool isRoot) {
    if (!v.IsObject()) {
      ctx.TypeError("an object", v);
      return nullptr;
    }
    if (depth > SceneLoader::kMaxDepth) {
      ctx.Error("objects nested deeper than " + std::to_string(SceneLoader::kMaxDepth));
      return nullptr;
    }
    // Read ahead of the other keys because CreateGameObject needs the name. A missing name keeps
    // the default without complaint, while one of the wrong type is an error.
    std::string name = "GameObject";
    if (const Value* n = v.Find("name")) {
      if (n->IsString())
        name = n->AsString();
      else
        ctx.Child("name").TypeError("a string", *n);
    }
    GameObject* g = t_.store().CreateGameObject(name, parent);
    Transform* tr = g->transform();
    for (const auto& [key, value] : v.AsMembers()) {
      FieldContext kc = ctx.Child(key);
      if (key == "name") {
        // read above
      } else if (key == "active") {
        bool b = true;
        if (ReadField(value, b, kc)) g->SetActive(b);
      } else if (key == "tag") {
        std::string tag;
        if (ReadField(value, tag, kc)) g->tag(tag);
      } else if (key == "layer") {
        int layer = 0;
        if (ReadLayer(value, layer, kc)) g->layer(layer);
      } else if (key == "position") {
        Vec3 p;
        if (ReadField(value, p, kc)) tr->localPosition(p);
      } else if (key == "rotation") {
        // A bare number turns the object about z: 90 becomes the Euler angles (0, 0, 90).
        if (value.IsNumber()) {
          float z = 0;
          if (ReadFloat(value, z, kc)) tr->localEulerAngles({0, 0, z});
        } else {
          Vec3 e;
          // The size is tested first because exactly three angles are wanted here. The shape
          // message below is for wrong shapes only, so three elements that ReadField rejects do
          // not get it.
          if (value.IsArray() && value.size() == 3 && ReadField(value, e, kc))
            tr->localEulerAngles(e);
          else if (!value.IsArray() || value.size() != 3)
            kc.TypeError("an angle in degrees or [x, y, z]", value);
        }
      } else if (key == "scale") {
        // One number scales all three axes, so 2 gives (2, 2, 2). Two numbers leave z at 1, so [2,
        // 3] gives (2, 3, 1).
        if (value.IsNumber()) {
          float s = 1;
          if (ReadFloat(value, s, kc)) tr->localScale({s, s, s});
        } else {
          Vec3 s{1, 1, 1};
          if (value.IsArray() && value.size() == 2) {
            Vec2 s2;
            if (ReadField(value, s2, kc)) tr->localScale({s2.x, s2.y, 1});
          } else if (ReadField(value, s, kc)) {
            tr->localScale(s);
          }
        }
      } else if (key == "components") {
        // A wrong shape skips just this key; the remaining keys are still checked.
        if (!value.IsArray()) {
          kc.TypeError("an array of components", value);
          continue;
        }
        for (size_t i = 0; i < value.size(); ++i) Component_(value[i], g, kc.Child(i));
      } else if (key == "children") {
        if (!value.IsArray()) {
          kc.TypeError("an array of objects", value);
          continue;
        }
        // The returned pointer can be ignored, since a child that yields null has already reported
        // why. Children are not roots, so "solution" or "wrong" inside one is an unknown key.
        for (size_t i = 0; i < value.size(); ++i)
          Object(value[i], tr, kc.Child(i), depth + 1, false);
      } else if (isRoot && (key == "solution" || key == "wrong")) {
        // kept for the game, see Extras()
      } else {
        kc.Error("unknown key \"" + key +
                 "\" (an object has name, active, tag, layer, position, rotation, scale, "
                 "components, children" +
                 (isRoot ? std::string(", solution, wrong)") : std::string(")")));
      }
    }
    return g;
  }

  // Stores the puzzle data on the root. Build calls it only after an error-free walk, and a file
  // with neither key gets no PieceData component.
  void Extras(const Value& doc, GameObject* root) {
    const Value* solution = doc.Find("solution");
    const Value* wrong = doc.Find("wrong");
    if (!solution && !wrong) return;
    auto* data = root->AddComponent<PieceData>();
    if (solution) data->solution(*solution);
    if (wrong) data->wrong(*wrong);
    data->file(shared_->file);
  }

 private:
  // The type has to be found first, because it supplies both the new component and the readers for
  // the other keys.
  void Component_(const Value& v, GameObject* g, const FieldContext& ctx) {
    if (!v.IsObject()) {
      ctx.TypeError("a component object with a \"type\"", v);
      return;
    }
    const Value* typeValue = v.Find("type");
    if (!typeValue || !typeValue->IsString()) {
      if (typeValue)
        ctx.Child("type").TypeError("a component type name", *typeValue);
      else
        ctx.Error("a component needs a \"type\"");
      return;
    }
    const std::string& typeName = typeValue->AsString();
    const ComponentType* type = registry_.Find(typeName);
    if (!type) {
      ctx.Child("type").Error("unknown component type \"" + typeName + "\"");
      return;
    }
    std::unique_ptr<Component> made = type->Create();
    // A registered type may still yield no component, which is reported separately from an unknown
    // type name.
    if (!made) {
      ctx.Child("type").Error("component type \"" + typeName + "\" cannot be made from a file");
      return;
    }
    // Attached before its fields are read so that readers can see the object;
    // the template is inactive, so no hook runs.
    Component* c = g->AddComponent(std::move(made));
    for (const auto& [key, value] : v.AsMembers()) {
      if (key == "type") continue;
      FieldContext fc = ctx.Child(key);
      // Handled ahead of the registered readers, so a registered field called "enabled" would not
      // be reached.
      if (key == "enabled") {
        bool b = true;
        if (ReadField(value, b, fc)) c->enabled(b);
        continue;
      }
      const ComponentType::FieldReader* reader = type->FindField(key);
      if (!reader) {
        fc.Error("unknown field \"" + key + "\" of " + typeName);
        continue;
      }
      // A standard exception from a reader becomes an error on this one field, and the loop goes
      // on to the next.
      try {
        (*reader)(*c, value, fc);
      } catch (const std::exception& e) {
        fc.Error(std::string("could not read the field: ") + e.what());
      }
    }
  }

  PieceTemplate& t_;
  std::shared_ptr<FieldContext::Shared> shared_;
  const ComponentRegistry& registry_;
};

// Deepest bracket nesting in JSON text (strings skipped), so that absurdly
// deep input is refused before the recursive tree conversion sees it.
int NestingDepth(const std::string& text) {
  // For {"a": ["]"]} the depth goes 1, 2, 1, 0 and the result is 2: the bracket inside the string
  // is not counted.
  int depth = 0, deepest = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char ch = text[i];
    if (inString) {
      // Skips the character after a backslash, so an escaped quote does not end the string.
      if (ch == '\\')
        ++i;
      else if (ch == '"')
        inString = false;
    } else if (ch == '"') {
      inString = true;
    } else if (ch == '[' || ch == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (ch == ']' || ch == '}') {
      // Balance is not checked here; mismatched brackets are left for ParseJson to report.
      --depth;
    }
  }
  return deepest;
}

}  // namespace

std::optional<Value> SceneLoader::ParseQuiet(const std::string& text, const std::string& file,
                                             std::string* error) {
  if (NestingDepth(text) > kMaxJsonDepth) {
    if (error)
      *error = file + ": malformed JSON: nested deeper than " + std::to_string(kMaxJsonDepth);
    return std::nullopt;
  }
  // Success is judged by the empty message, not by the value that came back.
  std::string err;
  Value doc = Value::ParseJson(text, &err);
  if (!err.empty()) {
    if (error) *error = file + ": malformed JSON: " + err;
    return std::nullopt;
  }
  return doc;
}

std::optional<Value> SceneLoader::Parse(const std::string& text, const std::string& file,
                                        Errors* errors) {
  std::string err;
  auto doc = ParseQuiet(text, file, &err);
  if (!doc) Report({err}, errors);
  return doc;
}

std::unique_ptr<PieceTemplate> SceneLoader::Build(const Value& doc, const std::string& file,
                                                  Errors* errors, bool logErrors) {
  // Shared by the contexts of this build; it gathers the errors and the work that must wait until
  // the tree is complete.
  auto shared = std::make_shared<FieldContext::Shared>();
  shared->file = file;
  FieldContext ctx(shared, "");
  auto t = std::make_unique<PieceTemplate>();
  Builder b(*t, shared);
  GameObject* root = b.Object(doc, t->holder(), ctx, 0, true);
  // A reference may name an object that comes later in the file, so resolving waits for the full
  // tree. It is skipped after an error, when parts of the tree may be absent.
  if (root && shared->errors.empty()) {
    b.Extras(doc, root);
    shared->ResolveAll(root);
  }
  // Pending work holds contexts that hold `shared`: drop it to break the cycle.
  shared->refs.clear();
  shared->late.clear();
  // Tested again because ResolveAll can add errors of its own.
  if (!shared->errors.empty() || !root) {
    // Makes sure that a null result comes with at least one message.
    if (shared->errors.empty()) shared->errors.push_back(file + ": /: nothing was built");
    if (shared->errors.size() >= shared->maxErrors)
      shared->errors.push_back(file + ": more errors not shown");
    if (logErrors)
      Report(shared->errors, errors);
    else if (errors)
      errors->insert(errors->end(), shared->errors.begin(), shared->errors.end());
    // The template is destroyed on this return, and the partly built tree goes with it.
    return nullptr;
  }
  t->SetRoot(root, file);
  return t;
}

std::unique_ptr<PieceTemplate> SceneLoader::BuildText(const std::string& text,
                                                      const std::string& file, Errors* errors) {
  auto doc = Parse(text, file, errors);
  if (!doc) return nullptr;
  return Build(*doc, file, errors);
}

// The path also serves as the file name in the messages of the later steps.
std::unique_ptr<PieceTemplate> SceneLoader::LoadTemplate(const std::string& path, Errors* errors) {
  auto text = Resources::LoadText(path);
  if (!text) {
    Report({path + ": no such file under " + Resources::Root()}, errors);
    return nullptr;
  }
  return BuildText(*text, path, errors);
}

namespace {
// Owns the template and destroys it on return, so each one passed here serves a single instance. A
// null template, from a failed build, leaves the scene untouched.
GameObject* Place(std::unique_ptr<PieceTemplate> t, Scene& scene, Transform* parent) {
  if (!t) return nullptr;
  return t->Instantiate(parent, &scene);
}
}  // namespace

// "Level_1" becomes "scenes/Level_1.json".
GameObject* SceneLoader::Load(const std::string& name, Scene& scene, Transform* parent,
                              Errors* errors) {
  return LoadFile("scenes/" + name + ".json", scene, parent, errors);
}

GameObject* SceneLoader::LoadFile(const std::string& path, Scene& scene, Transform* parent,
                                  Errors* errors) {
  return Place(LoadTemplate(path, errors), scene, parent);
}

// No file is opened: `file` only labels the text in messages and in the template.
GameObject* SceneLoader::LoadText(const std::string& text, const std::string& file, Scene& scene,
                                  Transform* parent, Errors* errors) {
  return Place(BuildText(text, file, errors), scene, parent);
}

}  // namespace hs
