#pragma once

#include "engine/base/TypeName.h"
#include "engine/scene/Behaviour.h"

/// Where an application keeps its one instance of a class.
template <class T>
struct InstanceSlot : Service {
    Ref<T> instance;
};

/// What the single-instance bases share. `T` is the deriving class itself.
template <class T>
class SingleInstance : public Behaviour {
public:
    /// The registered instance, else one on an active object, else a new one on an object of its own.
    static T& Instance() {
        if (T* existing = Existing()) [[likely]]
            return *existing;
        T& made = TheWorld().Create(TypeName(typeid(T))).template Add<T>();
        Registered() = made;
        return made;
    }
    /// The same, but null where there is none: for code that may run in a scene without one, or as it ends.
    static T* Existing() {
        Ref<T>& instance = Registered();
        if (!instance) instance = TheWorld().FindFirst<T>();
        return instance.Get();
    }

protected:
    static Ref<T>& Registered() { return App().Use<InstanceSlot<T>>().instance; }
    T& Self() { return static_cast<T&>(*this); }
};

/// A manager that lives with its scene. The one created last is the instance.
template <class T>
class Singleton : public SingleInstance<T> {
protected:
    /// An override calls this first.
    void OnCreate() override { this->Registered() = this->Self(); }
};

/// A service that lives as long as the application. The first one stays; a later one destroys its own object.
template <class T>
class PersistentSingleton : public SingleInstance<T> {
protected:
    /// The one-time start-up, which a duplicate never gets to.
    virtual void OnFirstCreate() {}

    void OnCreate() override {
        Ref<T>& instance = this->Registered();
        // A lookup may have found this one before its turn came to be created.
        if (instance && instance.Get() != this) return this->Object().Destroy();
        instance = this->Self();
        this->Object().SurviveLoads();
        OnFirstCreate();
    }
};

/// A service that outlives scene loads until a newer one replaces it.
template <class T>
class PersistentHumbleSingleton : public SingleInstance<T> {
public:
    float InitializationTime = 0;

protected:
    void OnCreate() override {
        InitializationTime = Time::Now();
        this->Object().SurviveLoads();
        for (T* other : TheWorld().FindAll<T>()) {
            if (other->InitializationTime < InitializationTime) other->Object().Destroy();
        }
        if (!this->Registered()) this->Registered() = this->Self();
    }
};
