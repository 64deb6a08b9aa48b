/*
 * Tests the panel manager and the list components against templates that are served from memory or
 * written inline. The panel tests register three panel classes and install the loader before the
 * body runs, because OpenPanel finds both the template and the class through shared singletons.
 * Order numbers, the event counter and the captured log then show what opening and closing did.
 * The list tests build a row from markup and follow which item nodes are reused, hidden or
 * selected.
 */
#include "framework/resources/ResourceManager.h"
#include "framework/ui/RectTransformExtensions.h"
#include "framework/ui/UIPanel.h"
#include "framework/ui/UISelectorList.h"
#include "platform/scene/Canvas.h"
#include "platform/template/ComponentRegistry.h"
#include "tests/support/UiTest.h"

namespace {

Event<> news;

class PanelA : public UIPanel {
public:
    int heard = 0;

private:
    // The subscription is owned by the panel, so the tests can tell from one raise whether opening
    // twice subscribed twice, and from an empty event whether closing removed it.
    void AddListeners() override {
        news.Subscribe(this, [this] { ++heard; });
    }
};
class PanelB : public UIPanel {};
class PanelPopup : public UIPanel {};

// Serves templates from memory.
class TemplateLoader : public Framework::IResourceLoader {
public:
    // An unknown path yields null, which the tests see reported as a load error. A known one goes
    // through the decoder of the requested asset type, so malformed templates fail as they would
    // when read from disk.
    std::shared_ptr<const void> Load(const std::string& path, AssetType type) override {
        // Paths must match exactly: panels carry the .xml ending and widgets do not. PanelBare has
        // no script on its root, and Widget/Endless contains itself twice.
        static const std::map<std::string, std::string> kFiles = {
            {"Widget/Theme", "<Theme/>"},
            {"Panel/PanelA.xml",
             R"(<Node script="PanelA"><Node name="close" script="Button" size="50" onClick="OnClose"/></Node>)"},
            {"Panel/PanelB.xml", R"(<Node script="PanelB"><Node name="sub" script="UISubCanvas"/></Node>)"},
            {"Panel/PanelPopup.xml", R"(<Node script="PanelPopup" layer="Popup" solid="true"/>)"},
            {"Panel/PanelBare.xml", "<Node/>"},
            {"Panel/PanelEndless.xml", "<Endless/>"},
            {"Widget/Endless", "<Node><Endless/><Endless/></Node>"}};
        const auto file = kFiles.find(path);
        return file == kFiles.end() ? nullptr : type.decode({.path = path, .bytes = file->second});
    }
    void UnloadAssets() override {}
};

class Panels : public UiTest {
protected:
    Panels() {
        RegisterComponents<PanelA, PanelB, PanelPopup>();
        ResourceManager::inst().Init(std::make_shared<TemplateLoader>());
    }
    PanelManager& panels = PanelManager::inst();
};

TEST_F(Panels, AnOpenedScreenIsAboveTheOthersOfItsLayerAndNeverReachesTheNext) {
    EXPECT_EQ(panels.OpenPanel<PanelA>()->order(), 1000);
    EXPECT_EQ(panels.OpenPanel<PanelB>()->order(), 1010);
    EXPECT_EQ(panels.OpenPanel<PanelPopup>()->order(), 2000);
    Step();
    // The nested canvas gets its panel's order plus one, 1010 + 1, which stays below the next
    // panel at a distance of ten.
    EXPECT_EQ(Get<Canvas>("sub").sortingOrder(), 1011);
    panels.ClosePanel<PanelA>();
    // Each turn opens the panel that is behind. If orders only grew by ten, turn 0 would give 1020
    // and turn 98 would reach 2000, the first order of the popup layer, so 300 turns prove that
    // numbers are taken again.
    for (int turn = 0; turn < 300; ++turn) {
        const auto front = panels.OpenPanel(turn % 2 ? "PanelB" : "PanelA");
        ASSERT_GT(front->order(), panels.GetPanel(turn % 2 ? "PanelA" : "PanelB")->order());
        ASSERT_LT(front->order(), 2000);
    }
    panels.CloseAll();
    EXPECT_EQ(panels.OpenPanel<PanelB>()->order(), 1000);
}

TEST_F(Panels, AScreenOpenedTwiceListensOnceAndClosesInItsOwnClick) {
    panels.OpenPanel<PanelA>();
    const auto screen = panels.OpenPanel<PanelA>();
    news.Raise();
    EXPECT_EQ(screen->heard, 1);

    panels.OpenPanel<PanelPopup>();
    // The popup is solid and lies on a higher layer, so it takes the clicks meant for the button
    // below.
    EXPECT_FALSE(CanReach("PanelA/close"));
    panels.ClosePanel<PanelPopup>();
    // The button's onClick closes the panel that contains it, so the panel ends while its own
    // click is being handled. The handle then tests false.
    Click("PanelA/close");
    EXPECT_FALSE(screen || panels.IsOpen<PanelA>());
    EXPECT_TRUE(news.empty());
    EXPECT_EQ(panels.GetPanelNeedLoadPath<PanelA>(), "Panel/PanelA.xml");
}

TEST_F(Panels, AScreenWithoutASoundTemplateIsLoggedAndLeavesNothingBehind) {
    // The three cases fail at different stages: no template is found, the root lacks the panel's
    // component, or a widget expands into itself.
    for (const auto& [type, line] : {std::pair{"PanelMissing", "load asset error Panel/PanelMissing.xml"},
                                     {"PanelBare", "找不到组件 Panel/PanelBare.xml"},
                                     {"PanelEndless", "a widget contains itself"}}) {
        EXPECT_FALSE(panels.OpenPanel(type) || IsShown("Node")) << type;
        EXPECT_EQ(log.Take(line), 1) << type;
    }
}

using Lists = UiTest;

TEST_F(Lists, ReuseTheirItemsAndCountOnlyThoseThatExist) {
    auto& list = *Show(R"(<Row name="list" script="UIList"><Node bind="itemPrefab" size="9"/></Row>)").Get<UIList>();
    list.Refresh(5);
    const auto first = list.GetItems();
    list.Refresh(3);
    EXPECT_EQ(ShownChildren("list"), 3);
    // Shrinking from five to three only hid the surplus, so the next item added is the hidden
    // fourth one and not a new node.
    EXPECT_EQ(list.Add(), first[3]);
    list.Remove(0);
    // Four items were in use, and removing the first leaves numbers 1 to 3 of the original five in
    // their old order.
    EXPECT_EQ(list.GetItems(), std::vector(first.begin() + 1, first.begin() + 4));
    list.Refresh(5);
    // The 1 is the prefab, which remains a child of the list. The other six are item nodes,
    // although only five are in use.
    EXPECT_EQ(list.node().childCount(), 1 + 6);

    auto& bare = *Show(R"(<Row script="UIList"/>)").Get<UIList>();
    bare.Refresh(2);
    EXPECT_TRUE(bare.GetItems().empty() && log.Has("list item is null"));
}

TEST_F(Lists, ShowNoMoreItemsThanAnyScreenNeedsHoweverManyTheyAreGiven) {
    auto& list = *Show(R"(<Row name="list" script="UIList"><Node bind="itemPrefab" size="9"/></Row>)").Get<UIList>();
    int filled = 0;
    // The callback runs only for items that are really made, so the cap limits the filling work as
    // well as the node count.
    list.Refresh(30'000, [&](int, Node&) { ++filled; });
    EXPECT_EQ(filled, UIList::kMostItems);
    EXPECT_EQ(list.count(), UIList::kMostItems);
    EXPECT_TRUE(log.Has("shows 1000 of its 30000 items"));
}

TEST_F(Lists, SelectOneItemAndKeepDisabledOnesOff) {
    auto& list = *Show(R"(<Row name="list" script="UISelectorList">
                            <Node bind="itemPrefab" script="Button UISelectorItem" size="50"><Node bind="selectedObj"/></Node>
                          </Row>)")
                      .Get<UISelectorList>();
    std::string picks;
    list.SetSelectAction([&](int index) { picks += ToText(index); });
    list.Foreach<UISelectorItem>(3, [](int index, UISelectorItem& item) { item.SetEnabled(index != 1); });
    // Only two clicks count: 0 is picked, the second click on 0 changes nothing, 1 is disabled,
    // and 2 is picked, which gives "02".
    for (const char* item : {"list/[0]", "list/[0]", "list/[1]", "list/[2]"}) Click(item);
    // Marking moves the highlight without calling the select action. Index 3 is outside 0 to 2 and
    // is refused.
    list.MarkIndex(0);
    EXPECT_FALSE(list.SelectIndex(3));
    EXPECT_EQ(picks, "02");
    EXPECT_TRUE(IsShown("list/[0]/selectedObj") && !IsShown("list/[2]/selectedObj"));

    // With allowEmpty a second click on the selected item clears the selection, and the action is
    // called with that index again, hence "11". The refresh has also made item 1 usable again.
    list.allowEmpty = true;
    list.Refresh(3);
    Click("list/[1]");
    Click("list/[1]");
    EXPECT_EQ(picks, "0211");
    EXPECT_EQ(list.selectedIndex(), -1);
}

TEST_F(Lists, ADraggedChildOverlapsItsAreaUntilItsEdgeLeaves) {
    // Half the area is 100 and half the card is 20, so the edges part at 120: 119 still overlaps
    // and 121 does not.
    Node& area = Show(R"(<Node size="200 100"><Node name="card" size="40" pos="119 0"/></Node>)");
    EXPECT_TRUE(OverlapsChild(area, NodeAt("card")));
    NodeAt("card").SetAnchoredPosition({121, 0});
    EXPECT_FALSE(OverlapsChild(area, NodeAt("card")));
    // A node outside the area's children never counts as overlapping, wherever it stands.
    EXPECT_FALSE(OverlapsChild(area, Show(R"(<Node size="40"/>)")));
}

}  // namespace
