/*
 * Checks that the start button holds a paused loader back until the checkbox is ticked. The small
 * scene wires the button to a loader, a box and a reminder by name, so those names must agree.
 */
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Toggle.h"
#include "screens/loading/StartButton.h"
#include "support/GameTest.h"
#include "ui/panels/UILoading.h"
#include "ui/widgets/TouchButton.h"

namespace {

class StartButtonTest : public GameTest {};

TEST_F(StartButtonTest, ItRemindsThePlayerUntilTheBoxIsTicked) {
    SceneObject& canvas = Make(R"(
name: Gate
like: widgets/Canvas
children:
  - {like: Loader, active: false}
  - {name: Box, like: widgets/Checkbox}
  - {name: Reminder, rect: {}, with: {CanvasGroup: {alpha: 0}}}
  - {name: Start, like: ui/GoButton, with: {StartButton: {loading: Loader, toggle: Box, msg: Reminder}}}
)");
    UILoading& loading = *canvas.GetInChildren<UILoading>();
    StartButton& button = Find("Start").Need<StartButton>();
    const CanvasGroup& reminder = Find("Reminder").Need<CanvasGroup>();
    loading.paused = true;

    button.Check();
    // The reminder is still fully visible after 1.9 seconds and gone after 2.3, and the refused
    // check leaves the loader paused.
    Seconds(1.9f);
    EXPECT_EQ(reminder.alpha, 1);
    Seconds(0.4f);
    EXPECT_EQ(reminder.alpha, 0);
    EXPECT_TRUE(loading.paused);

    Find("Box").Need<Toggle>().SetOn(true);
    button.Check();
    EXPECT_FALSE(loading.paused);
    EXPECT_TRUE(Find("Start").Need<TouchButton>().IsButtonDisabled());
}

}  // namespace
