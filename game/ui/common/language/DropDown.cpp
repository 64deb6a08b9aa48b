/*
 * Keeps the control and index in step with the language: onOpen selects the entry for Current_Lan,
 * and Drop_select finds the chosen caption among the options and raises clickEvent with it.
 */
#include "game/ui/common/language/DropDown.h"

#include "game/core/LanguageLoader.h"
#include "platform/template/Schema.h"
#include "platform/ui/ComboBox.h"

namespace {

// Positions in the control's options, so the template must list Chinese first and English second.
constexpr int kChineseEntry = 0, kEnglishEntry = 1;

}  // namespace

void DropDown::OnCreate() { dpn = node().Get<ComboBox>(); }

void DropDown::onOpen(int) {
    index = LanguageLoader::inst().Current_Lan == "en" ? kEnglishEntry : kChineseEntry;
    dpn->SetValue(index);
}

void DropDown::Drop_select(int) {
    const std::string caption = dpn->captionText();
    const auto& options = dpn->options();
    // A caption that is not among the options leaves index as it was, yet clickEvent is still
    // raised.
    if (const auto chosen = std::ranges::find(options, caption); chosen != options.end())
        index = static_cast<int>(chosen - options.begin());
    clickEvent.Raise(caption);
}

void DropDown::Describe(Schema& schema) const {
    BIND_ACTIONS(Drop_select);
    BIND_SIGNALS(clickEvent);
}
