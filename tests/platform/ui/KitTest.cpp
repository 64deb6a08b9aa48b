/*
 * Drives the ready-made controls together in one sample screen, through clicks, drags, typing and
 * the wheel. Each test gets the screen afresh with twenty list rows and a step taken, so that the
 * layout is settled before pointers aim at it. Controls are found by name or, where they have
 * none, by their element's name.
 */
#include "framework/ui/UIList.h"
#include "game/core/AudioButton.h"
#include "platform/scene/Scene.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/window/Window.h"
#include "tests/support/UiTest.h"

namespace {

// The tests count on numbers in here: rows 84 high with gaps of 8, a list 500 high, a limit of 6
// characters and a slider up to 10. The escaped &lt; in the last label reaches it as a plain
// bracket, so the label sees real colour tags.
constexpr const char* kSample = R"(
<Node anchor="fill">
  <Backdrop sprite="UI/Textures/Backdrop/hall.png"/>
  <Image name="window" sprite="Common/window" size="1100 620">
    <Column anchor="left" pos="50 0" spacing="16" align="left">
      <Label text="The kit 控件" style="hero"/>
      <Row script="ToggleGroup" spacing="6"><Tab name="first" text="Cards" isOn="true"/><Tab name="second" text="符文"><RedDot/></Tab></Row>
      <Row spacing="10"><Button text="Begin"/><Button text="A caption that is too long" skin="green" icon="Common/advert"/></Row>
      <Row spacing="10"><PriceButton text="Upgrade"/><Button text="Locked" grey="true" width="150"/></Row>
      <Row spacing="20"><Checkbox text="Music"/><Dropdown options="中文|English|Elvish"/></Row>
      <Input placeholder="Your name" characterLimit="6"/>
      <Slider maxValue="10" wholeNumbers="true" value="3"/>
      <Label width="460" style="left" text="Wraps at its width, reads &lt;color=#00ff00>colour tags&lt;/color>, 也能显示中文并自动换行。"/>
    </Column>
    <ScrollList anchor="right" pos="-50 0" size="460 500">
      <Column name="rows" script="UIList" spacing="8" padding="0 0 10 0" stretch="true">
        <Row bind="itemPrefab" sprite="Common/panel" height="84" padding="16 0" spacing="12">
          <Label text="A row" style="heading left" grow="1"/><Price text="1200" coin="102"/>
          <Checkbox name="tick"/>
        </Row>
      </Column>
    </ScrollList>
  </Image>
</Node>)";

class Kit : public UiTest {
protected:
    Kit() {
        RegisterComponents<AudioButton>();
        Show(kSample);
        Get<UIList>("rows").Refresh(20);
        Step();
    }
};

// Makes a picture with the dropdown open, for a person to look at; it compares nothing.
TEST_F(Kit, ReadsWell) {
    Click("Dropdown");
    SavePicture("Kit");
}

TEST_F(Kit, OneTabOfAGroupIsOnAndEventsComeOnlyOnARealChange) {
    Object listener;
    int changes = 0;
    Get<Toggle>("second").onValueChanged.Subscribe(&listener, [&] { ++changes; });
    Click("second");
    // The tab is already on. Another click neither turns it off nor raises an event, and nor does
    // setting it on from code.
    Click("second");
    Get<Toggle>("second").SetIsOn(true);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(IsShown("second/on"));
    EXPECT_FALSE(Get<Toggle>("first").isOn());
}

TEST_F(Kit, ADropdownPicksAnOptionOrClosesOnAClickElsewhere) {
    Click("Dropdown");
    Click("Dropdown/option1");
    EXPECT_EQ(TextOf("Dropdown"), "English");

    Click("Dropdown");
    // The click lands on a tab, but it is spent on closing the list: the tab stays off and the
    // chosen option stays as it was.
    ClickAt(CenterOf("second"));
    EXPECT_FALSE(IsShown("comboList"));
    EXPECT_FALSE(Get<Toggle>("second").isOn());
    EXPECT_EQ(Get<ComboBox>("Dropdown").value(), 1);
}

TEST_F(Kit, AnInputEditsWholeCharactersAndKeepsToItsLimit) {
    Type("Input", "a勇者");
    PressKey(Key::Left);
    // The caret stands before the last character, so this removes the whole three-byte one in
    // front of it and leaves "a者".
    PressKey(Key::Backspace);
    Clipboard::Set(
        "\n12\xff"
        "3456");
    PressKey(Key::Paste);
    // The line break is dropped and the bad byte becomes one replacement character. Two of the six
    // characters are taken, so only four of the pasted ones fit, at the caret.
    EXPECT_EQ(TextOf("Input"), "a12\uFFFD3者");

    // Clicking elsewhere ends the editing, so the key that follows changes nothing.
    ClickAt({5, 5});
    PressKey(Key::Backspace);
    EXPECT_EQ(TextOf("Input"), "a12\uFFFD3者");
}

TEST_F(Kit, ASliderFollowsThePointerWithinItsBounds) {
    // Far beyond the right end, so the value stops at the maximum.
    Drag("Slider", CenterOf("Slider") + Vec2(900, 0));
    EXPECT_EQ(Get<Slider>("Slider").value(), 10);
    ClickAt(CenterOf("Slider"));
    EXPECT_EQ(Get<Slider>("Slider").value(), 5);
}

TEST_F(Kit, AListScrollsByWheelAndDragWithoutClickingItsRows) {
    auto& view = Get<ScrollView>("ScrollList");
    EXPECT_FALSE(CanReach("rows/[6]/tick"));
    Wheel("ScrollList", -100);
    // Twenty rows and nineteen gaps make 1832, and 500 of that is in view, so scrolling stops at
    // 1332.
    EXPECT_EQ(view.offset(), 20 * 92 - 8 - 500);

    Drag("rows/[17]/tick", CenterOf("rows/[17]/tick") - Vec2(0, 150));
    // Y counts upwards, so the drag goes down and pulls the content with it by at least 150. The
    // press began on a tick box, which must not switch.
    EXPECT_LE(view.offset(), view.maxOffset() - 150);
    EXPECT_FALSE(Get<Toggle>("rows/[17]/tick").isOn());

    Get<UIList>("rows").Refresh(2);
    Step();
    // Two rows need only 176 of the 500, so there is nothing left to scroll.
    EXPECT_EQ(view.offset(), 0);
}

}  // namespace
