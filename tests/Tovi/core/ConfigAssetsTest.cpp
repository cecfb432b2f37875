// The configuration assets that ship with the game load as authored.
#include <gtest/gtest.h>

#include "Tovi/core/CoreTypes.h"
#include "Tovi/core/GameConfig.h"
#include "Tovi/core/MapConfig.h"
#include "platform/resources/Resources.h"

namespace tovitest {
namespace {

class ShippedConfig : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the first load, because an asset whose type is not registered stops the
        // load with an error.
        Tovi::RegisterCoreTypes();
        platform::Resources::contentDirectory(LUMBRA_CONTENT_DIR);
    }
    void TearDown() override { platform::Resources::Clear(); }
};

TEST_F(ShippedConfig, GameConfigHasAColourPairPerLane) {
    ASSERT_TRUE(GameConfig::instance());
    const GameConfig::Data& data = GameConfig::instance()->data();
    EXPECT_EQ(data.sourceMaterial, nullptr);
    // Fatal, so the index below cannot run past a shorter list.
    ASSERT_EQ(data.colors.size(), 4u);
    // Channels are bytes divided by 255: 0x12 is 18, about 0.071.
    EXPECT_EQ(data.colors[1].normalColor, (platform::Color{0x12 / 255.0f, 0xfa / 255.0f, 0x05 / 255.0f, 1}));
}

TEST_F(ShippedConfig, MapConfigLoads) {
    ASSERT_TRUE(MapConfig::instance());
    // An empty list is the authored state, not a failed load.
    EXPECT_TRUE(MapConfig::instance()->data().maps.empty());
}

}  // namespace
}  // namespace tovitest
