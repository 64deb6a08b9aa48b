#include "game/ui/common/guide/UIGuideText.h"

#include <algorithm>
#include <cmath>

#include "platform/text/RichText.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"

void UIGuideText::OnCreate() {
    _textContent = node().GetInChildren<Label>();
    _textContent->node().SetWidth(MAX_WIDTH);
}

void UIGuideText::Show(const std::string& text, float time) {
    _typing.Stop();
    _textContent->SetText(text);
    FitTo(text);
    if (time > 0) _typing = StartRoutine(Type(text, time));
}

void UIGuideText::FitTo(const std::string& text) {
    const float width = _textContent->PreferredWidth(text);
    // Breaking between words can take a line more than the width alone would.
    const float lines = std::max<float>(std::ceil(width / MAX_WIDTH), _textContent->layout().lineCount());
    node().SetSize({std::min(width, MAX_WIDTH) + OFFSET_WIDTH, _height * lines + OFFSET_HEIGHT});
}

// Counted by the time gone by, as a character may take less than a frame. Colour tags take no time.
Routine UIGuideText::Type(std::string text, float time) {
    const auto characters = RichText::Parse(text, false, true).looks;
    for (float elapsed = 0;; elapsed += Time::deltaTime()) {
        const size_t typed = static_cast<size_t>(elapsed / time * static_cast<float>(characters.size())) + 1;
        if (typed >= characters.size()) break;
        _textContent->SetText(text.substr(0, characters[typed].offset));
        co_await NextFrame();
    }
    _textContent->SetText(text);
}
