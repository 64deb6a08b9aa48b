// The channel to the toast line.
#pragma once

#include <string>

#include "game/core/ModelBase.h"
#include "game/tables/Text.h"

class ModelMessage : public ModelBase<ModelMessage> {
public:
    Event<std::string> onShowTopMessage;

    void ShowTopMessage(const std::string& text) { onShowTopMessage.Raise(text); }
};

// Shows a text of the text table, filled with `values`: `ShowToast(Text::NotEnoughGold);`
template <class... Values>
void ShowToast(int textId, const Values&... values) {
    const std::string text = Text::Get(textId, values...);
    if (!text.empty()) ModelMessage::inst().ShowTopMessage(text);
}
