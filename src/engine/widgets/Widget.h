#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/widgets/RectTransform.h"

/// A behaviour of an object that has a rectangle.
class Widget : public Behaviour {
public:
    /// The object's rectangle. An object that has none is given one.
    RectTransform& Rectangle() const;

    /// The rectangle has changed its size or its pivot. This comes on inactive objects too.
    virtual void OnResized() {}

private:
    mutable RectTransform* rectangle = nullptr;
};

/// The component of a kind on an object, if it is there and enabled.
template <class T>
T* GetEnabled(const SceneObject& object) {
    T* component = object.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}
