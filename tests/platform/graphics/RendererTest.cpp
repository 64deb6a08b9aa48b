/*
 * Draws small scenes into a hidden window and judges them by the pixels read back and the number
 * of draw calls. Add fills the list, Draw renders it and keeps the frame, and Shows and Count then
 * examine that frame. The list isn't emptied by Draw, so a test can draw it again, change a
 * material in between, or clear it to start a new scene. A last test covers atlas pages without
 * drawing anything.
 */
#include "platform/graphics/Renderer.h"

#include <gtest/gtest.h>

#include "platform/graphics/DrawList.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture.h"
#include "platform/text/TextLayout.h"
#include "platform/window/Window.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Pictures.h"

namespace {

const Vec2 kSize{64, 64};
const Rect kScreen{{0, 0}, kSize};
// The halves meet at x 32 and cover 32 x 64 pixels each, the number that several counts below
// expect.
const Rect kLeft{{0, 0}, {32, 64}}, kRight{{32, 0}, {64, 64}};

// Reads the shader that ships with the game, so these tests fail along with it. A missing file
// throws here, and each call builds a shader and material of its own.
MaterialPtr ShippedMaterial(const std::string& name) {
    const auto source = Files::Read(VELMORA_SOURCE_ASSETS "/Shader/" + name + ".glsl");
    return std::make_shared<Material>(std::make_shared<Shader>(name, source.value()));
}

SpritePtr Plain(Color color, glm::ivec2 size = {4, 4}) { return Sprite::FromPng(PlainPng(size, color)); }

class RendererTest : public testing::Test {
protected:
    void Add(const SpritePtr& sprite, const Rect& area, Color tint = Color::white,
             const MaterialPtr& material = nullptr, const Rect& clip = DrawList::kNoClip) {
        list.Add(sprite->texture, material, clip, 1)[0] = MakeQuad(area, sprite->uv, PackColor(tint));
    }

    // Draws in a window of its own each time, so every test with two frames also shows that textures outlive one.
    void Draw() {
        const Window window({.size = kSize, .hidden = true});
        Renderer renderer;
        renderer.Draw(list, kSize);
        // The count and the pixels are copied out because the renderer and its window end with
        // this method.
        drawCalls = renderer.drawCalls();
        _frame = renderer.ReadPixels();
    }

    testing::AssertionResult Shows(int x, int y, Color expected, int tolerance = 3) const {
        // Here y runs as in the areas given to Add, while the frame's rows run the other way: y 63
        // is row 0. Alpha isn't compared.
        const uint8_t* pixel = _frame.At(x, _frame.size.y - 1 - y);
        const auto near = [&](int channel, float share) { return std::abs(pixel[channel] - share * 255) <= tolerance; };
        if (near(0, expected.r) && near(1, expected.g) && near(2, expected.b)) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it is " << +pixel[0] << " " << +pixel[1] << " " << +pixel[2];
    }

    int Count(Color color) const {
        int count = 0;
        for (int y = 0; y < _frame.size.y; ++y)
            for (int x = 0; x < _frame.size.x; ++x) count += Shows(x, y, color) ? 1 : 0;
        return count;
    }

    DrawList list;
    int drawCalls = 0;

private:
    Bitmap _frame;
};

TEST_F(RendererTest, SpritesOfOnePageAreOneCallUprightAndDoNotBleed) {
    // The picture's first two rows are red and must end up at the high end of y. The column at x
    // 31 touches the green half, so a leak from the neighbour on the shared page would show there.
    Add(Sprite::FromPng(PaintPng({4, 4}, [](int, int y) { return y < 2 ? Color::red : Color::white; })), kLeft);
    Add(Plain(Color::green), kRight);
    for (int frame = 0; frame < 2; ++frame) {
        Draw();
        EXPECT_EQ(drawCalls, 1);
        EXPECT_TRUE(Shows(31, 63, Color::red));
        EXPECT_TRUE(Shows(31, 0, Color::white));
        EXPECT_EQ(Count(Color::green), 32 * 64);
    }
}

TEST_F(RendererTest, BlendsTintsAndClips) {
    Add(Sprite::White(), kScreen, Color::red);
    Add(Plain(Color::green.WithAlpha(0.5f)), kLeft);
    Add(Sprite::White(), kRight, Color::black.WithAlpha(0.5f), nullptr, {{0, 0}, {64, 10}});
    Draw();
    // Half of the green over red leaves half of each.
    EXPECT_TRUE(Shows(5, 30, {0.5f, 0.5f, 0}));
    EXPECT_TRUE(Shows(40, 9, {0.5f, 0, 0}));
    // The clip ends at y 10, which is already outside: row 9 is darkened and row 10 isn't.
    EXPECT_TRUE(Shows(40, 10, Color::red));
}

TEST_F(RendererTest, SkipsOnlyWhatAnOpaqueBackdropHides) {
    // The wide sprites have to lie on another texture than the small red one. If they shared a
    // page, one call could mean two quads drawn together and not one skipped.
    const glm::ivec2 large{600, 2};
    const SpritePtr opaque = Plain(Color::green, large), glass = Plain(Color::green.WithAlpha(0.9f), large);
    const auto callsUnder = [&](auto... backdrop) {
        list.Clear();
        Add(Plain(Color::red), kScreen);
        Add(backdrop...);
        Draw();
        return drawCalls;
    };
    EXPECT_EQ(callsUnder(opaque, kScreen), 1);
    EXPECT_EQ(Count(Color::green), 64 * 64);
    // Each of these cases breaks one condition for hiding what lies below: a picture with alpha,
    // an area that is too small, a tint with alpha, and a clip that cuts the backdrop.
    EXPECT_EQ(callsUnder(glass, kScreen), 2);
    EXPECT_EQ(callsUnder(opaque, kLeft), 2);
    EXPECT_EQ(callsUnder(opaque, kScreen, Color::white.WithAlpha(0.9f)), 2);
    EXPECT_EQ(callsUnder(opaque, kScreen, Color::white, nullptr, kLeft), 2);
}

TEST_F(RendererTest, DrawsMoreQuadsThanIndicesReach) {
    // With the green one there are 17001 quads of four corners, 68004 in all, more than the 65536
    // that a 16-bit index can tell apart. Green comes last, so it is lost or misplaced if the
    // indices wrap round.
    for (int i = 0; i < 17000; ++i) Add(Sprite::White(), {{0, 0}, {1, 1}}, Color::red);
    Add(Sprite::White(), kRight, Color::green);
    Draw();
    EXPECT_EQ(Count(Color::green), 32 * 64);
}

TEST_F(RendererTest, ATextureWeighsOnTheDeviceFromItsFirstDrawUntilItGoes) {
    const size_t before = Texture::deviceBytes();
    SpritePtr big = Plain(Color::red, {400, 300});
    Add(big, {{0, 0}, {400, 300}});
    EXPECT_EQ(Texture::deviceBytes(), before);
    Draw();
    // Four bytes for each of the 120000 pixels make 480000. Creating the sprite and listing it
    // cost nothing on the device.
    EXPECT_EQ(Texture::deviceBytes(), before + 400 * 300 * 4);
    // Both the list and the sprite hold the texture, so both must let go before the device memory
    // is released.
    list.Clear();
    big = nullptr;
    EXPECT_EQ(Texture::deviceBytes(), before);
}

TEST_F(RendererTest, AShrunkPictureKeepsItsThinLines) {
    const auto stripes = PaintPng({256, 256}, [](int x, int) { return x % 4 == 0 ? Color::white : Color::black; });
    Add(Sprite::FromPng(stripes), kScreen);
    Draw();
    // The picture shrinks to a quarter of its width, so each pixel covers one white column and
    // three black ones. Their average is 0.25, whereas picking single columns would give plain
    // black or white.
    EXPECT_TRUE(Shows(20, 20, {0.25f, 0.25f, 0.25f}));
}

TEST_F(RendererTest, AStretchedPictureIsSmooth) {
    Add(Sprite::FromPng(PaintPng({2, 2}, [](int x, int) { return x == 0 ? Color::black : Color::white; })), kScreen);
    Draw();
    // Pixel 32 has its centre just past the middle, so an even blend gives about 131 instead of
    // 127.5; the wider tolerance allows for that.
    EXPECT_TRUE(Shows(32, 20, {0.5f, 0.5f, 0.5f}, 8));
}

TEST_F(RendererTest, MaterialsKeepTheirOwnProperties) {
    const SpritePtr red = Plain(Color::red);
    const MaterialPtr lit = ShippedMaterial("Glow");
    const auto before = Material::revision();
    lit->SetFloat("_Lerp", 1);
    lit->SetFloat("_Lerp", 1);
    // Setting a value that is already there doesn't count as a change.
    EXPECT_EQ(Material::revision(), before + 1);

    Add(red, kLeft, Color::white, lit);
    // This material has the same source but was never given a _Lerp, so it must stay red beside
    // the lit one.
    Add(red, kRight, Color::white, ShippedMaterial("Glow"));
    Add(red, {{0, 0}, {64, 8}}, Color::white, ShippedMaterial("Grey"));
    Draw();
    EXPECT_TRUE(Shows(5, 30, {1, 0.95f, 0.78f}));
    EXPECT_TRUE(Shows(40, 30, Color::red));
    EXPECT_TRUE(Shows(5, 2, {0.25f, 0.25f, 0.25f}));
}

TEST_F(RendererTest, ABrokenShaderOrPictureIsLoggedOnceAndSurvived) {
    const LogCapture log;
    const auto broken = std::make_shared<Shader>("Shader/Broken", "void main() { nonsense; }");
    Add(Plain(Color::red), kLeft, Color::white, std::make_shared<Material>(broken));
    // Both materials share the broken shader, which is why one logged line is expected for two
    // quads.
    Add(Plain(Color::red), kRight, Color::white, std::make_shared<Material>(broken));
    std::string png = PlainPng({4, 4}, Color::green);
    // Only the start of the compressed data is spoilt and the header stays readable. The sprite
    // can therefore be created and the failure comes later; a file cut in half, as in the atlas
    // test, throws at once.
    png.replace(png.find("IDAT") + 4, 4, "junk");
    Add(Sprite::FromPng(png), kScreen);
    Draw();
    // The quads are still drawn without their shader, and the undecodable picture on top covers
    // nothing.
    EXPECT_EQ(Count(Color::red), 64 * 64);
    EXPECT_EQ(log.Count("Shader/Broken"), 1);
    EXPECT_EQ(log.Count("can't decode picture"), 1);
}

TEST_F(RendererTest, TheOutlineShaderDrawsRoundAGlyphAndNotOverIt) {
    const GlyphRun run = TextLayout("H", {.size = 50}).Mesh(1).at(0);
    const MaterialPtr outline = ShippedMaterial("TextOutline");
    outline->SetColor("_OutlineColor", Color::red);
    // The glyph's quad is copied into the list and the reference is bound to that copy, so the
    // changes below reach what is drawn.
    Quad& quad = list.Add(run.texture, outline, DrawList::kNoClip, 1)[0] = run.quads.at(0);
    for (Vertex& corner : quad) {
        corner.position += Vec2(8, 64);
        // Every corner receives the same two uvs, taken from corners 1 and 3. The loop never
        // writes uv itself, so both stay valid throughout.
        corner.uv1 = quad[1].uv;
        corner.uv2 = quad[3].uv;
    }
    Draw();
    const int ink = Count(Color::white);
    EXPECT_GT(ink, 100);
    // No outline appears before a width is set.
    EXPECT_EQ(Count(Color::red), 0);

    outline->SetFloat("_OutlineWidth", 2);
    Draw();
    EXPECT_GT(Count(Color::red), 100);
    // The ink may change by a few pixels at its edges, but the outline must not eat into the
    // letter.
    EXPECT_NEAR(Count(Color::white), ink, 10);
}

TEST(SpriteTest, AtlasPagesBelongToOneGroupAndGoWithTheirLastSprite) {
    const std::string png = PlainPng({8, 4}, Color::red);
    SpritePtr first = Sprite::FromPng(png, 2, {}, "one"), second = Sprite::FromPng(png, 2, {}, "one");
    // The second argument divides the pixel size, so 8 x 4 pixels give a size of 4 x 2.
    EXPECT_EQ(first->size, Vec2(4, 2));
    EXPECT_EQ(first->texture, second->texture);
    EXPECT_NE(first->texture, Sprite::FromPng(png, 2, {}, "other")->texture);

    // A weak pointer watches the page without keeping it alive, so it expires only when both
    // sprites are gone.
    const std::weak_ptr<const Texture> page = first->texture;
    first = second = nullptr;
    EXPECT_TRUE(page.expired());
    EXPECT_THROW(Sprite::FromPng(png.substr(0, png.size() / 2)), std::runtime_error);
}

}  // namespace
