/*
 * Checks how the command line is parsed: one call with many options at once, then a table of bad
 * inputs with the text that each error must contain.
 */
#include <gmock/gmock.h>

#include "engine/window/CommandLine.h"

namespace {

using Arguments = std::vector<std::string_view>;

TEST(CommandLine, ReadsEveryOption) {
    const CommandLine line =
        CommandLine::Parse(Arguments{"--size", "1024x768", "--fullscreen", "--seed", "7", "--data-dir", "my saves"});
    EXPECT_EQ(line.size, (PixelSize{1024, 768}));
    EXPECT_EQ(line.seed, 7u);
    EXPECT_EQ(line.dataFolder, "my saves");
    EXPECT_TRUE(line.fullscreen);
    EXPECT_FALSE(line.help || line.version);
}

TEST(CommandLine, SaysWhatIsWrong) {
    // An empty value counts as a missing one. A size has to be exactly two numbers within range,
    // so a third number, a minus sign and 99999 are all refused.
    const std::pair<Arguments, const char*> cases[] = {
        {{"--sise", "800x600"}, "unknown option '--sise'"},
        {{"--size"}, "--size needs a value"},
        {{"--data-dir", ""}, "--data-dir needs a value"},
        {{"--size", "800"}, "bad size '800'"},
        {{"--size", "800x600x2"}, "bad size"},
        {{"--size", "-800x600"}, "bad size"},
        {{"--size", "800x99999"}, "bad size"},
        {{"--seed", "-1"}, "bad seed"},
    };
    // Parse runs inside a lambda because the matcher has to make the call itself to catch what it
    // throws.
    for (const auto& each : cases)
        EXPECT_THAT([&] { CommandLine::Parse(each.first); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(each.second)));
}

}  // namespace
