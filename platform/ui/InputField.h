// One line of typed text, with a caret, the clipboard and the input method.
#pragma once

#include "platform/scene/KeyboardHandler.h"
#include "platform/ui/Control.h"

class Label;

class InputField : public Control, public KeyboardHandler {
public:
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;  // when it loses the keyboard
    Event<> onSubmit;              // the enter key

    const std::string& text() const { return _text; }
    // Raises onValueChanged only on a real change.
    void SetText(std::string text);
    void Focus();

    void OnKey(const Input::KeyDown& key) override;
    void OnText(const std::string& text) override;
    void OnComposition(const std::string& text) override;
    void OnBlur() override;
    void Describe(Schema& schema) const override;

protected:
    void OnCreate() override;
    void OnUpdate(float deltaTime) override;
    void OnDestroy() override;
    void OnUse(const PointerEvent& event) override;

private:
    bool focused() const;
    size_t Before(size_t offset) const;
    size_t After(size_t offset) const;
    std::string Typeable(const std::string& text, size_t room) const;
    void Replace(size_t from, size_t to, const std::string& text);
    void MoveCaret(size_t offset);
    void Show();

    Handle<Label> inputText, inputPlaceholder;
    Handle<Node> inputCaret, inputSelection;
    int characterLimit = 200;
    bool digitsOnly = false;

    std::string _text, _composition;
    size_t _caret = 0;  // in bytes
    bool _allSelected = false;
    float _blinkTime = 0;
};
