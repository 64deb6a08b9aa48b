/*
 * Builds a drop-down list when it is opened and takes it down when it closes. OnUse copies the
 * entry node once for each option, or closes the list if it is open. A click on a copy closes the
 * list and passes the copy's index to SetValue, which updates the caption and raises the event.
 */
#include "platform/ui/ComboBox.h"

#include "platform/template/Schema.h"
#include "platform/template/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

void ComboBox::OnCreate() {
    feedback = false;
    // Serves only as the pattern for AddEntry, which switches each copy on.
    comboEntry->SetActive(false);
    // The schema writes `_options` and `_value` directly; this clamps the value and sets the
    // caption.
    SetOptions(_options);
}

void ComboBox::SetOptions(std::vector<std::string> options) {
    // Entries on show carry indexes into the old options.
    CloseList();
    _options = std::move(options);
    _value = Clamped(_value);
    comboCaption->SetText(captionText());
}

void ComboBox::SetValue(int index) {
    index = Clamped(index);
    if (std::exchange(_value, index) == index) return;
    comboCaption->SetText(captionText());
    onValueChanged.Raise(index);
}

void ComboBox::OnUse(const PointerEvent&) {
    if (comboList->activeSelf()) return CloseList();
    for (int index = 0; index < std::ssize(_options); ++index) AddEntry(index);
    comboList->SetActive(true);
}

void ComboBox::AddEntry(int index) {
    Node& entry = Instantiate(*comboEntry, *comboEntry->parent());
    _entries.emplace_back(entry);
    entry.SetName("option" + ToText(index));
    entry.SetActive(true);
    Handle(entry.GetInChildren<Label>())->SetText(_options[index]);
    entry.GetOrAdd<Button>().onClick.Subscribe(this, [this, index] {
        CloseList();
        SetValue(index);
    });
}

void ComboBox::CloseList() {
    comboList->SetActive(false);
    for (const auto& entry : std::exchange(_entries, {})) entry->Destroy();
}

void ComboBox::Describe(Schema& schema) const {
    Control::Describe(schema);
    BIND_FIELDS(comboCaption, comboList, comboEntry);
    schema.Value("options", &ComboBox::_options);
    schema.Value("value", &ComboBox::_value);
    BIND_SIGNALS(onValueChanged);
}
