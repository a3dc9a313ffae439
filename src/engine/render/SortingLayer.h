#pragma once

/// From back to front. Within a layer a higher sorting order is in front, then what was created later.
enum class SortingLayer {
    Sky,
    Scenery,
    Background,
    BackgroundCover,
    Default,
    Laser,
    Ground,
    Items,
    Player,
    Effects,
    Foreground,
    UIBehind,
    UI,
    UIFront,
};
