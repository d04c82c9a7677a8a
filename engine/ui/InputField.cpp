/*
 * Edits one line of text held twice: chars_ has one element per code point and is what edits
 * change, while text_ is the UTF-8 copy that is shown and handed to listeners. While focused,
 * Update takes typed text first, then the editing keys, then Return. Code that changes chars_ must
 * bring caret_ back into 0..size and then call Apply, which rebuilds text_, shows it and may
 * notify. UpdateCaret then measures the shown text to place the caret image.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/input/Input.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"

namespace hs {

// before holds the characters ahead of the insertion point, so the same test serves a text built
// from scratch and typing in the middle.
bool InputField::Accept(char32_t c, const std::u32string& before) const {
  if (c < 0x20 || c == 0x7F) return false;  // control characters
  switch (contentType) {
    case ContentType::IntegerNumber:
      if (c >= '0' && c <= '9') return true;
      return c == '-' && before.empty();
    case ContentType::DecimalNumber:
      if (c >= '0' && c <= '9') return true;
      if (c == '-') return before.empty();
      return c == '.' && before.find(U'.') == std::u32string::npos;
    default:
      return true;
  }
}

void InputField::Apply(bool notify) {
  std::string t = EncodeUtf8(chars_);
  // Compared before text_ is overwritten, so a pass that yields the same text raises no event.
  bool changed = t != text_;
  text_ = std::move(t);
  if (textComponent) textComponent->text(text_);
  if (placeholder) placeholder->enabled(text_.empty());
  UpdateCaret();
  // Comes last, so a listener already finds the new text, placeholder and caret in place.
  if (changed && notify) onValueChanged.Invoke(text_);
}

// Filters character by character against what was kept so far. With IntegerNumber and a limit of
// 3, "1a-234" drops the letter and the late minus and stops at "123".
void InputField::text(std::string t) {
  std::u32string in = DecodeUtf8(t), kept;
  for (char32_t c : in) {
    if (characterLimit > 0 && static_cast<int>(kept.size()) >= characterLimit) break;
    if (Accept(c, kept)) kept += c;
  }
  chars_ = kept;
  caret_ = std::clamp(caret_, 0, static_cast<int>(chars_.size()));
  // During an edit the caret stays where it was, within bounds; otherwise it goes to the end.
  if (!focused_) caret_ = static_cast<int>(chars_.size());
  Apply(true);
}

void InputField::SetTextWithoutNotify(std::string t) {
  std::u32string in = DecodeUtf8(t), kept;
  for (char32_t c : in) {
    if (characterLimit > 0 && static_cast<int>(kept.size()) >= characterLimit) break;
    if (Accept(c, kept)) kept += c;
  }
  chars_ = kept;
  caret_ = std::min(caret_, static_cast<int>(chars_.size()));
  Apply(false);
}

void InputField::caretPosition(int p) {
  caret_ = std::clamp(p, 0, static_cast<int>(chars_.size()));
  blinkStart_ = Time::unscaledTime();
  UpdateCaret();
}

// A refused character is skipped and the rest still goes in. The caret advances with each one
// taken, so typing "xy" at caret 1 of "ab" gives "axyb" with the caret at 3.
void InputField::Insert(const std::string& typed) {
  bool any = false;
  for (char32_t c : DecodeUtf8(typed)) {
    if (characterLimit > 0 && static_cast<int>(chars_.size()) >= characterLimit) break;
    std::u32string before = chars_.substr(0, static_cast<size_t>(caret_));
    if (!Accept(c, before)) continue;
    chars_.insert(chars_.begin() + caret_, c);
    ++caret_;
    any = true;
  }
  if (any) {
    blinkStart_ = Time::unscaledTime();
    Apply(true);
  }
}

void InputField::ActivateInputField() {
  if (focused_ || !IsInteractable()) return;
  focused_ = true;
  caret_ = static_cast<int>(chars_.size());
  blinkStart_ = Time::unscaledTime();
  TextInput::Start();
  UpdateCaret();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the selection is, so a call that comes back through OnDeselect stops at the
  // check above and onEndEdit fires once.
  focused_ = false;
  TextInput::Stop();
  UpdateCaret();
  if (EventSystem* es = EventSystem::current(); es && es->selected() == gameObject())
    es->SetSelected(nullptr);
  onEndEdit.Invoke(text_);
}

bool InputField::caretVisible() const {
  if (!focused_) return false;
  if (caretBlinkRate <= 0) return true;
  // One blink is a lit half and a dark half: at 0.85 a second the period is about 1.18 s, with the
  // caret shown for the first 0.59 s. Resetting blinkStart_ therefore shows it at once after an
  // edit or move.
  float period = 1.f / caretBlinkRate;
  float t = std::fmod(Time::unscaledTime() - blinkStart_, period);
  return t < period * 0.5f;
}

void InputField::Start() {
  // Text already in the component wins over text_.
  if (textComponent)
    chars_ = DecodeUtf8(textComponent->text().empty() ? text_ : textComponent->text());
  caret_ = static_cast<int>(chars_.size());
  Apply(false);
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::Update() {
  Selectable::Update();
  if (!focused_) {
    if (caretImage_) caretImage_->enabled(false);
    return;
  }
  std::string typed = TextInput::Take();
  if (!typed.empty()) Insert(typed);
  bool edited = false;
  if (Input::GetKeyDown(KeyCode::Backspace) && caret_ > 0) {
    // Steps the caret back first, so the character before it goes; Delete below leaves the caret
    // alone.
    chars_.erase(static_cast<size_t>(--caret_), 1);
    edited = true;
  }
  if (Input::GetKeyDown(KeyCode::Delete) && caret_ < static_cast<int>(chars_.size())) {
    chars_.erase(static_cast<size_t>(caret_), 1);
    edited = true;
  }
  // caretPosition clamps, so a step past either end is harmless.
  if (Input::GetKeyDown(KeyCode::LeftArrow)) caretPosition(caret_ - 1);
  if (Input::GetKeyDown(KeyCode::RightArrow)) caretPosition(caret_ + 1);
  if (Input::GetKeyDown(KeyCode::Home)) caretPosition(0);
  if (Input::GetKeyDown(KeyCode::End)) caretPosition(static_cast<int>(chars_.size()));
  if (edited) {
    blinkStart_ = Time::unscaledTime();
    Apply(true);
  }
  // Handled after the edits, so onEndEdit receives text_ with this frame's changes.
  if (Input::GetKeyDown(KeyCode::Return)) {
    DeactivateInputField();
    return;
  }
  UpdateCaret();
}

void InputField::UpdateCaret() {
  Text* t = textComponent.get();
  if (!t) return;
  if (!caretImage_) {
    if (!focused_) return;
    // The caret is a thin image over the text, made when first needed.
    GameObject* g = scene()->CreateGameObject("Caret", t->transform());
    auto* r = g->AddComponent<RectTransform>();
    // Anchored to the left edge over the full height of the text's rectangle, so the x set below
    // counts from that edge.
    r->Set({0, 0}, {0, 1}, {0.5f, 0.5f}, {static_cast<float>(caretWidth), 0}, {0, 0});
    caretImage_ = g->AddComponent<Image>();
    caretImage_->raycastTarget(false);
  }
  Image* img = caretImage_.get();
  img->enabled(caretVisible());
  if (!focused_) return;
  Color c = t->color();
  img->color(c);
  // Where the caret sits: after the text before it, from the text's alignment.
  TextStyle st;
  st.size = std::max(1, t->fontSizeUsed());
  // Measures what is drawn, since capitals differ in width from the typed letters.
  std::string shown = t->uppercase ? t->displayText() : text_;
  std::u32string all = DecodeUtf8(shown);
  std::string before = EncodeUtf8(
      all.substr(0, static_cast<size_t>(std::min<int>(caret_, static_cast<int>(all.size())))));
  float wBefore =
      before.empty() ? 0.f : static_cast<float>(TextRasterizer::Measure(before, st).width);
  float wAll = shown.empty() ? 0.f : static_cast<float>(TextRasterizer::Measure(shown, st).width);
  RectTransform* tr = t->rectTransform();
  if (!tr) return;
  float width = tr->rect().width;
  int col = static_cast<int>(t->alignment) % 3;
  // For a width of 200 and text 80 wide, the text starts at 0, 60 or 120 by column; with 30 before
  // the caret, it lands at 30, 90 or 150.
  float start = col == 0 ? 0 : col == 1 ? (width - wAll) * 0.5f : width - wAll;
  if (auto* r = img->rectTransform()) r->anchoredPosition({start + wBefore, 0});
}

}  // namespace hs
