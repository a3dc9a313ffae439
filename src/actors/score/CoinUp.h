#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Behaviour.h"

class Body;

/// A coin value that leaps from where it was won.
class CoinUp : public Behaviour {
public:
    static void Describe(Type<CoinUp>& type);

private:
    void OnSpawned() override;
    void OnDespawned() override;

    float speed = 10;
    Ref<Body> rb;
    Template fxOnDespawned;
    Vec2 fxPos{0, 0};
};

/// The coin that leaps from a broken crate.
class RandCoinUp : public Behaviour {
public:
    static void Describe(Type<RandCoinUp>& type);

private:
    void OnSpawned() override;

    float speed = 10;
    Ref<Body> rb;
};
