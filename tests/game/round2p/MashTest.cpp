// Pressing every lane over and over without looking, through the executable: player one mashes
// A W S D ten times a second against the bot playing player two, and never wins a round.
#include <filesystem>
#include <fstream>
#include <string>

#include "../GameRun.h"

namespace {

using nlohmann::json;

class Mash2p : public GameRunTest {
protected:
    // A copy of the shipped content whose bot leaves player one's lanes to the script.
    std::filesystem::path botForPlayerTwoOnly() {
        const std::filesystem::path content = work() / "content";
        std::filesystem::copy(LUMBRA_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
        const std::filesystem::path file = content / "scenes" / "Round2p.json";
        json scene = json::parse(std::ifstream(file));
        for (json& object : scene["objects"]) {
            if (!object.contains("components")) continue;
            for (json& component : object["components"])
                if (component.value("type", "") == "Autoplay2p") component["hitRate"] = 0.0;
        }
        std::ofstream(file) << scene.dump();
        return content;
    }
};

TEST_F(Mash2p, TheMashingSideDoesNotWin) {
    std::string script;
    for (int tenth = 1; tenth <= 1200; ++tenth) {
        const std::string at = std::to_string(tenth / 10.0);
        for (const char* key : {"a", "w", "s", "d"}) script += at + " key " + key + "\n";
        if (tenth % 29 == 0) script += at + " key return\n";
    }
    const GameRun run = Play("--scene Round2p --autoplay --seed 5 --seconds 120 --content '" +
                                 botForPlayerTwoOnly().string() + "'",
                             script);
    EXPECT_FALSE(run.Has({{"ev", "active"}, {"path", "UI/EndGameScreen/P1Win"}, {"value", true}}));
    EXPECT_TRUE(run.Has({{"ev", "active"}, {"path", "UI/EndGameScreen/P2Win"}, {"value", true}}))
        << "the bot wins";
}

}  // namespace
