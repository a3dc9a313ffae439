/*
 * Walks the object trees of the scenes and of the standalone templates and reports buttons that
 * have nothing to call. ExpectBound decides whether an object can be pressed and descends to its
 * children, while IsBound looks for a handler on its button components. Scenes are loaded for the
 * check, whereas templates are instantiated inactive.
 */
#include "engine/content/Template.h"
#include "engine/content/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Toggle.h"
#include "support/EnterRun.h"
#include "support/GameTest.h"
#include "ui/widgets/TouchButton.h"

namespace {

class ContentButtons : public GameTest {};

bool IsBound(const SceneObject& object) {
    // A missing list and an empty one both count as no handler.
    const auto hasCalls = [](const std::optional<EventList>& events) { return events && !events->IsEmpty(); };
    const TouchButton* touch = object.Get<TouchButton>();
    if (touch && std::ranges::any_of(
                     std::array{touch->ButtonPressedFirstTime, touch->ButtonPressed, touch->ButtonReleased}, hasCalls))
        return true;
    const Button* button = object.Get<Button>();
    if (button && !button->onClick.IsEmpty()) return true;
    const Toggle* toggle = object.Get<Toggle>();
    // A toggle with a handler for one direction alone would do nothing in the other, so both are
    // needed unless onChanged is bound.
    return toggle &&
           (!toggle->onChanged.IsEmpty() || (!toggle->onTurnedOn.IsEmpty() && !toggle->onTurnedOff.IsEmpty()));
}

void ExpectBound(const SceneObject& object) {
    const Image* image = object.Get<Image>();
    // An image that takes no touches cannot be pressed, so such an object needs no handler.
    const bool isButton =
        (object.Get<TouchButton>() || object.Get<Button>() || object.Get<Toggle>()) && (!image || image->takesTouches);
    EXPECT_TRUE(!isButton || IsBound(object)) << object.Path() << " does nothing";
    for (const SceneObject* child : object.Children()) ExpectBound(*child);
}

TEST_F(ContentButtons, EveryButtonOfEverySceneDoesSomething) {
    Data().tutFinished = 1;
    EnterRun(0);
    for (int scene = 0; scene < std::ssize(TheScenes().Names()); ++scene) {
        LoadScene(scene);
        for (const Canvas* canvas : TheWorld().FindAll<Canvas>())
            if (!canvas->Object().Parent()) ExpectBound(canvas->Object());
    }
}

TEST_F(ContentButtons, EveryButtonOfEveryTemplateDoesSomething) {
    Templates& templates = App().Use<Templates>();
    std::vector<std::string> names = templates.Names();
    // The results are dropped: the calls serve to have everything read before IsInherited is
    // asked.
    for (const std::string& name : names) templates.Named(name);
    for (const std::string& scene : TheScenes().Names()) templates.Scene(scene);
    // What others are like is checked in them, and a part of a kit, such as "ui/Button", leaves its binding to them.
    std::erase_if(names, [&](const std::string& name) { return Contains(name, "/") || templates.IsInherited(name); });
    // Guards against a filter that removes too much and leaves the loop below with little to
    // check.
    ASSERT_THAT(names, testing::IsSupersetOf({"RewardChest", "ItemAttr", "ItemCostumeEx"}));

    Data().tutFinished = 1;
    LoadScene(MyDebug::HomeSceneIndex);
    for (const std::string& name : names) ExpectBound(Template::Named(name).InstantiateInactive());
}

}  // namespace
