// The singers of the shipped round: idle (breathing, blinking) between weeks, dancing during one,
// and the idle flip-book never shows over the dance.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../SceneFixture.h"
#include "game/round/UIControllerLumbra.h"
#include "platform/render/ImageCodecs.h"
#include "platform/render/SpriteRenderer.h"

namespace {

class Singers : public SceneFixture {
protected:
    Singers() : SceneFixture("singers") {}
    void SetUp() override { Load(LUMBRA_CONTENT_DIR, "Round", true); }

    // The sprites the boy showed over `seconds`, frame by frame at 60 a second.
    std::set<std::string> shown(double seconds) {
        const auto& boy = *engine.Find("Background/Boy")->GetComponent<platform::SpriteRenderer>();
        std::set<std::string> out;
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            engine.Step(1.0 / 60);
            out.insert(platform::reflect::ToJson(boy.sprite()).get<std::string>());
        }
        return out;
    }
};

TEST_F(Singers, IdleBetweenWeeksAndDanceDuringOne) {
    const std::set<std::string> idle = shown(2);
    EXPECT_GE(idle.size(), 5u);
    for (const std::string& sprite : idle)
        EXPECT_TRUE(sprite == "sprites/boy_0.png" || sprite.starts_with("sprites/boy_idle_")) << sprite;

    UIControllerLumbra::Instance->OnClick_Start();
    UIControllerLumbra::Instance->OnClick_TapToPlay();
    const std::set<std::string> dance = shown(2);
    EXPECT_EQ(dance.size(), 4u);
    for (const std::string& sprite : dance) EXPECT_FALSE(sprite.starts_with("sprites/boy_idle_")) << sprite;
}

}  // namespace
