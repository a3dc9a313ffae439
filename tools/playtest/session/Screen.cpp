/*
 * Finds objects in the scene by path and tells whether a touch would reach them. FindAll walks the
 * path step by step, and the other searches by path build on it. Obstacle runs the game's own hit
 * test at an element's centre, and its empty answer is what TouchablePoint and Buttons select by.
 */
#include "playtest/session/Screen.h"

#include "engine/base/Strings.h"
#include "engine/content/ClassInfo.h"
#include "engine/scene/World.h"
#include "engine/widgets/HitTest.h"
#include "engine/widgets/Pointer.h"

namespace Screen {
namespace {

void Gather(SceneObject& object, std::string_view name, const ClassInfo* info, std::vector<SceneObject*>& found) {
    // An inactive object hides everything below it as well.
    if (!object.IsActive()) return;
    const auto isOfClass = [info](const auto& component) { return info->kind.matches(*component); };
    if (object.name == name || (info && std::ranges::any_of(object.Components(), isOfClass)))
        return found.push_back(&object);
    for (SceneObject* child : object.Children()) Gather(*child, name, info, found);
}

std::vector<SceneObject*> Step(std::span<SceneObject* const> tops, std::string_view step) {
    const std::string_view name = step.substr(0, step.find('['));
    std::vector<SceneObject*> found;
    for (SceneObject* top : tops) Gather(*top, name, ClassInfo::Named(name), found);
    if (name == step) return found;

    // For "Step[2]" the name has 4 letters, so this reads 7 - 4 - 2 = 1 character from position 5.
    // The index counts over all tops together; one that is too high finds nothing, while a
    // malformed one throws.
    const auto index = ParseNumber<std::size_t>(step.substr(name.size() + 1, step.size() - name.size() - 2));
    if (!index) throw std::runtime_error(fmt::format("bad index in {}", step));
    return *index < found.size() ? std::vector{found[*index]} : std::vector<SceneObject*>();
}

}  // namespace

std::vector<SceneObject*> FindAll(std::string_view path) {
    std::vector<SceneObject*> tops = TheWorld().Objects(), found;
    std::erase_if(tops, [](const SceneObject* object) { return object->Parent() != nullptr; });
    for (const std::string_view step : Split(path, '/')) {
        found = Step(tops, step);
        tops.clear();
        // The next step starts from the children, so an object cannot match two steps in a row by
        // itself.
        for (const SceneObject* each : found) tops.insert(tops.end(), each->Children().begin(), each->Children().end());
    }
    return found;
}

SceneObject& Find(std::string_view path) {
    const auto found = FindAll(path);
    if (found.empty()) throw std::runtime_error(fmt::format("{} is not shown", path));
    return *found.front();
}

std::string Obstacle(SceneObject& element) {
    const std::optional<Vec2> center = CenterInPixels(element);
    if (!center || !Rect{{0, 0}, App().ScreenSize()}.Contains(*center)) return "it is off screen";

    const PointerHit hit = HitTest(*center);
    if (!hit.element) return "it takes no touches";
    const SceneObject* receiver = hit.Receiver();
    // A hit outside the element still counts when the same handler receives it, as with a label
    // whose button is hit beside it. Without a receiver the handlers are not compared, or two
    // nulls would pass as equal.
    if (!hit.element->IsWithin(element) && (!receiver || receiver != NearestWith<PointerHandler>(&element)))
        return "it is covered by " + hit.element->Path();
    const bool answers = receiver || NearestWith<DragHandler>(hit.element);
    return hit.interactable && answers ? "" : "it is disabled";
}

std::optional<Vec2> TouchablePoint(std::string_view path) {
    for (SceneObject* element : FindAll(path))
        if (Obstacle(*element).empty()) return CenterInPixels(*element);
    return std::nullopt;
}

std::vector<SceneObject*> Buttons() {
    std::vector<SceneObject*> buttons = TheWorld().Objects();
    std::erase_if(buttons, [](SceneObject* object) {
        // The hit test comes last, so it runs only for active objects with a handler of their own.
        return !object->IsActive() || !object->Get<PointerHandler>() || !Obstacle(*object).empty();
    });
    return buttons;
}

std::optional<Vec2> NamedPoint(std::string_view word) {
    if (word == "left") word = "0.3,0.5";
    if (word == "right") word = "0.7,0.5";
    if (word == "center") word = "0.5,0.5";
    const auto shares = Split(word, ',');
    const auto x = ParseNumber<float>(shares.front()), y = ParseNumber<float>(shares.back());
    // A single word is both front and back, so only the size tells it from a pair. On a screen of
    // 1000 by 500, "0.3,0.8" is the pixel 300, 400.
    if (shares.size() != 2 || !x || !y) return std::nullopt;
    return Vec2(*x, *y) * App().ScreenSize();
}

}  // namespace Screen
