#pragma once
// The input fixture with simulated ad networks: loads answer after 1 s, always filled, videos
// last 3 s and nobody but the test closes an ad, unless a test sets the networks up otherwise.
// Ad rows of the trace are read back as "kind op" ("interstitial loaded").
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdsModule.h"
#include "platform/core/Log.h"
#include "platform/input/InputTestSupport.h"

namespace adstest {

using namespace platform;

inline ads::AdSettings quickSettings() {
    ads::AdSettings settings;
    settings.admob.banner = settings.admob.interstitial = settings.admob.rewarded = {1, 1};
    for (ads::OrbisPlacement& placement : settings.orbis.placements) placement.delay = 1;
    settings.orbis.initDelay = 0.5f;
    settings.orbis.retryDelay = 10;
    settings.videoSeconds = 3;
    settings.viewer.headless = settings.viewer.window = false;
    return settings;
}

class AdsFixture : public inputtest::InputFixture {
protected:
    AdsFixture() { Log::quiet(true); }
    ~AdsFixture() override { Log::quiet(false); }

    // The networks, added once; `headless` picks the viewer's headless setting.
    ads::AdsModule& Networks(ads::AdSettings settings = quickSettings(), bool headless = false) {
        auto module = std::make_shared<ads::AdsModule>(engine, std::move(settings), 1, headless);
        network = module.get();
        engine.AddModule(std::move(module));
        return *network;
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1) engine.Step(0.1);
    }
    std::vector<std::string> AdRows() const { return Rows("ad", "network", {"kind", "op"}); }
    GameObject* CloseButton() { return engine.FindByPathSuffix("AdCloseButton"); }
    void ClickClose() {
        GameObject* close = CloseButton();
        ASSERT_NE(close, nullptr) << "no ad is open";
        Pointer::Click(*close);
    }

    ads::AdsModule* network = nullptr;
};

}  // namespace adstest
