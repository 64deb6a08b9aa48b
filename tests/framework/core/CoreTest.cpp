/*
 * Tests four independent helpers of the framework core: the state machine, the object pool, the
 * singleton with its delayed release, and the listing of an object's members as text. Each test
 * builds its own small types or values, and where a helper reports a mistake instead of throwing,
 * the log is checked too.
 */
#include <gtest/gtest.h>

#include "framework/core/FSMSystem.h"
#include "framework/core/ObjectPool.h"
#include "framework/core/SingletonTemplate.h"
#include "framework/core/Util.h"
#include "tests/support/LogCapture.h"

namespace {

// Writes + and its name on entry and - and its name on exit to a string shared with other states,
// so one string shows the order across the machine. The first parameter, true if absent, decides
// whether it may be entered.
struct State : IFSMState {
    State(
        std::string name, std::string& steps, std::function<void()> entered = [] {})
        : name(name), steps(steps), entered(entered) {}
    std::string Name() const override { return name; }
    bool TryEnter(const Params& param) override { return param.GetOr(0, true); }
    void OnEnter(const Params&) override {
        steps += "+" + name;
        entered();
    }
    void OnExit() override { steps += "-" + name; }
    void Update() override {}

    std::string name;
    std::string& steps;
    std::function<void()> entered;
};

TEST(FSMSystem, EntersFromInsideAnEntryAndIgnoresWhatItCannotEnter) {
    LogCapture log;
    FSMSystem machine;
    std::string steps, ignored;
    // Entering A asks for B before A's own entry has returned. The second B writes to another
    // string, so the +B expected in steps shows that the first one registered was kept.
    machine.AddStates({std::make_shared<State>("A", steps, [&] { machine.EnterState("B"); }),
                       std::make_shared<State>("B", steps), std::make_shared<State>("B", ignored)});
    machine.EnterState("A");
    // B is already the current state, so this neither leaves and enters it again nor logs
    // anything.
    machine.EnterState("B");
    machine.EnterState("C");
    machine.EnterState("A", {false});

    EXPECT_EQ(steps, "+A-A+B");
    EXPECT_EQ(machine.currentState() + machine.GetLastState(), "BA");
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"重复注册状态 : B", "can't find the state : C",
                                                     "enter the state check valid false : A"}));
}

TEST(ObjectPool, HandsOutTheOldestIdleObjectBeforeMakingOne) {
    int fresh = 0, first = 1, second = 2;
    ObjectPool<int*> pool(
        4, [&] { return &fresh; }, [](int*& released) { *released *= 10; });
    // Releasing multiplies by 10, which marks the objects that went through the pool. The null has
    // to be dropped before that callback, which would dereference it. Two idle objects are left,
    // so the third Generate has to make one and gives 0.
    for (int* object : {&first, static_cast<int*>(nullptr), &second}) pool.Release(object);
    for (const int expected : {10, 20, 0}) EXPECT_EQ(*pool.Generate(), expected);

    LogCapture log;
    EXPECT_EQ(ObjectPool<int*>(1, {}).Generate(), nullptr);
    EXPECT_TRUE(log.Has("生成函数不能为空"));
}

TEST(SingletonTemplate, ADroppedInstanceEndsAtOnceButLastsOutTheFrame) {
    struct Counter : SingletonTemplate<Counter> {
        int count = 0;
    };
    Counter& old = Counter::inst();
    const Handle<Counter> handle = old;
    Counter::DropInstance();
    // The dropped object may still be written to through an old reference until FreeRetired runs,
    // though its handle is already empty and inst() gives a new one.
    ++old.count;
    EXPECT_FALSE(handle);
    EXPECT_EQ(Counter::inst().count, 0);
    FreeRetired();
}

TEST(Util, ClassToStringListsTheSelectedFieldsBeforeTheProperties) {
    using namespace Framework::Util;
    struct Hero {
        void ListMembers(MemberList& members) const {
            members.Property("alive", true);
            members.Field("hp", 7);
            members.Field("seed", 1, kNonPublic);
        }
    };
    // The property comes last although it was listed first, and the non-public field is left out.
    EXPECT_EQ(ClassToString(Hero()), "{hp:7 alive:True }");
}

}  // namespace
