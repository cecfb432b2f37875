/*
 * Runs simulated ads on one queue of timed actions. Load and openScreen add work through After,
 * and BeginFrame runs whatever has fallen due, so a load is answered from BeginFrame and not
 * inside the call. The full-screen ad or banner page on view is held in open_, one at a time,
 * while banners go to the overlay on their own. Numbered tickets make a timer do nothing once a
 * newer load, a newer screen or a Destroy has overtaken it. Listeners are called through tell,
 * which logs the standard exceptions they throw.
 */
#include "platform/ads/AdsModule.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"

namespace platform::ads {
namespace {

// The first module gets session 1, so code that remembers a session can use 0 for "none yet".
std::uint64_t nextSession = 0;

// A rewarded video that the game named a reward for.
bool promises(const AdUnit& unit) {
    return unit.format == Format::Rewarded && !unit.reward.empty();
}

std::string title(const AdUnit& unit) {
    switch (unit.format) {
        case Format::Interstitial:
            return unit.network + " interstitial";
        case Format::Video:
            return unit.network + " video";
        case Format::Rewarded:
            return unit.network + (promises(unit) ? " rewarded video" : " video");
        case Format::Banner:
            break;
    }
    return unit.network + " banner: the advertiser's page";
}

}  // namespace

// The overlay's two callbacks capture this, so the module must stay at one address for as long as
// the overlay lives.
AdsModule::AdsModule(Engine& engine, AdSettings settings, std::uint64_t seed, bool headless)
    : engine_(engine),
      settings_(std::move(settings)),
      random_(seed),
      headless_(headless),
      session_(++nextSession),
      overlay_([this](std::shared_ptr<AdUnit> banner) { openBannerPage(banner); }, [this] { Close(); }) {}

AdsModule* AdsModule::current() {
    Engine* engine = Engine::currentOrNull();
    return engine ? engine->module<AdsModule>() : nullptr;
}

AdsModule* AdsModule::serving(const AdUnit& unit) {
    AdsModule* network = current();
    // The sessions must match, so a callback that outlives its module gets null here instead of
    // acting on the module of a newer engine.
    return network && unit.session == network->session_ ? network : nullptr;
}

double AdsModule::now() const {
    return engine_.clock().realtime;
}

void AdsModule::After(double seconds, std::function<void()> action) {
    // A negative delay counts as zero. The order number breaks ties, so actions due at the same
    // moment run in the order they were queued.
    pending_.push_back({now() + std::max(0.0, seconds), order_++, std::move(action)});
}

void AdsModule::Emit(const AdUnit& unit, std::string_view op) const {
    Emit(unit, op, nlohmann::ordered_json());
}

void AdsModule::Emit(const AdUnit& unit, std::string_view op, nlohmann::ordered_json details) const {
    if (!Trace::enabled()) return;
    nlohmann::ordered_json row{{unit.idName, unit.id}};
    if (unit.format == Format::Banner) row["position"] = unit.banner.position;
    // Null details have no items and add nothing. A key already in the row is overwritten.
    for (auto& [key, value] : details.items()) row[key] = std::move(value);
    Emit(unit.network, unit.kind, op, std::move(row));
}

void AdsModule::Emit(std::string_view network, std::string_view kind, std::string_view op,
                     nlohmann::ordered_json details) {
    if (!Trace::enabled()) return;
    nlohmann::ordered_json row{{"network", network}, {"kind", kind}, {"op", op}};
    for (auto& [key, value] : details.items()) row[key] = std::move(value);
    Trace::Emit("ad", std::move(row));
}

bool AdsModule::Fills(const AdLoad& load) {
    // The draw starts at 0 and is compared with a strict less-than, so a fill of 0 never loads.
    // With a fill of 0.25 a draw of 0.1 loads and one of 0.6 does not.
    return std::uniform_real_distribution<float>(0, 1)(random_) < load.fill;
}

template <class F>
void AdsModule::tell(const AdUnit& unit, std::string_view what, F&& call) {
    // A listener that throws must not break the caller, which may be in the middle of BeginFrame's
    // queue. Only std::exception and its subclasses are caught.
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(unit.network + " " + unit.kind + ": the " + std::string(what) +
                   " listener failed: " + e.what());
    }
}

void AdsModule::Load(const std::shared_ptr<AdUnit>& unit, const AdLoad& load) {
    Load(unit, load, nlohmann::ordered_json());
}

void AdsModule::Load(const std::shared_ptr<AdUnit>& unit, const AdLoad& load, nlohmann::ordered_json details,
                     std::string refusal) {
    if (unit->state == AdUnit::State::Destroyed) return;
    // Each load takes a new ticket, so if two loads overlap only the later one is answered.
    const std::uint64_t ticket = ++unit->ticket;
    // An ad on screen stays Showing while its successor loads, because Close looks for that state.
    if (unit->state != AdUnit::State::Showing) unit->state = AdUnit::State::Loading;
    Emit(*unit, "request", std::move(details));
    After(load.delay,
          [this, unit, ticket, load, refusal = std::move(refusal)] { answer(unit, ticket, load, refusal); });
}

void AdsModule::answer(const std::shared_ptr<AdUnit>& unit, std::uint64_t ticket, const AdLoad& load,
                       const std::string& refusal) {
    if (unit->ticket != ticket || unit->state == AdUnit::State::Destroyed) return;
    // The reasons are tried in this order, and the random draw is made only when online and not
    // refused. Offline or refused loads therefore leave the random sequence where it was.
    const std::string reason = !settings_.online  ? "network error"
                               : !refusal.empty() ? refusal
                               : Fills(load)      ? std::string()
                                                  : "no fill";
    if (!reason.empty()) {
        if (unit->state != AdUnit::State::Showing) unit->state = AdUnit::State::Failed;
        Emit(*unit, "failed", {{"reason", reason}});
        if (unit->onFailed) tell(*unit, "failed", [&] { unit->onFailed(reason); });
        return;
    }
    // This also replaces Showing if the unit is still on screen. Close then finds Loaded and
    // leaves it, so the freshly loaded ad is kept.
    unit->state = AdUnit::State::Loaded;
    Emit(*unit, "loaded");
    if (unit->format == Format::Banner) overlay_.Banner(unit, unit->visible);
    if (unit->onLoaded) tell(*unit, "loaded", [&] { unit->onLoaded(); });
}

bool AdsModule::Show(const std::shared_ptr<AdUnit>& unit) {
    if (unit->state == AdUnit::State::Destroyed) return false;
    if (unit->format == Format::Banner) {
        // Showing a banner succeeds even before it has loaded: the wish is kept in visible, and
        // answer hands it to the overlay when the load arrives.
        unit->visible = true;
        Emit(*unit, "show");
        if (unit->loaded()) overlay_.Banner(unit, true);
        return true;
    }
    if (!unit->loaded()) return false;
    // The refused unit stays loaded and can be shown later.
    if (open_) {
        Emit(*unit, "failed", {{"reason", "another ad is open"}});
        return false;
    }
    unit->state = AdUnit::State::Showing;
    Emit(*unit, "show");
    // Has to be set before openScreen, which reads it to choose the message and the timers.
    openIsPage_ = false;
    openScreen(unit);
    // Queued so that Show returns to the game before its listener runs.
    After(0, [this, unit] {
        if (unit->onOpened) tell(*unit, "opened", [&] { unit->onOpened(); });
    });
    return true;
}

void AdsModule::Hide(const std::shared_ptr<AdUnit>& unit) {
    if (unit->format != Format::Banner || unit->state == AdUnit::State::Destroyed) return;
    unit->visible = false;
    Emit(*unit, "hide");
    overlay_.Banner(unit, false);
}

void AdsModule::Refresh(const std::shared_ptr<AdUnit>& unit) {
    if (unit->format == Format::Banner && unit->state != AdUnit::State::Destroyed)
        overlay_.Banner(unit, unit->visible && unit->loaded());
}

void AdsModule::Destroy(const std::shared_ptr<AdUnit>& unit) {
    if (unit->state == AdUnit::State::Destroyed) return;
    ++unit->ticket;
    unit->state = AdUnit::State::Destroyed;
    Emit(*unit, "destroy");
    overlay_.RemoveBanner(*unit);
    // Clearing open_ turns the screen's pending timers into no-ops. A destroyed ad gets no
    // "closed" row and no onClosed call.
    if (open_ == unit) {
        open_.reset();
        overlay_.Close();
    }
}

void AdsModule::openBannerPage(const std::shared_ptr<AdUnit>& banner) {
    if (open_ || banner->state == AdUnit::State::Destroyed) return;
    Emit(*banner, "open");
    openIsPage_ = true;
    openScreen(banner);
    if (banner->onOpened) tell(*banner, "opened", [&] { banner->onOpened(); });
}

void AdsModule::openScreen(const std::shared_ptr<AdUnit>& unit) {
    open_ = unit;
    openedAt_ = now();
    finished_ = false;
    // The timers below compare this ticket, so one left from an ad closed early cannot finish or
    // close the next ad.
    const std::uint64_t ticket = ++openTicket_;
    const bool video = !openIsPage_ && (unit->format == Format::Video || unit->format == Format::Rewarded);
    std::string message = openIsPage_ ? "Opened from the banner" : "A test ad from the simulated network";
    if (video && promises(*unit)) message = "Watch to the end to " + unit->reward;
    overlay_.Open(
        {title(*unit), message, unit->idName + " " + unit->id, ""});
    const double length = settings_.videoSeconds;
    if (video) {
        After(length, [this, ticket] {
            if (open_ && openTicket_ == ticket) finishVideo();
        });
        updateCountdown();
    }
    if (!viewerWatches()) return;
    const double close = settings_.viewer.closeAfter;
    // With a 30 second video and closeAfter 5, an early closer leaves at min(5, 15) = 5 seconds
    // and a patient one at 35. If closeAfter is 0, the patient close falls due with finishVideo
    // but was queued after it, so the video still counts as finished.
    const double at = !video                        ? close
                      : settings_.viewer.closeEarly ? std::min(close, length / 2)
                                                    : length + close;
    After(at, [this, ticket] {
        if (open_ && openTicket_ == ticket) Close("viewer");
    });
}

void AdsModule::finishVideo() {
    finished_ = true;
    // This copy keeps the unit alive if the listener closes or destroys the ad.
    const std::shared_ptr<AdUnit> unit = open_;
    if (unit->format == Format::Rewarded) {
        const float amount = unit->rewardAmount;
        overlay_.Status(promises(*unit) ? "Reward granted" : "Video finished");
        Emit(*unit, "rewarded",
             unit->rewardType.empty() ? nlohmann::ordered_json::object()
                                      : nlohmann::ordered_json{{"amount", amount}, {"type", unit->rewardType}});
        if (unit->onRewarded) tell(*unit, "rewarded", [&] { unit->onRewarded(amount); });
    } else {
        overlay_.Status("Video finished");
    }
}

void AdsModule::updateCountdown() {
    if (!open_ || openIsPage_ || finished_) return;
    if (open_->format != Format::Video && open_->format != Format::Rewarded) return;
    // Rounded up and never below 1: 12.4 seconds into a 30 second video leaves 17.6, shown as 18.
    // Taking off the tolerance stops a tiny clock error from adding a second.
    const double left =
        std::max(1.0, std::ceil(settings_.videoSeconds - (now() - openedAt_) - Clock::tolerance));
    const std::string seconds = std::to_string(static_cast<int>(left)) + " s";
    overlay_.Status(promises(*open_) ? "Reward in " + seconds : "Video ends in " + seconds);
}

void AdsModule::Close(std::string_view by) {
    if (!open_) return;
    // open_ is emptied and the flags are copied before the listener runs, because onClosed may
    // show another ad, which sets all three again.
    const std::shared_ptr<AdUnit> unit = std::move(open_);
    open_.reset();
    const bool page = openIsPage_;
    const bool completed = finished_;
    overlay_.Close();
    if (!page && unit->state == AdUnit::State::Showing) unit->state = AdUnit::State::Idle;
    nlohmann::ordered_json details{{"by", by}};
    if (!page && unit->format != Format::Interstitial) details["completed"] = completed;
    Emit(*unit, "closed", std::move(details));
    if (unit->onClosed) tell(*unit, "closed", [&] { unit->onClosed(completed); });
}

bool AdsModule::viewerWatches() const {
    return headless_ ? settings_.viewer.headless : settings_.viewer.window;
}

void AdsModule::BeginFrame() {
    if (pausedAt_ >= 0) return;
    const double t = now() + Clock::tolerance;
    // Takes the earliest due action each time round and searches again, since an action may queue
    // others that are already due.
    for (;;) {
        auto due = pending_.end();
        for (auto it = pending_.begin(); it != pending_.end(); ++it)
            if (it->at <= t &&
                (due == pending_.end() || std::tie(it->at, it->order) < std::tie(due->at, due->order)))
                due = it;
        if (due == pending_.end()) break;
        // Moved out and erased before the call, because an action that calls After can reallocate
        // pending_ and invalidate the iterator.
        const std::function<void()> action = std::move(due->action);
        pending_.erase(due);
        action();
    }
    updateCountdown();
}

void AdsModule::ApplicationPause(bool paused) {
    if (paused) {
        if (pausedAt_ < 0) pausedAt_ = now();
        return;
    }
    if (pausedAt_ < 0) return;
    // Due times and the video's start move on together: an action 3 seconds away when a 10 second
    // pause began is still 3 seconds away after it.
    const double shift = now() - pausedAt_;
    for (Pending& p : pending_) p.at += shift;
    openedAt_ += shift;
    pausedAt_ = -1;
}

}  // namespace platform::ads
