/*
 * Checks how markup becomes nodes and components. Sample declares its fields, values and actions
 * in Describe, and the tests show XML that binds to them, then look at the component or at the
 * log. Mistakes in the content are logged with file and line, while malformed XML throws.
 */
#include "platform/template/Template.h"

#include "platform/template/ComponentRegistry.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"
#include "tests/support/UiTest.h"

namespace {

class Sample : public Component {
public:
    void Describe(Schema& schema) const override {
        BIND_FIELDS(title);
        BIND_OPTIONAL_FIELDS(stars);
        BIND_VALUES(speed, ids);
        BIND_ACTIONS(OnPick, OnSwitch);
    }
    void OnPick(int index) { picked.push_back(index); }
    void OnSwitch(bool on) { switched = on; }

    Handle<Label> title;
    std::vector<Handle<Node>> stars;
    float speed = 0;
    std::vector<int> ids, picked;
    bool switched = false;
};

class Templates : public UiTest {
protected:
    Templates() {
        RegisterComponents<Sample>();
        SetTextSource([](int id) { return "text " + ToText(id); });
    }
    // The source is set for the whole process, so it is taken away again before other tests run.
    ~Templates() override { SetTextSource({}); }
};

TEST_F(Templates, BindFieldsPresetValuesAndConnectActions) {
    // The raw string needs its own delimiter because OnPick(2)" contains the very characters that
    // would end a plain one. The "stars" nodes are collected in the order they stand in, so the
    // toggle is at index 1. The price attribute is what fills title here, and "#7" goes through
    // the text source. OnSwitch is written without an argument and receives the toggle's new
    // state.
    auto& sample = *Show(R"xml(
        <Row script="Sample" speed="1.5" ids="3 4">
          <Price price="title" text="#7"/>
          <Node bind="stars" name="pick" script="Button" size="50" onClick="OnPick(2)"/>
          <Node bind="stars" script="Toggle" size="50" onValueChanged="OnSwitch"/>
        </Row>)xml")
                        .Get<Sample>();
    EXPECT_EQ(sample.title->text(), "text 7");
    EXPECT_EQ(sample.speed, 1.5f);
    EXPECT_EQ(sample.ids, (std::vector{3, 4}));

    Click(*sample.stars.at(1));
    EXPECT_TRUE(sample.switched);

    // A copy calls the script above it, but does not join its fields.
    Click(Instantiate(NodeAt("pick"), sample.node()));
    EXPECT_EQ(sample.picked, std::vector{2});
    EXPECT_EQ(sample.stars.size(), 2u);
}

TEST_F(Templates, MistakesAreReportedWithFileAndLine) {
    // Each element is paired with the message it must cause, without the file and line, which the
    // loop adds.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Label colour="red"/>)", R"(unknown attribute "colour")"},
        {R"(<Label style="nope"/>)", R"(unknown style "nope")"},
        {R"(<Label color="nope"/>)", R"(unknown colour "nope")"},
        {R"(<Node size="1 2 3"/>)", R"("1 2 3" is not one or two numbers)"},
        {R"(<Node pos="nan"/>)", R"("nan" is not a number)"},
        {R"(<Node script="Nope"/>)", R"(unknown script "Nope")"},
        {R"(<Node script="Sample"/>)", "unbound field Sample.title"},
        {R"(<Label bind="nope"/>)", R"(no script above has a free field "nope")"},
        {R"(<Node script="Sample"><Node bind="title"/></Node>)", "Sample.title wants a component"},
        {R"(<Node script="Button" onClick="Nope"/>)", R"(unknown action "Nope")"},
        {R"(<Label script="Sample Button" bindSelf="title" onClick="OnPick"/>)",
         R"(the action "OnPick" does not take)"},
        {R"(<Image sprite="../../nope"/>)", "missing asset"},
        {"<Nope/>", "unknown element <Nope>"},
    };
    for (const auto& [element, mistake] : cases) {
        Show("<Node>\n" + element + "</Node>");
        EXPECT_EQ(log.Take("test.xml:2: " + mistake), 1) << element;
        // The missing sprite also causes a line of its own, which is removed here.
        log.Take("load asset error");
    }
    try {
        Show("<Node>\n\n<Label></Node>");
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(std::string_view(error.what()).starts_with("test.xml:3: ")) << error.what();
    }
}

}  // namespace
