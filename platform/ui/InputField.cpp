/*
 * Edits one line of UTF-8 text around a caret counted in bytes. Edits pass through Replace and
 * caret moves through MoveCaret, and both end in Show, which sets the label, caret and selection
 * anew from the fields. Text that the input method is still composing stays apart from _text and
 * is only shown at the caret. The caret must lie within _text and between two characters, since
 * Show inserts there.
 */
#include "platform/ui/InputField.h"

#include <utf8cpp/utf8.h>

#include <cmath>

#include "platform/scene/Scene.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"
#include "platform/window/Window.h"

namespace {

constexpr float kBlinkPeriod = 1;

bool IsContinuation(char byte) { return (byte & 0xc0) == 0x80; }

// A UTF-8 character has exactly one byte that is not a continuation byte: a plain letter and a
// two-byte one give 3 - 1 = 2.
size_t CharacterCount(std::string_view text) {
    return text.size() - std::count_if(text.begin(), text.end(), IsContinuation);
}

}  // namespace

void InputField::OnCreate() {
    feedback = false;
    _caret = _text.size();
    Show();
}

void InputField::OnDestroy() {
    if (focused()) TextInput::Stop();
}

bool InputField::focused() const { return Scene::inst().focus() == this; }

// The caret moves after the text is replaced, as its old offset could lie past the new end.
// characterLimit and digitsOnly are not applied here, only to what comes through OnText.
void InputField::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    MoveCaret(_text.size());
    onValueChanged.Raise(std::string(_text));  // a copy: a handler may set another text
}

void InputField::Focus() {
    Scene::inst().Focus(this);
    TextInput::Start(node().screenRect());
    MoveCaret(_text.size());
}

void InputField::OnUse(const PointerEvent& event) {
    // Measured before Focus, which puts the caret at the end and may slide the line under the
    // pointer.
    const size_t offset =
        inputText->layout().OffsetAt(inputText->node().ScreenToLocal(event.position).x - inputText->textRect().min.x);
    Focus();
    // The label may also show a composition, so the offset can exceed the length of _text.
    MoveCaret(std::min(offset, _text.size()));
}

void InputField::OnBlur() {
    TextInput::Stop();
    // Cleared before MoveCaret, whose Show would still draw it.
    _composition.clear();
    MoveCaret(0);
    onEndEdit.Raise(std::string(_text));
}

// Goes back over continuation bytes to the first byte of the previous character; at 0 it stays.
size_t InputField::Before(size_t offset) const {
    while (offset > 0 && IsContinuation(_text[--offset])) continue;
    return offset;
}

size_t InputField::After(size_t offset) const {
    while (offset < _text.size() && IsContinuation(_text[++offset])) continue;
    return offset;
}

void InputField::OnKey(const Input::KeyDown& key) {
    if (!_composition.empty()) return;  // the keys are the input method's
    switch (key.key) {
        case Key::Backspace: return Replace(Before(_caret), _caret, "");
        case Key::Delete: return Replace(_caret, After(_caret), "");
        case Key::Left: return MoveCaret(Before(_caret));
        case Key::Right: return MoveCaret(After(_caret));
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(_text.size());
        case Key::Paste: return OnText(Clipboard::Get());
        case Key::Copy: return Clipboard::Set(_text);
        case Key::Escape: return Scene::inst().Focus(nullptr);
        case Key::Enter: Scene::inst().Focus(nullptr); return onSubmit.Raise();
        case Key::SelectAll: _allSelected = !_text.empty(); return Show();
    }
}

void InputField::OnText(const std::string& text) {
    _composition.clear();
    // A full selection is about to be replaced, so it takes no room. With a limit of 200 and 198
    // characters kept, a paste of 5 brings in its first 2. The inner min keeps the unsigned
    // subtraction from wrapping when the text is already over the limit.
    const size_t kept = _allSelected ? 0 : CharacterCount(_text), limit = std::max(characterLimit, 0);
    Replace(_caret, _caret, Typeable(text, limit - std::min(kept, limit)));
}

void InputField::OnComposition(const std::string& text) {
    _composition = text;
    Show();
}

// The first `room` characters of `text` that this field takes.
std::string InputField::Typeable(const std::string& text, size_t room) const {
    // Invalid bytes are replaced first because utf8to32 throws on them. Unwanted characters are
    // erased before the cut, so they use up no room.
    std::u32string characters = utf8::utf8to32(utf8::replace_invalid(text));
    std::erase_if(characters,
                  [this](char32_t c) { return digitsOnly ? c < U'0' || c > U'9' : c < U' ' || c == U'\x7f'; });
    return utf8::utf32to8(characters.substr(0, room));
}

void InputField::Replace(size_t from, size_t to, const std::string& text) {
    if (_allSelected) std::tie(from, to) = std::pair(0, _text.size());
    const std::string before = _text;
    _text.replace(from, to - from, text);
    MoveCaret(from + text.size());
    if (_text != before) onValueChanged.Raise(std::string(_text));
}

void InputField::MoveCaret(size_t offset) {
    _caret = offset;
    _allSelected = false;
    _blinkTime = 0;
    Show();
}

void InputField::Show() {
    inputText->SetText(std::string(_text).insert(_caret, _composition));
    inputPlaceholder->SetActive(inputText->text().empty());
    inputSelection->SetActive(_allSelected);
    inputCaret->SetActive(focused());
    inputCaret->SetAlpha(1);

    // A text longer than the field slides left to keep the caret in sight.
    Node& line = inputText->node();
    const float caretX = inputText->layout().CaretX(_caret + _composition.size());
    inputCaret->SetAnchoredPosition({caretX, 0});
    // With a parent 200 wide, a caret 2 wide and caretX at 250, the line moves to -52. Without
    // focus the text shows from its start.
    line.SetAnchoredPosition({focused() ? std::min(0.f, line.parent()->width() - inputCaret->width() - caretX) : 0, 0});
}

void InputField::OnUpdate(float deltaTime) {
    if (!focused()) return;
    _blinkTime = std::fmod(_blinkTime + deltaTime, kBlinkPeriod);
    inputCaret->SetAlpha(_blinkTime < kBlinkPeriod / 2 ? 1 : 0);
}

void InputField::Describe(Schema& schema) const {
    Control::Describe(schema);
    BIND_FIELDS(inputText, inputPlaceholder, inputCaret, inputSelection);
    schema.Value("text", &InputField::_text);
    BIND_VALUES(characterLimit, digitsOnly);
    BIND_SIGNALS(onValueChanged, onEndEdit, onSubmit);
}
