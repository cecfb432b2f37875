/*
 * Puts a placement-based ad interface on top of AdsModule. Initialize must come first: after a
 * delay it builds one unit for each configured placement and starts loading it, and until then no
 * placement can be found. From there the units look after themselves, asking again after a failed
 * load and after being closed. Show stores the game's callback by unit, and the unit's onClosed
 * handler takes it out again and calls it with the result. All this is kept in one Network record
 * that is tied to the current AdsModule session.
 */
#include "platform/ads/Orbis.h"

#include <algorithm>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/ads/AdsModule.h"

namespace platform::orbis {
namespace {

using ads::AdsModule;
using ads::AdUnit;

// What the network knows in this process; a new engine's network starts afresh.
struct Network {
    // Started covers the wait for the delayed answer and also a refused start, so only None lets
    // Initialize run.
    enum class Init { None, Started, Done };
    std::uint64_t session = 0;
    Init init = Init::None;
    std::vector<std::shared_ptr<AdUnit>> placements;
    BannerPosition position = BannerPosition::BOTTOM_CENTER;
    // Keyed by the unit's address. The placements vector keeps the units alive for the session, so
    // a key does not dangle.
    std::map<const AdUnit*, std::function<void(ShowResult)>> results;
};

Network& state(const AdsModule& ads) {
    static Network network;
    // A different session means a new engine, so placements, callbacks and the chosen position are
    // all dropped. A fresh record has session 0, which matches no module, so the first call also
    // comes through here.
    if (network.session != ads.session()) {
        network = Network();
        network.session = ads.session();
    }
    return network;
}

ads::Format formatOf(const std::string& format) {
    // A format other than "banner" or "video" is treated as rewarded.
    return format == "banner"  ? ads::Format::Banner
           : format == "video" ? ads::Format::Video
                               : ads::Format::Rewarded;
}

ads::BannerLook lookAt(BannerPosition position) {
    struct Place {
        Vec2 anchor;
        const char* name;
    };
    static constexpr Place places[] = {{{0, 1}, "top-left"},         {{0.5f, 1}, "top-center"},
                                       {{1, 1}, "top-right"},        {{0, 0}, "bottom-left"},
                                       {{0.5f, 0}, "bottom-center"}, {{1, 0}, "bottom-right"},
                                       {{0.5f, 0.5f}, "center"}};
    // The number of the enumerator is the index into the table, so both must keep the same order.
    // Index 4 gives {0.5, 0}, "bottom-center", and a value outside the range is pulled to the
    // nearest end, so 9 gives "center".
    const Place& place = places[std::clamp(static_cast<int>(position), 0, 6)];
    return {place.anchor, 320, 50, "BANNER", place.name};
}

std::shared_ptr<AdUnit> placement(const AdsModule& ads, std::string_view id) {
    for (const auto& unit : state(ads).placements)
        if (unit->id == id) return unit;
    return nullptr;
}

bool validGameId(const std::string& gameId) {
    // Only the ASCII digits pass, so "12a" and an empty id are refused.
    return !gameId.empty() && std::ranges::all_of(gameId, [](char c) { return c >= '0' && c <= '9'; });
}

void fetch(AdsModule& ads, const std::shared_ptr<AdUnit>& unit) {
    // The unit's id has to be one from the settings, since the result is used directly.
    // makePlacement takes it from there.
    const ads::OrbisPlacement* settings = ads.settings().orbis.placement(unit->id);
    ads.Load(unit, {settings->delay, settings->fill});
}

void answer(AdsModule& ads, const AdUnit& unit, ShowResult result) {
    AdsModule::Emit("Orbis", unit.kind, "result", {{"placement", unit.id}, {"value", Name(result)}});
    Network& network = state(ads);
    const auto it = network.results.find(&unit);
    if (it == network.results.end()) return;
    // The callback is moved out and its entry erased before the call, so the game can show the
    // same placement again from inside it and store a new callback.
    const std::function<void(ShowResult)> callback = std::move(it->second);
    network.results.erase(it);
    if (callback) callback(result);
}

std::shared_ptr<AdUnit> makePlacement(AdsModule& ads, const ads::OrbisPlacement& settings) {
    auto unit = std::make_shared<AdUnit>("Orbis", settings.id, formatOf(settings.format), settings.id);
    unit->idName = "placement";
    ads.Adopt(*unit);
    // A banner waits for Banner::Show.
    if (unit->format == ads::Format::Banner) {
        unit->visible = false;
        unit->banner = lookAt(state(ads).position);
    }
    // The handlers are stored in the unit itself, so a shared pointer in them would make a cycle
    // and the unit would never be freed.
    const std::weak_ptr<AdUnit> weak = unit;
    unit->onFailed = [weak](const std::string&) {
        AdsModule* network = AdsModule::current();
        if (!network) return;
        // The retry is dropped if the unit is gone, the engine has changed or another load has
        // already begun, in which case the state is no longer Failed. While offline, each failure
        // leads to another retry.
        network->After(network->settings().orbis.retryDelay, [weak] {
            const auto unit = weak.lock();
            AdsModule* ads = unit ? AdsModule::serving(*unit) : nullptr;
            if (ads && unit->state == AdUnit::State::Failed) fetch(*ads, unit);
        });
    };
    unit->onClosed = [weak](bool completed) {
        const auto unit = weak.lock();
        AdsModule* ads = unit ? AdsModule::serving(*unit) : nullptr;
        if (!ads) return;
        // The next load is requested first, so the game's callback finds the placement already
        // loading.
        fetch(*ads, unit);
        answer(*ads, *unit, completed ? ShowResult::Finished : ShowResult::Skipped);
    };
    return unit;
}

}  // namespace

std::string_view Name(ShowResult result) {
    switch (result) {
        case ShowResult::Finished:
            return "finished";
        case ShowResult::Skipped:
            return "skipped";
        case ShowResult::Failed:
            break;
    }
    return "failed";
}

void Advertisement::Initialize(const std::string& gameId, bool testMode) {
    AdsModule* ads = AdsModule::current();
    if (!ads) return;
    Network& network = state(*ads);
    // Repeated calls in one session do nothing, even after a refused start.
    if (network.init != Network::Init::None) return;
    network.init = Network::Init::Started;
    AdsModule::Emit("Orbis", "sdk", "init", {{"gameId", gameId}, {"testMode", testMode}});
    const std::uint64_t session = ads->session();
    ads->After(ads->settings().orbis.initDelay, [session, gameId] {
        AdsModule* ads = AdsModule::current();
        // The engine may have been replaced during the delay, and the new one must be initialized
        // by its own call.
        if (!ads || ads->session() != session) return;
        const char* reason = !ads->settings().online ? "network error"
                             : !validGameId(gameId)  ? "invalid game id"
                                                     : nullptr;
        if (reason) {
            AdsModule::Emit("Orbis", "sdk", "failed", {{"gameId", gameId}, {"reason", reason}});
            return;
        }
        Network& network = state(*ads);
        network.init = Network::Init::Done;
        AdsModule::Emit("Orbis", "sdk", "initialized", {{"gameId", gameId}});
        for (const ads::OrbisPlacement& settings : ads->settings().orbis.placements) {
            network.placements.push_back(makePlacement(*ads, settings));
            // Load only queues its answer, so no listener can run and change the vector during
            // this loop.
            fetch(*ads, network.placements.back());
        }
    });
}

bool Advertisement::isInitialized() {
    const AdsModule* ads = AdsModule::current();
    return ads && state(*ads).init == Network::Init::Done;
}

bool Advertisement::IsReady(const std::string& placementId) {
    const AdsModule* ads = AdsModule::current();
    const auto unit = ads ? placement(*ads, placementId) : nullptr;
    return unit && unit->loaded();
}

void Advertisement::Show(const std::string& placementId) {
    Show(placementId, {});
}

void Advertisement::Show(const std::string& placementId, ShowOptions options) {
    AdsModule* ads = AdsModule::current();
    if (!ads) return;
    const auto unit = placement(*ads, placementId);
    if (unit && unit->format != ads::Format::Banner) {
        auto& results = state(*ads).results;
        // The reward has to be set before the ad opens, because the screen's title and message are
        // made from it at that moment.
        unit->reward = std::move(options.reward);
        results[unit.get()] = std::move(options.resultCallback);
        if (ads->Show(unit)) return;
        // The ad did not open, so no close will follow. The callback is taken back to be told of
        // the failure below.
        options.resultCallback = std::move(results[unit.get()]);
        results.erase(unit.get());
    }
    // Not ready: the network says so through the callback, a moment later.
    AdsModule::Emit("Orbis", placementId, "result", {{"placement", placementId}, {"value", "failed"}});
    if (!options.resultCallback) return;
    // Queued so that the game hears of a failure only after Show has returned, as it does with the
    // other results.
    ads->After(0, [callback = std::move(options.resultCallback)] { callback(ShowResult::Failed); });
}

void Advertisement::Banner::SetPosition(BannerPosition position) {
    AdsModule* ads = AdsModule::current();
    if (!ads) return;
    Network& network = state(*ads);
    // Kept for banners that do not exist yet. A call made before initialization changes just this,
    // and makePlacement reads it later.
    network.position = position;
    for (const auto& unit : network.placements)
        if (unit->format == ads::Format::Banner) {
            unit->banner = lookAt(position);
            ads->Refresh(unit);
        }
}

void Advertisement::Banner::Show(const std::string& placementId) {
    AdsModule* ads = AdsModule::current();
    if (!ads) return;
    const auto unit = placement(*ads, placementId);
    if (!unit || unit->format != ads::Format::Banner) {
        AdsModule::Emit("Orbis", placementId, "failed",
                        {{"placement", placementId}, {"reason", unit ? "not a banner" : "not ready"}});
        return;
    }
    // A banner that is still loading is accepted too and appears once its load succeeds.
    unit->banner = lookAt(state(*ads).position);
    ads->Show(unit);
}

void Advertisement::Banner::Hide() {
    AdsModule* ads = AdsModule::current();
    if (!ads) return;
    // There is no placement argument, so every banner of the network is hidden.
    for (const auto& unit : state(*ads).placements)
        if (unit->format == ads::Format::Banner) ads->Hide(unit);
}

}  // namespace platform::orbis
