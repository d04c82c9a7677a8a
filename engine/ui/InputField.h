#pragma once
#include <string>

#include "engine/core/Transient.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace hs {

class Text;
class Graphic;
class Image;

// A one-line text field. Pressing it gives it the keyboard focus (platform
// text input through TextInput); typed text goes in at the caret, which
// blinks; Backspace, Delete, the arrows, Home and End edit; Return or a press
// elsewhere ends the edit. Numeric fields take only what makes a number.
class InputField : public Selectable, public ISelectHandler {
  HS_COMPONENT(InputField)

 public:
  enum class ContentType { Standard = 0, IntegerNumber = 1, DecimalNumber = 2 };

  InputField() = default;

  Ref<Text> textComponent;
  // Shown while the text is empty.
  Ref<Graphic> placeholder;
  ContentType contentType = ContentType::Standard;
  // Most characters the text may hold; 0 for no limit.
  int characterLimit = 0;
  float caretBlinkRate = 0.85f;  // blinks a second
  int caretWidth = 2;
  UIEvent<std::string> onValueChanged;
  UIEvent<std::string> onEndEdit;

  const std::string& text() const { return text_; }
  // Keeps only what the content type allows.
  void text(std::string t);
  void SetTextWithoutNotify(std::string t);

  bool isFocused() const { return focused_; }
  // Caret position in characters from the start.
  int caretPosition() const { return caret_; }
  void caretPosition(int p);
  // Whether the caret is drawn this frame (it blinks).
  bool caretVisible() const;

  void ActivateInputField();
  void DeactivateInputField();
  void OnSelect() override { ActivateInputField(); }
  void OnDeselect() override { DeactivateInputField(); }

  // Inserts typed text at the caret, as the keyboard does.
  void Insert(const std::string& typed);

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  bool Accept(char32_t c, const std::u32string& before) const;
  void Apply(bool notify);
  void UpdateCaret();

  std::u32string chars_;
  std::string text_;
  int caret_ = 0;
  TransientValue<bool> focused_;
  TransientValue<float> blinkStart_;
  Transient<Ref<Image>> caretImage_;
};

}  // namespace hs
