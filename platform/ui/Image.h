// Draws a sprite in its node's rectangle: nine-sliced when it has a border, else keeping its shape.
#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/scene/Graphic.h"

class Image : public Graphic {
public:
    // How a sprite without a border meets a rectangle of another shape.
    enum class Fit { Contain, Stretch, Cover };
    enum class FillMethod { Horizontal, Vertical };

    // Without a sprite nothing is drawn.
    const SpritePtr& sprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite);
    // The sprite at an asset path; none for the empty path.
    void SetSprite(const std::string& path);
    void SetNativeSize();

    // The share that is drawn, from the left or from the bottom.
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    void Describe(Schema& schema) const override;

protected:
    void Draw(const Brush& brush) override;

private:
    void FitNodeToSprite();
    void DrawWhole(const Brush& brush, uint32_t color) const;
    void DrawSliced(const Brush& brush, uint32_t color) const;
    Rect Filled(Rect area) const;

    SpritePtr _sprite;
    Fit _fit = Fit::Contain;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1;
};
