/*
 * Checks how a draw list groups quads into batches and when part of it may be overwritten in
 * place. Lists are spelled as strings, one letter for each quad's state, and the color marks which
 * quads came from a replacement.
 */
#include "platform/graphics/DrawList.h"

#include <gtest/gtest.h>

#include "platform/graphics/Material.h"
#include "platform/graphics/Texture.h"

namespace {

class DrawListTest : public testing::Test {
protected:
    // One quad for each letter: 'a' and 'b' are textures, 'm' is 'a' with a material, 'c' is 'a' clipped.
    DrawList ListOf(std::string_view states, uint32_t color = 0) const {
        DrawList list;
        for (const char state : states) {
            const Rect clip = state == 'c' ? Rect{{0, 0}, {5, 5}} : DrawList::kNoClip;
            list.Add(state == 'b' ? _b : _a, state == 'm' ? _material : nullptr, clip, 1)[0] = MakeQuad({}, {}, color);
        }
        return list;
    }

private:
    TexturePtr _a = std::make_shared<Texture>(glm::ivec2(1), Bitmap::Format::Rgba);
    TexturePtr _b = std::make_shared<Texture>(glm::ivec2(1), Bitmap::Format::Rgba);
    MaterialPtr _material = std::make_shared<Material>(nullptr);
};

TEST_F(DrawListTest, NeighboursOfOneStateShareABatch) {
    EXPECT_EQ(ListOf("aaabb").batchCount(), 2u);
    // Equal quads don't join across a different neighbour, since that would change the drawing
    // order: a, m, a, c, a stay five batches.
    EXPECT_EQ(ListOf("amaca").batchCount(), 5u);
}

TEST_F(DrawListTest, ReplaceOverwritesOnlyQuadsOfTheSameStates) {
    const struct {
        size_t first, count;
        // In "aaabba" the quads from index 2 are a, b, b, a, so "abba" fits there, while "aa"
        // fails on the second. The last row asks for quads 5 and 6 of a list that ends at 5, and
        // "a" for two quads fails on the count.
        std::string_view with, changed;
    } cases[] = {{1, 1, "a", ".x...."},  {2, 4, "abba", "..xxxx"}, {6, 0, "", "......"},
                 {2, 2, "aa", "......"}, {1, 2, "ab", "......"},   {0, 1, "m", "......"},
                 {0, 1, "c", "......"},  {0, 2, "a", "......"},    {5, 2, "aa", "......"}};
    for (const auto& [first, count, with, expected] : cases) {
        DrawList list = ListOf("aaabba");
        // A refused replacement must leave every quad alone, including those that did match.
        const bool replaced = list.Replace(first, count, ListOf(with, 1));
        std::string changed;
        for (const Quad& quad : list.quads()) changed += quad[0].color ? 'x' : '.';
        EXPECT_EQ(changed, expected) << with << " at " << first;
        // Replacing nothing with nothing succeeds, even at the very end of the list, although no
        // quad changes.
        EXPECT_EQ(replaced, count == 0 || expected != "......") << with << " at " << first;
    }
}

}  // namespace
