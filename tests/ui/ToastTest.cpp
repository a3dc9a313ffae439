/*
 * Checks how long toasts stay, how they are sized and how they go back to the pool. ShowMsg spawns
 * one by template name, and Floating counts those still out, so lifetimes are measured by looking
 * shortly before and after the expected end.
 */
#include "ui/InterfaceTest.h"
#include "ui/toasts/Toasts.h"

namespace {

using ToastTest = InterfaceTest;

TEST_F(ToastTest, EachStyleGoesBackToThePoolOnTime) {
    struct Case {
        const char* name;
        float beyondHoldTime;
        bool isRealTime;
    };
    const Case cases[] = {
        {"MsgText", 0.5f, true},        {"MsgTextPlay", 0.2f, false},    {"MsgTextCoin", 0.3f, false},
        {"MsgTextPlayBD", 0.2f, false}, {"MsgTextTutorial", 0.1f, true}, {"MsgTextWarning", 0, true},
        {"MsgTextXp", 0.1f, true},      {"MsgTextStamina", 0.1f, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Time::SetScale(each.isRealTime ? 0 : 0.5f);
        const UIMsgText& toast = MyDebug::ShowMsg("Hi", each.name);
        // At half speed a scaled toast lasts twice as long: a time of 1 with 0.2 beyond it ends at
        // 2.4 s, so it is looked for at 2.38 and 2.42. Real-time styles run with the scale at 0.
        Seconds((toast.time + each.beyondHoldTime) * (each.isRealTime ? 1 : 2) - 0.02f);
        EXPECT_EQ(Floating(), 1u);
        Seconds(0.04f);
        EXPECT_EQ(Floating(), 0u);
    }
}

TEST_F(ToastTest, APlateIsSizedToItsText) {
    UIMsgText& toast = MyDebug::ShowMsg("Hello there");
    EXPECT_EQ(toast.Object().Parent(), &Ui().rootTransform->Object());
    EXPECT_EQ(toast.rectTransform->Size(), toast.msgText->PreferredSize() + 60.0f);
}

TEST_F(ToastTest, AHeldToastWaitsForItsOwner) {
    UIMsgText& hint = MyDebug::ShowMsg("Hi", "MsgTextTutorial").Hold();
    UIMsgText& timer = MyDebug::ShowMsg("9.00", "MsgTextMissionTimer");
    Seconds(3);
    EXPECT_EQ(Floating(), 2u);

    hint.Despawn();
    // A second despawn does nothing; the timer must still be out afterwards.
    hint.Despawn();
    timer.FlashFadeout();
    Seconds(1.18f);
    EXPECT_EQ(Floating(), 1u);
    Seconds(0.04f);
    EXPECT_EQ(Floating(), 0u);
}

TEST_F(ToastTest, AReusedToastForgetsHowItWasCutShort) {
    UIMsgText& toast = MyDebug::ShowMsg("Hi", "MsgTextWarning");
    const Color authored = toast.msgText->GetColor();
    Seconds(0.1f);
    toast.Despawn();

    // The rest means something only if the pool hands back the same object.
    ASSERT_EQ(&MyDebug::ShowMsg("Again", "MsgTextWarning"), &toast);
    EXPECT_EQ(toast.msgText->GetColor(), authored);
    // An end timer left from the first showing would have a head start of 0.1 s and take the toast
    // away too early.
    Seconds(0.95f);
    EXPECT_EQ(Floating(), 1u);
}

}  // namespace
