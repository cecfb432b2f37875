/*
 * Checks the base class that gives a type one shared asset, loaded from the resources under the
 * type's bare name. instance() loads on first use and then returns the same object, or none if
 * there is no asset; Init() runs the OnInitialized hook once. The small types below each stand for
 * one situation: a plain asset, an extended hook, a nested class, a missing asset and an
 * unregistered type. They must be registered and the content directory set before anything is
 * loaded.
 */
#include "Tovi/core/ScriptableSingleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/reflect/Register.h"
#include "platform/resources/Resources.h"

namespace tovitest {
namespace {

const std::string kBlueOpen = "<color=#0000ffff>";
const std::string kBlueClose = "</color>";

class Lantern : public Tovi::ScriptableSingleton<Lantern> {
public:
    int brightness = 0;
    static auto fieldList() {
        using namespace platform::reflect;
        // The names here are the keys in the asset's JSON file; a field that is not listed is not
        // read.
        return fields(field("brightness", &Lantern::brightness));
    }
};

// Extends the hook as the managers do: the base's line first, then its own start-up.
class Beacon : public Tovi::ScriptableSingleton<Beacon> {
public:
    int brightness = 0;
    void OnInitialized() override {
        ScriptableSingleton<Beacon>::OnInitialized();
        platform::Log::Info("beacon lit at " + std::to_string(brightness));
    }
    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("brightness", &Beacon::brightness));
    }
};

// No asset of this name in the resources.
class Unauthored : public Tovi::ScriptableSingleton<Unauthored> {};

struct Shelf {
    // Nested to show that the enclosing class plays no part in the file name.
    class Lamp : public Tovi::ScriptableSingleton<Lamp> {
    public:
        int brightness = 0;
        static auto fieldList() {
            using namespace platform::reflect;
            return fields(field("brightness", &Lamp::brightness));
        }
    };
};

class ScriptableSingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::reflect::RegisterAsset<Lantern>("tovitest.Lantern");
        platform::reflect::RegisterAsset<Beacon>("tovitest.Beacon");
        platform::reflect::RegisterAsset<Shelf::Lamp>("tovitest.Shelf.Lamp");
        // Set for each test, since TearDown drops the loaded assets and the next test loads them
        // afresh.
        platform::Resources::contentDirectory(LUMBRA_TEST_DATA_DIR "/tovi");
    }
    void TearDown() override { platform::Resources::Clear(); }

    LogCapture log_;
};

TEST_F(ScriptableSingletonTest, LoadsTheAssetNamedAfterTheTypeOnce) {
    EXPECT_EQ(Lantern::resourceName(), "Lantern");
    const platform::Ref<Lantern> first = Lantern::instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->brightness, 7);
    // Changes the object in memory only. Reading 9 through instance() below proves that nothing
    // was loaded again, as the file says 7.
    first->brightness = 9;
    EXPECT_EQ(Lantern::instance(), first);
    EXPECT_EQ(Lantern::instance()->brightness, 9);
    EXPECT_EQ(first->Nickname(), "----------Lantern----------");
}

TEST_F(ScriptableSingletonTest, ANestedClassLoadsUnderItsBareName) {
    // The type is registered as tovitest.Shelf.Lamp, yet the file looked up is Lamp.
    EXPECT_EQ(Shelf::Lamp::resourceName(), "Lamp");
    ASSERT_TRUE(Shelf::Lamp::instance());
    EXPECT_EQ(Shelf::Lamp::instance()->brightness, 5);
}

TEST_F(ScriptableSingletonTest, InitRunsTheHookOnceWithItsBlueLine) {
    Beacon::Init();
    // The second call does nothing, so both lines appear once.
    Beacon::Init();
    EXPECT_EQ(log_.texts(), (std::vector<std::string>{
                                kBlueOpen + "----------Beacon---------- Initialized" + kBlueClose,
                                "beacon lit at 3",
                            }));
}

TEST_F(ScriptableSingletonTest, AMissingAssetIsNoneAndItsInitFailsOnlyOnce) {
    // Asking for a missing asset gives none without throwing, the second time as well.
    EXPECT_FALSE(Unauthored::instance());
    EXPECT_FALSE(Unauthored::instance());
    EXPECT_THROW(Unauthored::Init(), platform::MissingReference);
    // The failed first attempt counts as the one initialization, so it is not tried again.
    EXPECT_NO_THROW(Unauthored::Init());
    // The failure comes before the hook, so not even the blue line is written.
    EXPECT_TRUE(log_.lines().empty());
}

// Lantern's fields, under a type nobody registered: its file is there, but nothing knows how to
// read it, which must stop the load rather than hand out an asset with its defaults.
class Unregistered : public Tovi::ScriptableSingleton<Unregistered> {
public:
    int brightness = 0;
    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("brightness", &Unregistered::brightness));
    }
};

TEST_F(ScriptableSingletonTest, AnAssetOfAnUnregisteredTypeStopsTheLoad) {
    try {
        // Loads the existing Lantern file by name, so the missing registration is the only thing
        // that can fail.
        platform::Resources::Load<Unregistered>("Lantern");
        FAIL() << "an unregistered type's asset loaded";
    } catch (const platform::LoadError& e) {
        // The message is checked in two pieces because the type's name between the parentheses is
        // left open.
        EXPECT_NE(std::string(e.what()).find("/resources/Lantern.json: Lantern: the asset's type ("),
                  std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find(") is not registered"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace tovitest
