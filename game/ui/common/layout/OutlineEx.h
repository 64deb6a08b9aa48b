// Outlines the label on its node with a shader, for which it grows every glyph by the width of the outline.
#pragma once

#include <memory>

#include "platform/ui/Label.h"

class OutlineEx : public Component, public MeshEffect {
public:
    Color OutlineColor = Color::white;  // a change shows once its alpha has changed
    int OutlineWidth = 0;

    void ModifyMesh(std::vector<Vertex>& triangles) override;
    void Describe(Schema& schema) const override;

protected:
    void OnStart() override;
    void OnUpdate(float) override;

private:
    void Refresh();

    Handle<Label> _label;
    std::shared_ptr<Material> _material;
    float _lastAlpha = 0;
};
