/*
 * Stores a graphic's look and asks the node for a redraw when a setter changes it. Repeating a
 * value costs nothing; materials are compared by pointer, so changes inside one go unnoticed here.
 */
#include "platform/scene/Graphic.h"

#include "platform/scene/Node.h"
#include "platform/template/Schema.h"

void Graphic::SetColor(Color color) {
    if (std::exchange(_color, color) != color) Redraw();
}

void Graphic::SetShade(Color shade) {
    if (std::exchange(_shade, shade) != shade) Redraw();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    if (_material == material) return;
    _material = std::move(material);
    Redraw();
}

void Graphic::Redraw() { node().Redraw(); }

void Graphic::Describe(Schema& schema) const {
    schema.Value("color", &Graphic::SetColor);
    schema.Value("material", &Graphic::SetMaterial);
}
