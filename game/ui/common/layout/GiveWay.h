// Steps its node aside while a named part of a screen shows where one of its children would cover it: a notice that
// stands where that screen's hints and banners come and go fades out for them, lets the pointer through, and comes back
// once they have gone.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/UIPanel.h"

class GiveWay : public Component {
public:
    void Describe(Schema& schema) const override;

protected:
    void OnUpdate(float deltaTime) override;
    void OnDisable() override;

private:
    bool AnyPartShows();
    bool Covers(const Node& part) const;

    std::string screen;           // the class of the screen whose parts it watches
    std::vector<std::string> to;  // the names of those parts, "|" between them
    Handle<UIPanel> _panel;       // the screen that `_parts` were found in; a rebuilt screen is searched again
    std::vector<Handle<Node>> _parts;
};
