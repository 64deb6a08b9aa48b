// Draws a text. On an axis without a set length the node follows the text; otherwise the text wraps and shrinks to fit.
#pragma once

#include "platform/scene/Graphic.h"
#include "platform/scene/Layout.h"
#include "platform/template/Values.h"
#include "platform/text/TextLayout.h"

// Implemented by a component that reshapes the glyphs of the label on its node.
class MeshEffect {
public:
    // Three vertices a triangle and two triangles a glyph, in the label's own space. Their number must stay.
    virtual void ModifyMesh(std::vector<Vertex>& triangles) = 0;

protected:
    ~MeshEffect() = default;
};

class Label : public Graphic, public Layout {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string text);
    void SetText(std::integral auto number) { SetText(std::to_string(number)); }
    // For what a player typed: it is never read as colour tags.
    void SetPlainText(std::string_view text) { SetText(_style.richText ? EscapeRichText(text) : std::string(text)); }

    float fontSize() const { return _style.size; }
    void SetFontSize(float size);
    // The width of `text` on one line, in this label's font.
    float PreferredWidth(std::string_view text) const;

    // The text as it is set in the box.
    const TextLayout& layout();
    // True when it does not fit its box even at the smallest size.
    bool overflows();
    // What the text covers, in the node's own space.
    Rect textRect();
    // Asks for the effect to run again.
    void SetVerticesDirty();

    void Arrange() override;
    void Describe(Schema& schema) const override;

protected:
    void Draw(const Brush& brush) override;

private:
    void Invalidate();
    Vec2 Room() const;
    void BuildMesh(float pixelsPerUnit);

    void SetBold(bool bold) { _style.bold = bold; }
    void SetWrap(bool wrap) { _style.wrap = wrap; }
    void SetRichText(bool rich) { _style.richText = rich; }
    void SetLineSpacing(float spacing) { _style.lineSpacing = spacing; }
    void SetAlignment(Alignment alignment);
    void SetOutline(float width);
    void SetOutlineColor(Color color);
    void SetShadow(bool shadow);

    std::string _text;
    TextStyle _style{.align = TextAlign::Center};
    Vec2 _alignment{0.5f};
    Color _outlineColor = Color::black;
    float _minFontSize = 0;  // 0: a share of the font size
    float _maxWidth = TextLayout::kUnbounded;

    TextLayout _layout;
    std::optional<Vec2> _layoutRoom;  // what `_layout` was made for; empty when it is stale
    bool _overflows = false;
    std::vector<GlyphRun> _mesh;
    float _meshPixelsPerUnit = 0;  // 0 when `_mesh` is stale
};
