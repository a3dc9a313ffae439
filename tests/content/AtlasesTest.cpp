#include <numeric>

#include "engine/base/BuildInfo.h"
#include "engine/content/Content.h"
#include "engine/content/Templates.h"
#include "engine/render/AtlasFile.h"
#include "engine/render/SpriteLibrary.h"
#include "support/GameTest.h"

namespace {

constexpr double budgetInMiB = 48;

/// Atlases of which a scene holds only so many at a time.
struct Choice {
    std::vector<std::string> atlases;
    std::size_t atOnce = atlases.size();
};

const std::vector<std::string> heroes{"pip", "clover", "thistle", "bruno"};
const std::vector<std::string> loaders{"loading", "loading_cn"};

// A run shows a second hero on a reward card, and the language can change at home.
const std::map<std::string, std::vector<Choice>> atlasesOfScenes{
    {"first", {{{"ui", "menus", "title"}}, {loaders, 1}}},
    {"before-comic", {{{"ui", "menus", "title", "comic"}}, {loaders, 1}}},
    {"comic", {{{"ui", "menus", "title", "comic"}}, {loaders, 1}}},
    {"home", {{{"ui", "menus", "home", "rewards"}}, {heroes}, {loaders}}},
    {"run",
     {{{"ui", "run", "powerup", "rewards", "title"}},
      {{"farm", "canyon", "marsh", "foundry"}, 1},
      {heroes, 2},
      {loaders, 1}}},
};

double MiBOf(const std::string& atlas) {
    std::ifstream file(fmt::format("{}/art/{}.atlas", BuildInfo::BakedFolder(), atlas), std::ios::binary);
    AtlasFile::Header header;
    EXPECT_TRUE(file.read(reinterpret_cast<char*>(&header), sizeof header)) << "no atlas " << atlas;
    return static_cast<double>(AtlasFile::LevelBytes(header, 0)) / (1 << 20);
}

double MostMiBOf(const Choice& choice) {
    std::vector<double> sizes;
    std::ranges::transform(choice.atlases, std::back_inserter(sizes), MiBOf);
    std::ranges::sort(sizes, std::greater());
    return std::accumulate(sizes.begin(), sizes.begin() + choice.atOnce, 0.0);
}

/// Finds the sprites that a scene names, itself or through the templates that it can spawn.
struct SpriteSearch {
    /// A word that names one of the scene's objects is a path, whatever template shares that name.
    void RuleOut(const Node& objects) {
        for (const Node& object : objects.Items()) {
            searched.insert(object["name"].Text());
            if (const Node* children = object.Find("children")) RuleOut(*children);
        }
    }

    void Search(const Node& node, bool namesSprites = false) {
        if (node.IsScalar()) return Consider(node, namesSprites);
        if (node.IsList())
            for (const Node& item : node.Items()) Search(item, namesSprites);
        if (node.IsMap())
            for (const Node& entry : node.Entries())
                if (entry.Key() != "name") Search(entry, Contains(entry.Key(), "prite"));
    }

    void Consider(const Node& word, bool namesSprite) {
        Templates& templates = App().Use<Templates>();
        if (const Sprite sprite = namesSprite ? TheSprites().Find(word.Text()) : Sprite())
            atlasByUse[word.Where() + ": " + word.Text()] = std::filesystem::path(sprite->texture->AtlasPath()).stem();
        else if (templates.Has(word.Text()) && searched.insert(word.Text()).second)
            Search(templates.Named(word.Text()));
    }

    std::map<std::string, std::string> atlasByUse;
    std::set<std::string> searched;
};

using ContentAtlases = GameTest;

TEST_F(ContentAtlases, ThoseOfEachSceneFitTheBudget) {
    for (const auto& [scene, choices] : atlasesOfScenes) {
        double total = 0;
        for (const Choice& choice : choices) total += MostMiBOf(choice);
        EXPECT_LT(total, budgetInMiB) << scene;
    }
}

TEST_F(ContentAtlases, NoSceneNamesASpriteOfAnyOther) {
    for (const std::filesystem::path file : TheContent().Files("scenes")) {
        const std::string scene = file.stem();
        std::set<std::string> allowed;
        for (const Choice& choice : atlasesOfScenes.at(scene))
            allowed.insert(choice.atlases.begin(), choice.atlases.end());

        SpriteSearch search;
        const Node& objects = App().Use<Templates>().Scene(scene);
        search.RuleOut(objects);
        search.Search(objects);
        EXPECT_FALSE(search.atlasByUse.empty()) << scene;
        for (const auto& [use, atlas] : search.atlasByUse)
            EXPECT_TRUE(allowed.contains(atlas)) << use << " brings the atlas " << atlas << " into the scene " << scene;
    }
}

// Most of a farm's sky and lawn is a gradient, which costs less than half as much drawn as colour as from the atlas.
TEST_F(ContentAtlases, MuchOfTheHomeBackdropIsKnownToChangeEvenly) {
    const Sprite backdrop = TheSprites().Find("home_backdrop");
    ASSERT_TRUE(backdrop);
    float even = 0;
    for (const SpriteData::Even& part : backdrop->evens) even += part.area.Width() * part.area.Height();
    EXPECT_GT(even / (backdrop.Size().x * backdrop.Size().y), 0.3f);
}

}  // namespace
