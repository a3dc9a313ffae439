#pragma once

#include "core/events/MsgType.h"
#include "engine/audio/Mixer.h"
#include "engine/pool/Pool.h"
#include "support/RunTest.h"

/// A run over empty ground, with the hero under way, for tests that lay their own tiles.
class TileTest : public RunTest {
protected:
    static constexpr float groundRow = -4.5f;

    void RunOnEmptyGround() {
        RunChunk("{length: 900, map: .}");
        Seconds(2);
    }
    static SceneObject& Lay(std::string_view name, float ahead, float y = groundRow) {
        return *Level().SpawnTile(name, {HeroX() + ahead, y});
    }
    static int Heard(const std::string& sound) { return App().Use<Mixer>().TimesStarted(sound); }
    /// How many copies of a template are out of a pool.
    static int Out(std::string_view pool, std::string_view name) {
        return std::ranges::count(Pool::Named(pool).Spawned(), name, &SceneObject::name);
    }
};
