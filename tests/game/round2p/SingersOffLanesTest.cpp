// The two-player stage seen in the game's screenshots: the singers, the only figures that move
// while the song list is shown, stand between the players' lanes and never over them.
#include <string>
#include <vector>

#include "../GameRun.h"
#include "Picture.h"

namespace {

class SingersOffLanes : public GameRunTest {};

// At 1280x720 a world unit is 60 pixels from the centre at x 640; the inner lanes' tracks (1.9
// units wide, their check points 2 units either side of the centre) cover x 463 to 577 and 703
// to 817. Pixels that differ between four moments of the singers' idle loop are the singers'.
TEST_F(SingersOffLanes, TheSingersStandBetweenThePlayersLanes) {
    std::string shots;
    for (int i = 0; i < 4; ++i)
        shots += " --screenshot '" + (work() / ("stage" + std::to_string(i) + ".png")).string() + "' --at " +
                 std::to_string(1.0 + 0.3 * i);
    Play("--scene Round2p --seconds 2.2" + shots);
    std::vector<platform::PixelBuffer> pictures;
    for (int i = 0; i < 4; ++i) {
        auto picture = platform::test::ReadPicture(work() / ("stage" + std::to_string(i) + ".png"));
        ASSERT_TRUE(picture);
        pictures.push_back(*picture);
    }
    int moving = 0, overLanes = 0;
    for (int y = 360; y < 720; ++y)
        for (int x = 0; x < 1280; ++x) {
            bool changed = false;
            for (const auto& picture : pictures) changed = changed || !(picture.at(x, y) == pictures[0].at(x, y));
            if (!changed) continue;
            ++moving;
            if ((x >= 463 && x <= 577) || (x >= 703 && x <= 817)) ++overLanes;
        }
    EXPECT_GT(moving, 100) << "the singers breathe and blink";
    EXPECT_EQ(overLanes, 0);
}

}  // namespace
