#pragma once

/// How a scroll view's content moves along one axis. Positions are offsets of the content, from `least` to `most`.
struct ScrollAxis {
    float least = 0;
    float most = 0;
    float viewLength = 0;
    bool elastic = true;

    /// How far a position lies beyond the nearer end, with its sign; 0 between the ends.
    float Overshoot(float position) const;
    /// By more than rounding can account for.
    bool IsBeyondAnEnd(float position) const;

    /// Where the content stands when a finger wants it at `wanted`: beyond an end it follows less and less.
    float Follow(float wanted) const;

    /// The inverse of `Follow`, so that content which is caught while it springs back does not jump.
    float Wanted(float position) const;

    /// Lets go of the content for `seconds`: it glides on and slows down, or springs back from beyond an end.
    void Coast(float& position, float& velocity, float seconds) const;
};
