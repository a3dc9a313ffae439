/*
 * Turns a name such as "Arm:angle" into a setter and a rest value for one object. `Bind` finds the
 * object by the part before the colon, and `PropertyOf` finds the row of the table whose function
 * builds the channel. Those functions read the present state as the rest and pass it to `Drive`,
 * which wraps the write. Place, scale and angle take values relative to that state; the other
 * properties take the value itself.
 */
#include "engine/animation/animator/Channel.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"

namespace {

/// A channel that writes to an object or component for as long as that exists.
template <class Target, class Value>
Channel Drive(Target& target, Value rest, auto write) {
    // Holds the target by `Ref` and tests it at each call, so a channel may outlive what it
    // drives. `std::get` throws if the value is of another type than the rest.
    return {[target = Ref<Target>(target), write](const Channel::Value& value) {
                if (target) write(*target, std::get<Value>(value));
            },
            rest};
}

Vec2 PlaceOf(const SceneObject& object, const RectTransform* rectangle) {
    // An object in the interface is placed by its anchors, so reading and writing must both use
    // the anchored position.
    return rectangle ? rectangle->AnchoredPosition() : object.LocalPosition();
}

/// These three drive the axes that are 1 in `axes`, and leave the others to whoever else moves the object.
template <class Value>
Channel Move(SceneObject& object, Vec2 axes) {
    RectTransform* rectangle = object.Get<RectTransform>();
    return Drive(object, Value(0), [=, rest = PlaceOf(object, rectangle)](SceneObject& target, Value offset) {
        // Mixing by 0 or 1 picks old or new for each axis. With a rest of (3, 4), axes (1, 0) and
        // an offset of 2, a target now at (3, 9) goes to (5, 9). A single number is added to both
        // axes, and the mix discards the unwanted one.
        const Vec2 place = glm::mix(PlaceOf(target, rectangle), rest + offset, axes);
        rectangle ? rectangle->SetAnchoredPosition(place) : target.SetLocalPosition(place);
    });
}

template <class Value>
Channel Stretch(SceneObject& object, Vec2 axes) {
    // The rest is 1 because the value is a factor: 1.5 on a scale of 2 gives 3, and a mirrored
    // object with a negative scale stays mirrored.
    return Drive(object, Value(1), [=, rest = object.LocalScale()](SceneObject& target, Value factor) {
        target.SetLocalScale(glm::mix(target.LocalScale(), rest * factor, axes));
    });
}

Channel Turn(SceneObject& object, Vec3 axes) {
    // Degrees are added to the angle found at binding: 45 on a rest of 30 gives 75, however often
    // it is set.
    return Drive(object, 0.0f, [=, rest = object.LocalRotation()](SceneObject& target, float degrees) {
        target.SetLocalRotation(glm::mix(target.LocalRotation(), rest + degrees, axes));
    });
}

// The rest give no setter when the object has nothing that they could drive.

Channel Tint(SceneObject& object) {
    // A renderer goes before a graphic. The whole colour is written, alpha included, so on the
    // same target this and `Fade` overwrite each other's alpha and the last one set wins.
    if (auto* renderer = object.Get<Renderer>())
        return Drive(*renderer, renderer->color, [](Renderer& target, Color color) { target.color = color; });
    auto* graphic = object.Get<Graphic>();
    return graphic ? Drive(*graphic, graphic->GetColor(), std::mem_fn(&Graphic::SetColor)) : Channel();
}

Channel Fade(SceneObject& object) {
    // A canvas group goes first, then a renderer, then a graphic; just the first one found is
    // driven. Values are clamped, so 1.2 counts as 1.
    if (auto* group = object.Get<CanvasGroup>())
        return Drive(*group, group->alpha, [](CanvasGroup& target, float alpha) { target.alpha = Clamp01(alpha); });
    if (auto* renderer = object.Get<Renderer>())
        return Drive(*renderer, renderer->color.a, [](Renderer& target, float a) { target.color.a = Clamp01(a); });
    auto* graphic = object.Get<Graphic>();
    if (!graphic) return {};
    return Drive(*graphic, graphic->Alpha(), [](Graphic& target, float alpha) { target.SetAlpha(Clamp01(alpha)); });
}

Channel Flash(SceneObject& object) {
    auto* renderer = object.Get<Renderer>();
    if (!renderer) return {};
    return Drive(*renderer, renderer->CurrentPaint().flash,
                 [](Renderer& target, float amount) { target.GetMaterial()->flashAmount = Clamp01(amount); });
}

Channel Show(SceneObject& object) {
    if (auto* renderer = object.Get<SpriteRenderer>())
        return Drive(*renderer, renderer->sprite, [](SpriteRenderer& target, const Sprite& s) { target.sprite = s; });
    auto* image = object.Get<Image>();
    return image ? Drive(*image, image->GetSprite(), std::mem_fn(&Image::SetSprite)) : Channel();
}

Channel Fill(SceneObject& object) {
    auto* image = object.Get<Image>();
    return image ? Drive(*image, image->FillAmount(), std::mem_fn(&Image::SetFillAmount)) : Channel();
}

Channel Switch(SceneObject& object) {
    // Every object has this flag, so binding it cannot come back empty. The rest is the object's
    // own flag, whatever its parents are.
    return Drive(object, object.IsActiveSelf(), std::mem_fn(&SceneObject::SetActive));
}

struct Property {
    std::string_view name;
    // Only its type matters: `Track` reads its keys as that type. It must match the type that
    // `bind` gives to `Drive`, or setting the channel throws.
    Channel::Value example;
    Channel (*bind)(SceneObject&);
};

const Property& PropertyOf(const Node& name) {
    static const Property properties[] = {
        {"at", Vec2(),
         [](SceneObject& object) {
             return Move<Vec2>(object, {1, 1});
         }},
        {"x", 0.0f,
         [](SceneObject& object) {
             return Move<float>(object, {1, 0});
         }},
        {"y", 0.0f,
         [](SceneObject& object) {
             return Move<float>(object, {0, 1});
         }},
        {"scale", Vec2(),
         [](SceneObject& object) {
             return Stretch<Vec2>(object, {1, 1});
         }},
        {"scaleX", 0.0f,
         [](SceneObject& object) {
             return Stretch<float>(object, {1, 0});
         }},
        {"scaleY", 0.0f,
         [](SceneObject& object) {
             return Stretch<float>(object, {0, 1});
         }},
        {"angle", 0.0f,
         [](SceneObject& object) {
             return Turn(object, {0, 0, 1});
         }},
        {"angleY", 0.0f,
         [](SceneObject& object) {
             return Turn(object, {0, 1, 0});
         }},
        {"color", Color(), Tint},
        {"alpha", 0.0f, Fade},
        {"flash", 0.0f, Flash},
        {"sprite", Sprite(), Show},
        {"fill", 0.0f, Fill},
        {"active", false, Switch},
    };
    // The last word is the property, with or without a path: "Arm:angle" and "angle" both give
    // "angle".
    const std::string_view wanted = Split(name.Text(), ':').back();
    const auto found = std::ranges::find(properties, wanted, &Property::name);
    // `found` is dereferenced next, so this relies on `Fail` not returning.
    if (found == std::end(properties)) name.Fail("{} cannot be animated", wanted);
    return *found;
}

}  // namespace

Channel Channel::Bind(const Node& name, SceneObject& from) {
    const auto words = Split(name.Text(), ':');
    // Without a path the property belongs to `from` itself. Binding again in the middle of an
    // animation would take the shifted pose as the new rest.
    SceneObject& object = words.size() > 1 ? ResolveObject(name, words[0], &from) : from;
    Channel channel = PropertyOf(name).bind(object);
    // An empty setter means that the property exists but the object has no component to carry it.
    if (!channel.set) name.Fail("{} has no {}", object.Path(), words.back());
    return channel;
}

Channel::Value Channel::Example(const Node& name) {
    return PropertyOf(name).example;
}
