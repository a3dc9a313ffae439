/*
 * Collects the ids that the game asks for and looks each one up in its table. One search reads the
 * source text for calls with a literal id, another walks scenes and templates for labels that
 * carry the id in their name, and a third counts up numbered ids. The tests join these sets, so an
 * id used in several places is checked once per set. A new way of forming ids needs a set of its
 * own here, or its rows go unchecked.
 */
#include <regex>

#include "core/rules/Tuning.h"
#include "core/tables/Res.h"
#include "core/text/Text.h"
#include "engine/base/BuildInfo.h"
#include "engine/content/Content.h"
#include "engine/content/Templates.h"
#include "support/GameTest.h"

namespace {

/// A missing text reads as empty and a missing tuning value as -1, both without a word. These checks find them.
struct ContentIds : GameTest {
    /// The ids in the game's calls such as `Hardcode("giftbase")`.
    static std::set<std::string> IdsInCode(const std::string& function) {
        // The word boundary keeps a search for `Text` from matching `SetText`. The comma or
        // bracket after the closing quote admits only a literal that is the whole argument, not
        // one that is joined to something else. The raw string needs its own delimiter because the
        // pattern itself contains a bracket followed by a quote.
        const std::regex call(R"(\b)" + function + R"re(\("(\w+)"[,)])re");
        std::set<std::string> ids;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(BuildInfo::SourceFolder() + "/src")) {
            if (!entry.is_regular_file()) continue;
            std::ifstream file(entry.path());
            for (std::string line; std::getline(file, line);) {
                // A plain substring test spares most lines the much slower regular expression.
                if (!Contains(line, function + "(\"")) continue;
                for (std::sregex_iterator found(line.begin(), line.end(), call), end; found != end; ++found)
                    ids.insert((*found)[1]);
            }
        }
        return ids;
    }

    /// The ids that labels in scenes and templates take from their names.
    static std::set<std::string> IdsOfLabels(std::string_view component, std::string_view mark) {
        std::set<std::string> ids;
        // The search is a std::function captured by reference, because it has to call itself for
        // the children.
        const std::function<void(const Node&)> search = [&](const Node& object) {
            const Node* with = object.Find("with");
            // A label named `I18_start` yields `start` for the mark `I18_`. Objects without the
            // component add nothing, but their children are still searched.
            if (with && with->Find(component)) ids.insert(MyDebug::ReplaceAll(object["name"].Text(), mark, ""));
            if (const Node* children = object.Find("children")) std::ranges::for_each(children->Items(), search);
        };
        Templates& templates = App().Use<Templates>();
        for (const std::filesystem::path file : TheContent().Files("scenes")) {
            std::ranges::for_each(templates.Scene(file.stem().string()).Items(), search);
        }
        // A template that others are like may leave the id to them, which is known once all are expanded.
        for (const std::string& name : templates.Names()) templates.Named(name);
        for (const std::string& name : templates.Names()) {
            if (!templates.IsInherited(name)) search(templates.Named(name));
        }
        return ids;
    }

    // A count of 3 with the stem `tip` gives tip0, tip1 and tip2. A count of 0 or below gives an
    // empty set.
    static std::set<std::string> Numbered(std::string_view stem, std::string_view countId) {
        std::set<std::string> ids;
        for (int i = 0; i < MyDebug::Hardcode(countId); ++i) ids.insert(fmt::format("{}{}", stem, i));
        return ids;
    }

    const Res& res = Res::Instance();
};

TEST_F(ContentIds, EveryTextThatIsAskedForHasARow) {
    for (const auto& ids : {IdsInCode("Text"), IdsOfLabels("LocalizedText", "I18_"), Numbered("tip", "tipnum")}) {
        for (const std::string& id : ids) EXPECT_TRUE(res.resLanguageData->Get(id)) << "no text " << id;
    }
}

TEST_F(ContentIds, EveryTuningValueThatIsAskedForHasARow) {
    const std::set<std::string> inCode = IdsInCode("Hardcode");
    // Without this guard a search that found nothing would leave the loop below with nothing to
    // check, and the test would pass.
    ASSERT_THAT(inCode, testing::Contains("staminacd")) << "the search of the code finds nothing";
    std::set<std::string> shop{"iapprice_freesave", "iapprice_stamina"};
    // `coinpkg1` adds `iapcoinpkg1` and `iapprice_coinpkg1`. Ids put together from parts are not
    // whole literals, so the search of the code cannot supply them.
    for (const std::string pack : {"coinpkg1", "coinpkg2", "coinpkg3"}) shop.insert({"iap" + pack, "iapprice_" + pack});

    for (const auto& ids :
         {inCode, shop, IdsOfLabels("HardcodeText", "HC_"), Numbered("gifttime", "giftspecialcount")}) {
        for (const std::string& id : ids) EXPECT_TRUE(res.resHardcodeData->Get(id)) << "no tuning value " << id;
    }
}

TEST_F(ContentIds, EveryCurveThatIsAskedForExists) {
    for (const std::string& name : IdsInCode("GetCurve")) EXPECT_FALSE(res.GetCurve(name).IsEmpty()) << name;
}

}  // namespace
