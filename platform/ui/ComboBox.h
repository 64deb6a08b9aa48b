// A drop-down: a caption that opens a list of options to choose one from.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Control.h"

class Label;

class ComboBox : public Control {
public:
    Event<int> onValueChanged;

    const std::vector<std::string>& options() const { return _options; }
    // Keeps the position if there still is one, without raising the event.
    void SetOptions(std::vector<std::string> options);
    int value() const { return _value; }
    // Clamped; raises the event only on a real change.
    void SetValue(int index);
    // The chosen option; empty without options.
    std::string captionText() const { return _options.empty() ? std::string() : _options[_value]; }

    void Describe(Schema& schema) const override;

protected:
    void OnCreate() override;
    void OnUse(const PointerEvent&) override;

private:
    int Clamped(int index) const { return std::max(0, std::min(index, static_cast<int>(_options.size()) - 1)); }
    void AddEntry(int index);
    void CloseList();

    Handle<Label> comboCaption;
    Handle<Node> comboList;   // has a canvas of its own, to be drawn above everything
    Handle<Node> comboEntry;  // a button with a label, copied for each option
    std::vector<std::string> _options;
    std::vector<Handle<Node>> _entries;
    int _value = 0;
};
