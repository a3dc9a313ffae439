/*
 * Turns Box2D's contacts into enter, stay and exit hooks for pairs of colliders. `Gather` marks
 * which pairs touch after a step, and `Deliver` compares that with `hasEntered` to choose what
 * each side hears. `Withdraw` breaks pairs at any time between, even from within a hook.
 */
#include "engine/physics/Contacts.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Fixtures.h"
#include "engine/scene/Behaviour.h"

using Fixtures::FromBox2d;
using Fixtures::OwnerOf;

void Contacts::Gather(b2World& world) {
    for (Pair& pair : pairs) pair.touches = false;
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        Pair& pair = PairOf(OwnerOf(*contact->GetFixtureA()), OwnerOf(*contact->GetFixtureB()));
        // The first contact of a pair in this round clears the points of the last round; further
        // ones, as from the several fixtures of a capsule, add theirs.
        if (!std::exchange(pair.touches, true)) pair.pointCount = 0;
        if (!pair.isTrigger) pair.AddPoints(*contact);
    }
}

void Contacts::Deliver(Stays stays) {
    for (Pair& pair : pairs) {
        const bool isOver = pair.IsOver();
        // A pair that ended before its enter was told goes without an exit.
        if (isOver && !pair.hasEntered) continue;
        const Moment moment = isOver ? Moment::Exit : pair.hasEntered ? Moment::Stay : Moment::Enter;
        // Set before the hooks run: if one of them breaks the pair, it stays listed and the next
        // `Deliver` sends its exit.
        pair.hasEntered = !isOver;
        if (moment == Moment::Stay && stays == Stays::Skip) continue;
        pair.Tell(0, moment);
        pair.Tell(1, moment);
    }
    std::erase_if(pairs, [](const Pair& pair) { return !pair.hasEntered; });
}

void Contacts::Withdraw(const Collider& collider) {
    for (Pair& pair : pairs)
        for (Side& side : pair.sides) side.hasWithdrawn |= side.collider.Get() == &collider;
}

Contacts::Pair& Contacts::PairOf(Collider& a, Collider& b) {
    const bool isTrigger = a.IsTrigger() || b.IsTrigger();
    for (Pair& pair : pairs) {
        const Collider *first = pair.sides[0].collider.Get(), *second = pair.sides[1].collider.Get();
        const bool isSame = (first == &a && second == &b) || (first == &b && second == &a);
        // A pair that broke, or whose trigger state changed, is not reused. It ends through the
        // hooks it entered by, while a new one enters.
        if (isSame && pair.isTrigger == isTrigger && !pair.IsBroken()) return pair;
    }
    // The reference holds only until the next pair is added, since the vector may move.
    return pairs.emplace_back(Pair{{Side{a}, Side{b}}, isTrigger});
}

void Contacts::Pair::AddPoints(b2Contact& contact) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    // Box2D may name the two fixtures in the other order than the pair does, so the normal is
    // turned to run from side 0 to side 1.
    const bool isInOrder = &OwnerOf(*contact.GetFixtureA()) == sides[0].collider.Get();
    normal = FromBox2d(isInOrder ? manifold.normal : -manifold.normal);
    for (int i = 0; i < contact.GetManifold()->pointCount && pointCount < points.size(); ++i)
        points[pointCount++] = FromBox2d(manifold.points[i]);
}

void Contacts::Pair::Tell(std::size_t side, Moment moment) const {
    static constexpr std::array triggerHooks{&Behaviour::OnTriggerEnter, &Behaviour::OnTriggerStay,
                                             &Behaviour::OnTriggerExit};
    static constexpr std::array collisionHooks{&Behaviour::OnCollisionEnter, &Behaviour::OnCollisionStay,
                                               &Behaviour::OnCollisionExit};

    const Collider* own = sides[side].collider.Get();
    Collider* other = sides[1 - side].collider.Get();
    // Withdrawing silences only the collider's own side; the other still hears the exit.
    if (!own || !other || sides[side].hasWithdrawn) return;

    // For a box as side 0 on a floor as side 1, the stored normal is (0, -1), and the box is given
    // (0, 1).
    const Collision collision{*other, {points.data(), pointCount}, side == 0 ? -normal : normal};
    const auto hook = [&, index = static_cast<std::size_t>(moment)](Behaviour& behaviour) {
        if (!behaviour.IsEnabled()) return;
        isTrigger ? (behaviour.*triggerHooks[index])(*other) : (behaviour.*collisionHooks[index])(collision);
    };
    // Read before the first `Send`, because a hook may run a query, which syncs colliders and can
    // change `body`.
    SceneObject* bodyObject = own->body ? &own->body->Object() : nullptr;
    own->Object().Send<Behaviour>(hook);
    if (bodyObject && bodyObject != &own->Object()) bodyObject->Send<Behaviour>(hook);
}
