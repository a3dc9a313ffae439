/*
 * Brings a test into a running level, on the game's own chunks or on ones it writes itself.
 */
#include "support/RunTest.h"

#include "run/chunks/ChunkPool.h"
#include "screens/run/UIStart.h"
#include "support/EnterRun.h"

void RunTest::StartRun(int levelIndex, const std::vector<std::string>& chunks) {
    Data().tutFinished = 1;
    EnterRun(levelIndex, chunks);
    Frames(2);
    UIStart::Instance()->OnTap();
    Frames();
}

void RunTest::DefineChunks(std::string_view yaml) {
    TheChunks().Add(Node::Parse(yaml, "test"));
}

void RunTest::RunChunk(std::string_view fields) {
    Node chunk = Node::Parse(fields, "test");
    // With 7 chunks known the name is adhoc0007. The count grows with each addition, so a second
    // call gets a new name.
    const std::string name = fmt::format("adhoc{:04}", TheChunks().All().size());
    chunk.Set("name", chunk.Derive(Node::Kind::Scalar, name));
    TheChunks().Add(chunk);
    RunChunks({name});
}

void RunTest::RunUntil(const std::function<bool()>& holds, float seconds) {
    // The condition is tested before the first frame, so one that already holds costs no time.
    for (float waited = 0; !holds(); waited += frameTime) {
        if (waited > seconds) throw std::runtime_error(fmt::format("still waiting after {} s", seconds));
        Frames();
    }
}
