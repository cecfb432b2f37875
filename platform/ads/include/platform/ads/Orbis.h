#pragma once
// Stand-in for the second ad network's SDK, served by the simulated networks of AdsModule. The
// network is initialized once with the game's id (digits, as the network hands them out); it
// then fetches every placement of the game by itself, fetches a placement again after it has
// been shown, and tries an unfilled one again later. Show answers through the result callback
// when the ad closes: finished when watched to the end, skipped when closed before, failed when
// the placement was not ready.
#include <functional>
#include <string>
#include <string_view>

namespace platform::orbis {

enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };
// "failed", "skipped", "finished".
std::string_view Name(ShowResult result);

struct ShowOptions {
    std::function<void(ShowResult)> resultCallback;
    // What the game hands out for a rewarded video watched to the end, named on the ad; without
    // one the video promises nothing.
    std::string reward = {};
};

enum class BannerPosition {
    TOP_LEFT,
    TOP_CENTER,
    TOP_RIGHT,
    BOTTOM_LEFT,
    BOTTOM_CENTER,
    BOTTOM_RIGHT,
    CENTER
};

class Advertisement {
public:
    static void Initialize(const std::string& gameId, bool testMode = false);
    static bool isInitialized();
    static bool IsReady(const std::string& placementId);
    static void Show(const std::string& placementId);
    static void Show(const std::string& placementId, ShowOptions options);

    // The network's banner, 320 by 50 dp; it stays until hidden.
    class Banner {
    public:
        static void SetPosition(BannerPosition position);
        static void Show(const std::string& placementId);
        static void Hide();
    };
};

}  // namespace platform::orbis
