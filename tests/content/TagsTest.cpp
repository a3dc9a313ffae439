/*
 * Restarts the game on deliberately flawed content and checks that a bad tag is reported with its
 * place. The restart succeeds and Crate still works, so the error surfaces only when the bad
 * template is used.
 */
#include "engine/content/Template.h"
#include "support/GameTest.h"

namespace {

struct ContentTags : GameTest {
    ContentTags() {
        options.application.contentFolders = ContentWith("flawed");
        Restart();
    }
};

TEST_F(ContentTags, AnUnknownTagFailsWithItsFileAndLine) {
    EXPECT_NO_THROW(Template::Named("Crate").InstantiateInactive().Destroy());
    EXPECT_THAT(
        [] { Template::Named("MisspeltCrate").InstantiateInactive(); },
        testing::ThrowsMessage<ContentError>(testing::StartsWith("templates/misspelt.yaml:4: unknown tag Platfrom")));
}

}  // namespace
