#pragma once
// The simulated ad networks of a running engine. They behave as real ones do: a load answers
// after its delay, filled or not by chance; an ad shown is used up until it is loaded again; one
// full-screen ad is open at a time; a video runs its length, and a rewarded one grants its
// reward at the end and closes only when the viewer closes it. Answers come at the start of a
// frame, on the engine's real-time clock (the simulated one in headless runs), and wait while
// the application is paused. Every step goes into the trace as an "ad" row: network, kind, op
// (request, loaded, failed, show, hide, open, rewarded, closed, result, destroy, init,
// initialized) and the unit or placement.
//
// The SDK stand-ins (platform/ads/AdMob.h, platform/ads/Orbis.h) reach the networks through
// current(); without this module in the engine nothing ever loads.
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/AdOverlay.h"
#include "platform/ads/AdSimulation.h"
#include "platform/ads/AdUnit.h"
#include "platform/core/Engine.h"

namespace platform::ads {

class AdsModule : public EngineModule {
public:
    // `headless` picks the viewer's setting for runs that nobody watches.
    AdsModule(Engine& engine, AdSettings settings, std::uint64_t seed, bool headless);

    // The networks of the running engine; nullptr without.
    static AdsModule* current();
    // The current networks when they made `unit`, else nullptr.
    static AdsModule* serving(const AdUnit& unit);

    const AdSettings& settings() const { return settings_; }
    std::uint64_t session() const { return session_; }

    // Makes the unit one of this network's.
    void Adopt(AdUnit& unit) { unit.session = session_; }
    // A request: the answer (loaded or failed) comes `load.delay` seconds later; a newer
    // request or a destroy drops it. A `refusal` fails it for that reason.
    void Load(const std::shared_ptr<AdUnit>& unit, const AdLoad& load);
    void Load(const std::shared_ptr<AdUnit>& unit, const AdLoad& load, nlohmann::ordered_json details,
              std::string refusal = {});
    // A banner: drawn from now on whenever it is loaded. A full-screen ad: opens when loaded and
    // nothing else is open; false otherwise.
    bool Show(const std::shared_ptr<AdUnit>& unit);
    void Hide(const std::shared_ptr<AdUnit>& unit);
    // Draws a banner again where its look now puts it.
    void Refresh(const std::shared_ptr<AdUnit>& unit);
    void Destroy(const std::shared_ptr<AdUnit>& unit);
    // Closes the open full-screen ad, as its close button does.
    void Close(std::string_view by = "player");

    // Runs `action` at the start of the first frame `seconds` of real time from now.
    void After(double seconds, std::function<void()> action);
    // A trace row about the unit, or about a network as a whole.
    void Emit(const AdUnit& unit, std::string_view op) const;
    void Emit(const AdUnit& unit, std::string_view op, nlohmann::ordered_json details) const;
    static void Emit(std::string_view network, std::string_view kind, std::string_view op,
                     nlohmann::ordered_json details);

    void BeginFrame() override;
    void ApplicationPause(bool paused) override;

private:
    struct Pending {
        double at;
        std::uint64_t order;
        std::function<void()> action;
    };

    double now() const;
    bool Fills(const AdLoad& load);
    void answer(const std::shared_ptr<AdUnit>& unit, std::uint64_t ticket, const AdLoad& load,
                const std::string& refusal);
    void openBannerPage(const std::shared_ptr<AdUnit>& banner);
    void openScreen(const std::shared_ptr<AdUnit>& unit);
    void finishVideo();
    void updateCountdown();
    bool viewerWatches() const;
    template <class F>
    void tell(const AdUnit& unit, std::string_view what, F&& call);

    Engine& engine_;
    AdSettings settings_;
    std::mt19937_64 random_;
    bool headless_;
    std::uint64_t session_;
    std::vector<Pending> pending_;
    std::uint64_t order_ = 0;
    double pausedAt_ = -1;
    AdOverlay overlay_;

    std::shared_ptr<AdUnit> open_;
    bool openIsPage_ = false;  // a banner's advertiser page rather than the ad itself
    double openedAt_ = 0;
    bool finished_ = false;
    std::uint64_t openTicket_ = 0;
};

}  // namespace platform::ads
