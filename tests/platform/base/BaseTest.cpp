/*
 * Pins down three small tools: text formatting by position, events whose subscribers may change
 * while they are being raised, and parameter lists that check types on reading. Mistakes in a
 * pattern or a handler are logged and survived, while a wrong read of a parameter throws.
 */
#include <gtest/gtest.h>

#include "framework/core/Params.h"
#include "platform/base/Event.h"
#include "platform/base/Format.h"
#include "tests/support/LogCapture.h"

TEST(Format, FillsValuesByPosition) {
    // Doubled braces stand for one literal brace, so "{{{0}}}" becomes "{", then 3, then "}".
    EXPECT_EQ(Format("{1}/{0} {{{0}}}", 3, "of"), "of/3 {3}");
    // Numbers are rounded to three decimals and lose trailing zeros.
    EXPECT_EQ(Format("{0} {1} {2}", 0.3f * 100, 0.25f, 1234.5678), "30 0.25 1234.568");
    // An inserted value isn't searched for placeholders again.
    EXPECT_EQ(Format("{0}", "{1}"), "{1}");
}

TEST(Format, APatternThatCannotBeFilledIsLoggedAndEmpty) {
    // One value is given, so "{1}" is already out of range. The long number doesn't fit an integer
    // and must fail like the rest.
    for (const char* pattern : {"{1}", "{0", "}", "{}", "{-1}", "{99999999999999999999}", "}0}"}) {
        LogCapture log;
        EXPECT_EQ(Format(pattern, 1), "") << pattern;
        EXPECT_EQ(log.Errors().size(), 1u) << pattern;
    }
}

TEST(Event, SkipsWhatEndsOrUnsubscribesDuringTheRaise) {
    LogCapture log;
    Object first, leaver, late;
    auto dying = std::make_unique<Object>();
    Event<int> event;
    std::string heard;
    // The first handler removes two later ones, adds another and throws. The raise must still
    // reach the last handler, skip both removed ones and leave the new one for a later raise.
    event.Subscribe(&first, [&](int value) {
        heard += "first" + ToText(value);
        dying.reset();
        event.Unsubscribe(&leaver);
        event.Subscribe(&late, [&] { heard += " late"; });
        throw std::runtime_error("mistake");
    });
    event.Subscribe(dying.get(), [&] { heard += " dying"; });
    event.Subscribe(&leaver, [&] { heard += " leaver"; });
    event.Subscribe(&first, [&] { heard += " last"; });

    event.Raise(7);
    EXPECT_EQ(heard, "first7 last");
    EXPECT_TRUE(log.Has("mistake"));
}

TEST(Event, MayBeDestroyedByItsOwnHandler) {
    Object owner;
    auto event = std::make_unique<Event<>>();
    // The event is gone once this returns, so the raise must neither touch it nor call the second
    // handler.
    event->Subscribe(&owner, [&] { event.reset(); });
    event->Subscribe(&owner, [] { FAIL(); });
    event->Raise();
}

TEST(Params, AreReadCheckedAndHoldObjectsWeakly) {
    auto object = std::make_unique<Object>();
    const Params param{4, "text", *object};
    EXPECT_EQ(param.Get<std::string>(1), "text");
    // The list ends at index 2, so index 3 yields the fallback.
    EXPECT_EQ(param.GetOr(3, 9), 9);
    EXPECT_THROW(param.Get<bool>(0), std::invalid_argument);
    EXPECT_TRUE(param.Get<Handle<Object>>(2));
    object.reset();
    EXPECT_THROW(*param.Get<Handle<Object>>(2), std::logic_error);
}
