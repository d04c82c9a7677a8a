#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/PieceTemplate.h"
#include "engine/core/Value.h"

namespace hs {

// Scene and piece files (JSON) to object trees. A file is one object:
//   { "name": "Level_1", "active": true, "tag": "Untagged", "layer": "Default",
//     "position": [x, y(, z)], "rotation": z or [x, y, z], "scale": s or [x, y(, z)],
//     "components": [ { "type": "SpriteRenderer", "sprite": "emoji:🍎", ... } ],
//     "children": [ { ... } ],
//     "solution": [...], "wrong": [...] }      (root only; kept in PieceData)
// Component fields are those registered in the ComponentRegistry; "enabled"
// works on every component. References and bindings: ComponentRegistry.h.
//
// Every problem (malformed JSON, unknown key, component type or field, a value
// of the wrong type, a reference that does not resolve, a binding to a missing
// method) is one error "<file>: <JSON pointer>: <problem>", logged, and the
// load fails as a whole: the tree is built as a template first, so nothing
// reaches the live scene unless every check passed.
class SceneLoader {
 public:
  using Errors = std::vector<std::string>;

  // JSON text to a document; main thread (logs). Null (and an error) when malformed.
  static std::optional<Value> Parse(const std::string& text, const std::string& file,
                                    Errors* errors = nullptr);
  // Same without logging; safe on any thread. `error` gets the one message.
  static std::optional<Value> ParseQuiet(const std::string& text, const std::string& file,
                                         std::string* error);
  // A parsed document to a template; main thread. Null when anything is wrong.
  // logErrors false leaves the reporting to the caller (the asset store).
  static std::unique_ptr<PieceTemplate> Build(const Value& doc, const std::string& file,
                                              Errors* errors = nullptr, bool logErrors = true);
  // Parse + Build of JSON text.
  static std::unique_ptr<PieceTemplate> BuildText(const std::string& text, const std::string& file,
                                                  Errors* errors = nullptr);
  // A file under the content root ("Level/Level_3.json") to a template.
  static std::unique_ptr<PieceTemplate> LoadTemplate(const std::string& path,
                                                     Errors* errors = nullptr);

  // content/scenes/NAME.json into `scene` under `parent` (a root by default).
  // Returns the new root object, or null with nothing added.
  static GameObject* Load(const std::string& name, Scene& scene, Transform* parent = nullptr,
                          Errors* errors = nullptr);
  // Same for any file under the content root, and for text already in hand.
  static GameObject* LoadFile(const std::string& path, Scene& scene, Transform* parent = nullptr,
                              Errors* errors = nullptr);
  static GameObject* LoadText(const std::string& text, const std::string& file, Scene& scene,
                              Transform* parent = nullptr, Errors* errors = nullptr);

  // Deepest nesting of children a file may have (guards the stack).
  static constexpr int kMaxDepth = 64;
  // Deepest bracket nesting of the JSON text itself.
  static constexpr int kMaxJsonDepth = 512;
};

}  // namespace hs
