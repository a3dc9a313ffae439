#pragma once

#include <array>
#include <vector>

#include "engine/physics/Collider.h"

class b2Contact;
class b2World;

/// The pairs of colliders that touch. Box2D's own contacts are between fixtures, and end whenever one is made anew;
/// comparing pairs from step to step gives one entry for a capsule, and none for a resize.
class Contacts {
public:
    enum class Stays { Report, Skip };

    /// Notes what touches after a step.
    void Gather(b2World& world);
    /// Tells both sides of each pair. Their hooks may switch off or destroy anything.
    void Deliver(Stays stays);
    /// Ends the pairs of a collider that is switched off. It hears no more of them, even if it is back at once.
    void Withdraw(const Collider& collider);

private:
    enum class Moment { Enter, Stay, Exit };

    struct Side {
        Ref<Collider> collider;
        bool hasWithdrawn = false;
    };

    struct Pair {
        std::array<Side, 2> sides;
        bool isTrigger = false;
        bool hasEntered = false;
        bool touches = false;
        std::array<Vec2, 4> points{};
        std::size_t pointCount = 0;
        Vec2 normal{0, 0};  ///< From the first side to the second.

        bool IsBroken() const { return sides[0].hasWithdrawn || sides[1].hasWithdrawn; }
        bool IsOver() const { return !touches || IsBroken(); }
        void AddPoints(b2Contact& contact);
        void Tell(std::size_t side, Moment moment) const;
    };

    Pair& PairOf(Collider& a, Collider& b);

    std::vector<Pair> pairs;
};
