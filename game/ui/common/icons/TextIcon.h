// A line of text beside a hero's icon.
#pragma once

#include <string>

#include "platform/scene/Component.h"

class Image;
class Label;

class TextIcon : public Component {
public:
    Handle<Image> heroIcon;

    int heroId() const { return _heroID; }
    void Init(int heroid, const std::string& text);
    void Describe(Schema& schema) const override;

private:
    Handle<Label> _text;
    int _heroID = 0;
};
