/*
 * Holds the project's own sources to their layer order and to folders free of circles, then tries
 * the checker on small trees with known answers. The real tree is read once for the suite, and
 * that one list of includes feeds the upward check, the circle check and two probes for includes
 * known to exist. The made-up trees go the same way, from files written to a temporary directory
 * through the reader to the two rules, so a wrong verdict on the real sources can be told from a
 * broken checker.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "IncludeGraph.h"
#include "TemporaryDirectory.h"

namespace {

using includecheck::Describe;
using includecheck::Include;

// The engine at the bottom, the framework on it, the game on that, the executable on top; the
// tests, benchmarks and tools may use them all.
const includecheck::Layers kLayers = {{"platform"}, {"Tovi"}, {"game"}, {"app"}, {"tests", "bench", "tools"}};
// The reader looks only under these folders, so a new top-level folder has to be named here as
// well as in kLayers.
const std::vector<std::string> kFolders = {"platform", "Tovi", "game", "app", "tests", "bench", "tools"};

// Spells the order out for failure messages: "platform < Tovi < game < app < tests,bench,tools",
// with commas between folders that share a layer.
std::string layerList() {
    std::string text;
    for (const auto& layer : kLayers) {
        if (!text.empty()) text += " < ";
        for (size_t i = 0; i < layer.size(); ++i) text += (i ? "," : "") + layer[i];
    }
    return text;
}

class SourceTree : public ::testing::Test {
protected:
    // Reading the whole source tree once per suite is enough, since the tests only read the list.
    static void SetUpTestSuite() { includes = includecheck::ReadIncludes(LUMBRA_SOURCE_DIR, kFolders); }
    static inline std::vector<Include> includes;
};

TEST_F(SourceTree, EveryLayerIncludesOnlyItselfAndTheLayersBelow) {
    const Include known{"Tovi/Audio/Audio.h", 0, "Tovi/core/Multicast.h"};
    EXPECT_TRUE(std::any_of(includes.begin(), includes.end(), [&](const Include& i) {
        return i.file == known.file && i.target == known.target;
    })) << "the reader missed " << Describe(known);
    // ADD_FAILURE doesn't stop the test, so one run names every offending include.
    for (const Include& include : includecheck::UpwardIncludes(includes, kLayers))
        ADD_FAILURE() << Describe(include) << ": against the layer order " << layerList();
}

TEST_F(SourceTree, ReadsThePlatformModulesHeaderFolders) {
    const Include known{"game/round/Registration.cpp", 0,
                        "platform/reflect/include/platform/reflect/Register.h"};
    EXPECT_TRUE(std::any_of(includes.begin(), includes.end(), [&](const Include& i) {
        return i.file == known.file && i.target == known.target;
    })) << "the reader missed " << Describe(known);
}

TEST_F(SourceTree, NoFoldersIncludeEachOtherInACircle) {
    for (const includecheck::Cycle& cycle : includecheck::FolderCycles(includes)) {
        std::string text;
        for (const std::string& folder : cycle.folders) text += " " + folder;
        for (const Include& include : cycle.includes) text += "\n  " + Describe(include);
        ADD_FAILURE() << "these folders include each other in a circle:" << text;
    }
}

// The checker itself, on a made-up tree.
class MadeUpTree : public ::testing::Test {
protected:
    // Makes the parent folders first, as an ofstream creates the file but not the directories
    // above it.
    void write(const std::string& file, const std::string& text) {
        std::filesystem::create_directories((dir.path() / file).parent_path());
        std::ofstream(dir.path() / file) << text;
    }
    std::vector<Include> read() { return includecheck::ReadIncludes(dir.path(), kFolders); }
    // A member of the fixture, so each test writes into a tree of its own.
    platform::test::TemporaryDirectory dir;
};

TEST_F(MadeUpTree, ReadsQuotedAndAngledIncludesOfTheTreeOnly) {
    write("game/a/A.cpp",
          "#include \"A.h\"\n"
          "  #  include <Tovi/b/B.h>\n"
          "#include <vector>\n"
          "#include \"missing/Gone.h\"\n"
          "// #include \"Tovi/b/B.h\" is only mentioned\n"
          "#include \"../b/B.h\"\n"
          "#include \"Fixture.h\"\n");
    // Empty files are enough: a target has to exist to be found, not to contain anything.
    write("game/a/A.h", "");
    write("game/b/B.h", "");
    write("Tovi/b/B.h", "");
    write("tests/Fixture.h", "");
    const std::vector<Include> found = read();
    std::vector<std::string> described;
    for (const Include& include : found) described.push_back(Describe(include));
    EXPECT_EQ(described, (std::vector<std::string>{"game/a/A.cpp:1 includes game/a/A.h",
                                                   "game/a/A.cpp:2 includes Tovi/b/B.h",
                                                   "game/a/A.cpp:6 includes game/b/B.h",
                                                   "game/a/A.cpp:7 includes tests/Fixture.h"}));
}

TEST_F(MadeUpTree, FindsUpwardIncludesAndTheFoldersOfACircle) {
    // The one upward include: platform is the lowest layer and Tovi lies above it.
    write("platform/render/Up.h", "#include \"Tovi/ads/Helper.h\"\n");
    write("Tovi/ads/Helper.h", "#include \"platform/core/Down.h\"\n");
    write("platform/core/Down.h", "");
    // Starts the circle core, util, Audio and back to core. The second include points down to
    // platform, so it belongs to neither finding.
    write("Tovi/core/One.h", "#include \"Tovi/util/Two.h\"\n#include \"platform/core/Down.h\"\n");
    write("Tovi/util/Two.h", "#include \"Tovi/Audio/Three.h\"\n");
    write("Tovi/Audio/Three.h", "#include \"Tovi/core/One.h\"\n");
    write("game/round/Alone.h", "#include \"Tovi/core/One.h\"\n");
    const std::vector<Include> found = read();

    const std::vector<Include> upward = includecheck::UpwardIncludes(found, kLayers);
    ASSERT_EQ(upward.size(), 1u);
    EXPECT_EQ(Describe(upward[0]), "platform/render/Up.h:1 includes Tovi/ads/Helper.h");

    const std::vector<includecheck::Cycle> cycles = includecheck::FolderCycles(found);
    ASSERT_EQ(cycles.size(), 1u) << "the include from platform up closes no circle of folders";
    // The comparison is of whole vectors, so order matters: "Audio" comes before "core" because
    // capitals sort first.
    EXPECT_EQ(cycles[0].folders, (std::vector<std::string>{"Tovi/Audio", "Tovi/core", "Tovi/util"}));
    std::vector<std::string> described;
    for (const Include& include : cycles[0].includes) described.push_back(Describe(include));
    EXPECT_EQ(described, (std::vector<std::string>{"Tovi/Audio/Three.h:1 includes Tovi/core/One.h",
                                                   "Tovi/core/One.h:1 includes Tovi/util/Two.h",
                                                   "Tovi/util/Two.h:1 includes Tovi/Audio/Three.h"}));
}

}  // namespace
