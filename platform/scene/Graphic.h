// The base of components that draw: a node has at most one.
#pragma once

#include <memory>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

class DrawList;
class Material;

// Where and how a graphic is to be drawn.
struct Brush {
    DrawList& list;
    const Transform& toScreen;
    const Rect& clip;
    Color tint;  // to multiply the graphic's own colours by
    const std::shared_ptr<Material>& material;
};

class Graphic : public Component {
public:
    Color color() const { return _color; }
    void SetColor(Color color);
    // Multiplies the colour; controls use it to answer to hover and press.
    void SetShade(Color shade);
    // Empty for the default material.
    const std::shared_ptr<Material>& material() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material);

    void Describe(Schema& schema) const override;

protected:
    virtual void Draw(const Brush& brush) = 0;
    // Asks for a new Draw.
    void Redraw();

private:
    friend class ScenePainter;

    Color _color, _shade;
    std::shared_ptr<Material> _material;
};
