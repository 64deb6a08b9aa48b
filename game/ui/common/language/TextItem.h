// Fills a template's fixed labels from the text table: the first label gets the first id's text, and so on.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

class Label;

class TextItem : public Component {
public:
    void Describe(Schema& schema) const override;

protected:
    void OnCreate() override;

private:
    std::vector<Handle<Label>> textList;
    std::vector<int> lablist;
};
