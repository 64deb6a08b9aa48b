/*
 * Tries out the small layout and label widgets one at a time on a bare stage. Each test stages a
 * piece of markup, drives the widget by clicks, drags or direct calls, and compares positions,
 * texts and colours with worked-out numbers. The row tests share ShowRow, Fill and LeftOf, and
 * depend on the difference between a layout pass that places cards at once and the glide that runs
 * over later frames. The last test goes beyond the stage, as it changes the game's language
 * through a confirmation popup.
 */
#include "game/core/LanguageLoader.h"
#include "game/tables/Text.h"
#include "game/ui/common/Labels.h"
#include "game/ui/common/language/DropDown.h"
#include "game/ui/common/layout/CustomHorizontalLayoutGroup.h"
#include "game/ui/common/layout/OutlineEx.h"
#include "game/ui/common/layout/Pager.h"
#include "platform/graphics/Material.h"
#include "tests/game/ui/common/OnBareStage.h"

using testing::ElementsAre;

namespace {

class LayoutWidgets : public OnBareStage<> {
protected:
    // The row is 600 wide with a gap of 10, and the expected positions below all come from these
    // two numbers.
    Node& ShowRow() {
        return *Stage(R"(<Node name="row" size="600 200" script="CustomHorizontalLayoutGroup" horizontalSpace="10"/>)")
                    .Find("row");
    }
    static void Fill(Node& row, int count, float width) {
        row.DestroyChildren();
        for (int i = 0; i < count; ++i) Node::Create("card", &row).SetSize({width, 150});
        // A pass with false puts the cards in place immediately, so their positions can be read
        // without letting a frame go by.
        row.Get<CustomHorizontalLayoutGroup>()->SetLayoutHorizontal(false);
    }
    static float LeftOf(const Node& row, int index) { return row.child(index).anchoredPosition().x; }

    // The pager and language tests subscribe in its name.
    Object listener;
};

TEST_F(LayoutWidgets, ARowIsCentredUntilItMustOverlap) {
    Node& row = ShowRow();
    // Each card takes its width plus the gap. Three cards need 3 x 110 = 330, so they start at
    // -165 and the last is at 55. Seven would need 770, so they fill the row from -300 and the
    // last stands at 300 - 110 = 190, overlapping. A single card wider than the row starts at its
    // left edge.
    for (const auto& [count, width, first, last] :
         {std::tuple{3, 100.f, -165.f, 55.f}, {7, 100.f, -300.f, 190.f}, {1, 700.f, -300.f, -300.f}}) {
        Fill(row, count, width);
        EXPECT_NEAR(LeftOf(row, 0), first, 0.01) << count;
        EXPECT_NEAR(LeftOf(row, count - 1), last, 0.01) << count;
    }
}

TEST_F(LayoutWidgets, ARowClosesUpByItselfAndALaterPassOverrulesItsMoves) {
    Node& row = ShowRow();
    Fill(row, 4, 100);
    // Hidden and destroyed cards both give up their place. Four cards began at -220; the two that
    // are left need 220 and so belong at -110 and 0.
    row.child(1).SetActive(false);
    row.child(2).Destroy();
    Step();
    EXPECT_LT(LeftOf(row, 0), -111) << "it glides";
    Wait(0.4f);
    // The hidden card keeps index 1, and the former fourth card has moved down to index 2.
    EXPECT_EQ(std::pair(LeftOf(row, 0), LeftOf(row, 2)), std::pair(-110.f, 0.f));

    // With one card showing, the row starts to glide towards -55. The direct pass for two cards
    // then sets -110, and the unfinished glide must not pull the first card away again.
    row.child(2).Destroy();
    Step();
    row.child(1).SetActive(true);
    row.Get<CustomHorizontalLayoutGroup>()->SetLayoutHorizontal(false);
    Wait(0.4f);
    EXPECT_EQ(LeftOf(row, 0), -110);
}

TEST_F(LayoutWidgets, APagerTurnsWithinItsListAndFollowsItWhenItShrinks) {
    Stage(R"(<Pager name="pager"/>)");
    auto& pager = Get<Pager>("pager");
    std::vector<int> turns;
    pager.onTurn.Subscribe(&listener, [&](int page) { turns.push_back(page); });
    pager.SetItemCount(13, 6);
    // Thirteen items at six to a page make three pages. The first click left and the third click
    // right hit the ends and report no turn. Turns count pages from 0, while the label counts from
    // 1.
    for (const char* arrow : {"btnLeft", "btnRight", "btnRight", "btnRight"}) Click(arrow);
    EXPECT_THAT(turns, ElementsAre(1, 2));
    EXPECT_EQ(std::tuple(TextOf("pager"), pager.first(), pager.shownCount()), std::tuple("3/3", 12, 1));

    // Page 3 no longer exists with twelve items, so the pager falls back to page 2, which starts
    // at item 6. An empty list still reads as one page with nothing on it.
    pager.SetItemCount(12, 6);
    EXPECT_EQ(std::tuple(TextOf("pager"), pager.first(), pager.shownCount()), std::tuple("2/2", 6, 6));
    pager.SetItemCount(0, 6);
    EXPECT_EQ(std::tuple(TextOf("pager"), pager.first(), pager.shownCount()), std::tuple("1/1", 0, 0));
}

TEST_F(LayoutWidgets, ADraggedNodeStopsAtTheScreensEdge) {
    Stage(R"(<Node name="knob" size="100" script="UIDragTarget"/>)");
    // The knob is gripped 20 to the right of its centre. The pointer is held at the edge, 1280,
    // and the grip is kept, so the centre ends at 1260 and part of the knob may hang over.
    DragAt(CenterOf("knob") + Vec2(20, 0), {5000, 400});
    EXPECT_EQ(CenterOf("knob"), Vec2(1260, 400));
}

TEST_F(LayoutWidgets, AnOutlineGrowsEachGlyphAndItsTextureAlike) {
    Stage(R"(<Label name="text" text="A" script="OutlineEx" OutlineWidth="2" OutlineColor="black"/>)");
    auto& outline = Get<OutlineEx>("text");
    // The texture is upside down, as a glyph's is.
    const Quad glyph = MakeQuad({{0, 0}, {10, 20}}, {{1, 6}, {2, 4}}, 0);
    // Two triangles make up the glyph, so corners 0 and 5 are the same point and have to be moved
    // alike.
    std::vector<Vertex> mesh{glyph[0], glyph[1], glyph[2], glyph[2], glyph[3], glyph[0]};
    outline.ModifyMesh(mesh);
    // An outline of 2 moves each corner out by 2. Across, 10 units cover 1 of texture, so u goes
    // from 1 to 0.8. Upwards, 20 units cover 2 in the falling direction, so v goes from 6 to 6.2.
    // The glyph's original texture box is kept in uv1 and uv2.
    for (const int corner : {0, 5}) {
        EXPECT_EQ(mesh[corner].position, Vec2(-2, -2));
        EXPECT_NEAR(mesh[corner].uv.x, 0.8, 1e-5);
        EXPECT_NEAR(mesh[corner].uv.y, 6.2, 1e-5);
        EXPECT_EQ(std::pair(mesh[corner].uv1, mesh[corner].uv2), std::pair(Vec2(1, 4), Vec2(2, 6)));
    }
    EXPECT_EQ(mesh[2].position, Vec2(12, 22));

    // A colour changed later reaches the label's material with the next frame, its alpha included.
    outline.OutlineColor = Color::red.WithAlpha(0.5f);
    Step();
    EXPECT_EQ(Get<Label>("text").material()->GetColor("_OutlineColor"), outline.OutlineColor);
}

TEST_F(LayoutWidgets, ShortfallsAreRed) {
    Stage(R"(<Label name="text"/>)");
    auto& label = Get<Label>("text");
    ShowPrice(label, 10, 9);
    EXPECT_EQ(label.color(), Color::red);
    // Having exactly enough is no shortfall. ShowPrice colours the whole label, while ShowOwned
    // colours just the first number through a tag.
    ShowPrice(label, 10, 10);
    EXPECT_EQ(label.color(), Color::white);
    ShowOwned(label, 4, 5);
    EXPECT_EQ(label.text(), "<color=#ff0000>4</color>/5");
    ShowOwned(label, 5, 5);
    EXPECT_EQ(label.text(), "<color=#00ff00>5</color>/5");
}

TEST_F(LayoutWidgets, FixedLabelsAreFilledByPositionOrNotAtAll) {
    // The string ends with the closing tag of the node that each use opens.
    const std::string labels = R"(<Label bind="textList" text="a"/><Label bind="textList" text="b"/></Node>)";
    Stage(R"(<Node name="even" script="TextItem" lablist="-1 204">)" + labels +
          R"(<Node name="odd" script="TextItem" lablist="204">)" + labels);
    // The id -1 has no text, so the first label keeps its own and the lookup is logged. One id for
    // two labels does not match, so neither label of the second node is touched.
    EXPECT_THAT(TextsOf("even"), ElementsAre("a", Text::Get(204)));
    EXPECT_THAT(TextsOf("odd"), ElementsAre("a", "b"));
    EXPECT_EQ(log.Take("index and text is not equal!!!! index: 0 count: 2"), 1);
    EXPECT_EQ(log.Take("find error zh-1"), 1);
    EXPECT_TRUE(log.Has("componet is not available::odd:1::2"));
}

TEST_F(LayoutWidgets, TheLanguageChangesOnlyOnceItIsConfirmed) {
    Stage(R"(<LanguageChoice name="choice"/>)");
    auto& choice = Get<DropDown>("choice");
    choice.onOpen(0);
    EXPECT_EQ(TextOf("choice"), "English");
    std::string chosen;
    choice.clickEvent.Subscribe(&listener, [&](const std::string& caption) { chosen = caption; });
    Click("choice");
    Click("option0");
    EXPECT_EQ(std::pair(chosen, choice.index), std::pair(std::string("Chinese"), 0));

    const std::string english = Text::Get(Text::NotEnoughGold);
    // Cancel leaves the current language in place. Confirm replaces the loaded texts, which is why
    // a text is kept from before to compare with.
    Open("PanelNormalTip", {"zh"});
    Click("btnCancel");
    EXPECT_EQ(LanguageLoader::inst().Current_Lan, "en");
    Open("PanelNormalTip", {"zh"});
    Click("btnConfirm");
    EXPECT_NE(Text::Get(Text::NotEnoughGold), english);
    EXPECT_FALSE(IsOpen("PanelNormalTip"));
}

}  // namespace
