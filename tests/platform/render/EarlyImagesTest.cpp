/*
 * Checks that the images a scene shows from its start are found in its JSON and decoded before a
 * render module exists, and that the module then takes them over. EarlyImages::Start begins the
 * work for a scene's name, and Take hands out the textures with the decoder working on them, once.
 * The last test needs neither engine nor files: it gives scene texts straight to ShownFiles.
 */
#include "platform/render/EarlyImages.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "RenderTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderModule.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureDecoder.h"
#include "platform/resources/AssetPreparation.h"
#include "platform/resources/Resources.h"
#include "platform/resources/SceneLoader.h"

namespace platform {
namespace {

using namespace platform::testing;

// The test data's Panels scene: one image shown, a card and its badge inactive.
class EarlyImagesFixture : public ::testing::Test {
protected:
    // The caches are reached through static calls and outlive a test, so they are cleared first: a
    // texture already decoded by an earlier test would satisfy the checks without any early work.
    // The content directory has to be set before a test calls Start, which finds the scene by
    // name.
    void SetUp() override {
        RegisterRenderTypes();
        Resources::Clear();
        ImageAssets::Clear();
        Resources::contentDirectory(LUMBRA_TEST_DATA_DIR "/render");
        SceneLoader::Install(engine);
    }
    void TearDown() override {
        // Drops what a test started and never took, so that it does not carry over into the next
        // test.
        EarlyImages::Take();
        ImageAssets::Clear();
    }

    // Bare file names in sorted order, so that neither the data directory nor the order of the
    // textures matters to a comparison.
    static std::vector<std::string> Paths(const std::vector<std::shared_ptr<const Texture>>& textures) {
        std::vector<std::string> paths;
        for (const auto& texture : textures)
            paths.push_back(std::filesystem::path(texture->path()).filename().string());
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    Engine engine;
};

TEST_F(EarlyImagesFixture, TheImagesTheSceneShowsAtOnceAreDecodedBeforeThereIsARenderModule) {
    EarlyImages::Start("Panels");
    EarlyImages::Started started = EarlyImages::Take();
    ASSERT_TRUE(started.decoder);
    EXPECT_EQ(Paths(started.textures), (std::vector<std::string>{"idle.png"}))
        << "not those of inactive objects";
    // Decoding may still be running on other threads when Take returns, so decoded() means
    // something only after this wait.
    started.decoder->Wait();
    for (const auto& texture : started.textures) EXPECT_TRUE(texture->decoded()) << texture->path();
    EXPECT_FALSE(EarlyImages::Take().decoder) << "taken once";

    EarlyImages::Start("Nowhere");
    EXPECT_FALSE(EarlyImages::Take().decoder) << "a scene that cannot be read is left to its load";
}

// The run with a window: images started early, the render module made, the scene loaded and
// shown. Once nothing is prepared ahead, the image shown at once waited for neither its decode
// nor its upload; the card's images wait until the card is shown, and its first frame draws them.
TEST_F(EarlyImagesFixture, TheRenderModuleTakesTheEarlyImagesOverAndUploadsThemAhead) {
    EarlyImages::Start("Panels");
    // The test never calls Take itself: the module has to pick up what Start began, so it is made
    // after Start and before the scene is loaded.
    auto module =
        std::make_shared<RenderModule>(engine, std::make_unique<OffscreenTarget>(PixelSize{32, 32}));
    engine.AddModule(module);
    ASSERT_TRUE(engine.scenes().LoadNow("Panels"));
    // A deadline turns images that never become ready into a failed assertion below instead of an
    // endless loop.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    engine.Step(1.0 / 60);
    while (module->imagesPreparingAhead() > 0 && std::chrono::steady_clock::now() < until) {
        // The pause leaves the decoding threads some time between frames, and the step lets the
        // module carry on with what they finished.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine.Step(1.0 / 60);
    }
    ASSERT_EQ(module->imagesPreparingAhead(), 0u);
    const auto texture = [](const char* name) {
        // Loading a texture does not decode it, so asking here changes nothing: "idle" is decoded
        // only because this is the same texture that was prepared early.
        return ImageAssets::LoadTexture(Resources::Path(std::string("sprites/") + name + ".png").string());
    };
    EXPECT_TRUE(texture("idle")->decoded());
    for (const char* name : {"glow", "perfect"}) EXPECT_FALSE(texture(name)->decoded()) << name;
    const TextureUploads& uploads = module->renderer().textures();
    // Taken as a baseline, so that the difference below counts only the uploads made in the frame
    // that first shows the card.
    const std::size_t atDraw = uploads.uploadsAtDraw();
    // The card is still inactive at this point, so the search has to take in inactive objects as
    // well.
    const auto all = engine.AllObjects(true);
    const auto card =
        std::find_if(all.begin(), all.end(), [](const GameObject* o) { return o->name() == "Card"; });
    ASSERT_NE(card, all.end());
    (*card)->SetActive(true);
    engine.Step(1.0 / 60);
    EXPECT_EQ(uploads.uploadsAtDraw(), atDraw + 2) << "the card and its badge, in the frame that shows them";
}

// Which files a scene shows at once: named by an enabled component's own field on an object
// active in the hierarchy.
TEST(ShownFiles, AreTheOwnFieldsOfEnabledComponentsOnActiveObjects) {
    RegisterRenderTypes();
    // Each scene tries one rule. In the second, B is hidden by its inactive parent although it is
    // not inactive itself. In the fifth, the names inside the controller and in "Frames" do not
    // count, and f0.png is listed only for the SpriteRenderer's own field. A file named by two
    // objects appears once. Numbers in place of objects or components are skipped, and an "active"
    // of 1 does not hide its object.
    const struct {
        const char* scene;
        std::vector<std::string> shown;
    } cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "SpriteRenderer", "sprite": "a.png"}]}]})", {"a.png"}},
        {R"({"objects": [{"name": "A", "active": false, "components": [{"type": "SpriteRenderer", "sprite": "a.png"}],
             "children": [{"name": "B", "components": [{"type": "SpriteRenderer", "sprite": "b.png"}]}]}]})",
         {}},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "children": [
             {"name": "C", "components": [{"type": "SpriteRenderer", "sprite": "c.png"}]}]}]}]})",
         {"c.png"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "SpriteRenderer", "enabled": false, "sprite": "a.png"},
             {"type": "Image", "sprite": "b.png", "tag": "b"}]}]})",
         {"b.png"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Animator", "controller": {"states": [
             {"name": "S", "sprite": "s.png", "frames": ["f0.png", "f1.png"]}]}},
             {"type": "SpriteAnimation", "Frames": ["g0.png"]}, {"type": "SpriteRenderer", "sprite": "f0.png"}]}]})",
         {"f0.png"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "SpriteRenderer", "sprite": "a.png"}]},
             {"name": "B", "components": [{"type": "Image", "sprite": "a.png"}]}]})",
         {"a.png"}},
        {R"({"objects": {"name": "not a list"}})", {}},
        {R"({"objects": [7, {"name": "A", "active": 1, "components": [3, {"type": "Image", "sprite": "a.png"}]}]})",
         {"a.png"}},
    };
    // The comparison is sensitive to order, but no case expects more than one file.
    for (const auto& c : cases)
        EXPECT_EQ(AssetPreparation::ShownFiles(nlohmann::json::parse(c.scene)), c.shown) << c.scene;
}

}  // namespace
}  // namespace platform
