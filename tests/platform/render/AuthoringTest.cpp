/*
 * Reads component fields from JSON as content files give them and checks the values that arrive on
 * sprite renderers, materials and particle systems. The fixture writes a small content directory
 * with one 20 by 10 picture and points Resources at it. Its read helper then finds each field
 * through the type registry and lets the field decode its own value, so names, paths and nested
 * records go through the registered fields and not through setters called by the test.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "SceneRenderTestSupport.h"
#include "platform/core/TypeInfo.h"
#include "platform/reflect/Codec.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTypes.h"
#include "platform/resources/Resources.h"

namespace platform {
namespace {

using namespace platform::testing;

// Content laid out as shipped: sprites/ and resources/ under one directory.
class Authoring : public ::testing::Test {
protected:
    void SetUp() override {
        // The types must be in the registry before read looks them up.
        RegisterRenderTypes();
        std::filesystem::create_directories(dir.file("content/sprites"));
        std::filesystem::create_directories(dir.file("content/resources"));
        WritePng(dir.file("content/sprites/note.png"), 20, 10, [](int, int) { return red; });
        // The content directory is shared by everything that uses Resources, so the old one is
        // kept for TearDown to put back.
        previousContent = Resources::contentDirectory();
        Resources::contentDirectory(dir.file("content"));
    }
    void TearDown() override {
        // Clearing Resources keeps assets loaded from this scratch directory from reaching a later
        // test.
        Resources::Clear();
        Resources::contentDirectory(previousContent);
    }

    void read(Component& component, const char* json) {
        // typeid on the reference gives the component's actual class, so one helper serves every
        // component type.
        const TypeInfo* type = TypeRegistry::instance().Find(std::type_index(typeid(component)));
        ASSERT_NE(type, nullptr);
        reflect::PlainContext context(dir.file("content"));
        const nlohmann::json fields = nlohmann::json::parse(json);
        for (const auto& [key, value] : fields.items()) {
            const FieldInfo* field = type->field(key);
            // An unknown key fails the test and prints its name, so a misspelt field cannot pass
            // unnoticed.
            ASSERT_NE(field, nullptr) << key;
            field->read(component, value, context);
        }
    }

    ScratchDir dir;
    std::filesystem::path previousContent;
};

TEST_F(Authoring, SpriteRendererFieldsReadAndWriteBack) {
    Engine engine;
    auto* sprite = GameObject::Create("Note").AddComponent<SpriteRenderer>();
    read(*sprite,
         R"({"sprite": "sprites/note.png", "color": [0, 1, 0, 0.5], "flipX": true, "sortingOrder": 3})");

    ASSERT_NE(sprite->sprite(), nullptr);
    // 20 by 10 pixels come out as 0.2 by 0.1 units, that is 100 pixels to the unit.
    EXPECT_EQ(sprite->sprite()->size(), Vec2(0.2f, 0.1f));
    EXPECT_EQ(sprite->color(), (Color{0, 1, 0, 0.5f}));
    EXPECT_TRUE(sprite->flipX());
    EXPECT_EQ(sprite->sortingOrder(), 3);

    nlohmann::ordered_json written;
    TypeRegistry::instance().Find("SpriteRenderer")->field("sprite")->write(*sprite, written);
    // Writing gives back the path relative to the content directory, just as it was read, and not
    // the scratch directory's full path.
    EXPECT_EQ(written, "sprites/note.png");
}

TEST_F(Authoring, MaterialIsAnAssetByName) {
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the material is read.
    std::ofstream(dir.file("content/resources/Bar.json"))
        << R"({"mainTexture": "sprites/note.png", "floats": [{"name": "_Horizontal", "value": 1}]})";
    Engine engine;
    auto* sprite = GameObject::Create("Bar").AddComponent<SpriteRenderer>();
    read(*sprite, R"({"material": "Bar"})");

    ASSERT_NE(sprite->sharedMaterial(), nullptr);
    EXPECT_EQ(sprite->sharedMaterial()->GetFloat("_Horizontal"), 1);
    // The width of 20 shows that the material's texture is the picture written in SetUp.
    EXPECT_EQ(sprite->sharedMaterial()->mainTexture()->width(), 20);
    // An unknown material name is an error for the caller, unlike an absent sprite file, which is
    // replaced by a placeholder.
    EXPECT_THROW(read(*sprite, R"({"material": "Missing"})"), reflect::FieldError);
}

TEST_F(Authoring, ParticleSettingsAreNestedRecords) {
    Engine engine;
    auto* effect = GameObject::Create("WeekPassed").AddComponent<ParticleSystem>();
    read(*effect, R"({"main": {"duration": 1.5, "loop": false, "startColor": "#ff0000"},
                      "emission": {"burstCount": 30, "rateOverTime": 0}, "sprite": "sprites/note.png"})");

    EXPECT_EQ(effect->main().duration, 1.5f);
    EXPECT_FALSE(effect->main().loop);
    // The colour text has no alpha part, and alpha comes out as 1.
    EXPECT_EQ(effect->main().startColor, (Color{1, 0, 0, 1}));
    EXPECT_EQ(effect->emission().burstCount, 30);
    EXPECT_NE(effect->sprite(), nullptr);
}

TEST_F(Authoring, AMissingSpriteIsTheMagentaPlaceholderWithOneErrorLine) {
    LogCapture log;
    Engine engine;
    auto* sprite = GameObject::Create("Note").AddComponent<SpriteRenderer>();
    read(*sprite, R"({"sprite": "sprites/absent.png"})");

    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("sprites/absent.png"), std::string::npos);
    // Loading does not throw: the renderer still gets a sprite, recognised here by the
    // placeholder's width.
    EXPECT_EQ(sprite->sprite()->texture()->width(), Texture::placeholderSize);
}

}  // namespace
}  // namespace platform
