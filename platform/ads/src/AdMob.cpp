/*
 * Carries the calls of the AdMob classes to the running AdsModule and the module's answers back as
 * events. Each object works through a shared AdUnit made by makeUnit, which ties it to the
 * networks running at that moment, and hooks its events to the unit's callbacks. Later calls first
 * ask AdsModule::serving, so once those networks are gone a load or show does nothing and raises
 * no event. Banners and interstitials keep one unit for life, while the rewarded video takes a new
 * one for each load.
 */
#include "platform/ads/AdMob.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/ads/AdsModule.h"


namespace platform::admob {
namespace {

using ads::AdsModule;
using ads::AdUnit;

std::string refusalOf(const std::string& unitId) {
    return unitId.empty() || unitId.find(' ') != std::string::npos ? "invalid ad unit id" : std::string();
}

// A unit made while no AdsModule runs is not adopted by any session, so a network started later
// does not serve it and the ad has to be created again.
std::shared_ptr<AdUnit> makeUnit(const char* kind, ads::Format format, std::string id) {
    auto unit = std::make_shared<AdUnit>("AdMob", kind, format, std::move(id));
    if (AdsModule* network = AdsModule::current()) network->Adopt(*unit);
    return unit;
}

// Anchors run from 0,0 at the bottom left to 1,1 at the top right, so Top is {0.5, 1}. The
// right-hand side of each assignment is built in full first, which is why it can read look's own
// width, height and size.
ads::BannerLook lookOf(const AdSize& size, AdPosition position) {
    ads::BannerLook look;
    look.width = static_cast<float>(size.width());
    look.height = static_cast<float>(size.height());
    look.size = size.name();
    switch (position) {
        case AdPosition::Top:
            look = {{0.5f, 1}, look.width, look.height, look.size, "top"};
            break;
        case AdPosition::Bottom:
            look = {{0.5f, 0}, look.width, look.height, look.size, "bottom"};
            break;
        case AdPosition::TopLeft:
            look = {{0, 1}, look.width, look.height, look.size, "top-left"};
            break;
        case AdPosition::TopRight:
            look = {{1, 1}, look.width, look.height, look.size, "top-right"};
            break;
        case AdPosition::BottomLeft:
            look = {{0, 0}, look.width, look.height, look.size, "bottom-left"};
            break;
        case AdPosition::BottomRight:
            look = {{1, 0}, look.width, look.height, look.size, "bottom-right"};
            break;
        case AdPosition::Center:
            look = {{0.5f, 0.5f}, look.width, look.height, look.size, "center"};
            break;
    }
    return look;
}

const char* stateName(AdUnit::State state) {
    switch (state) {
        case AdUnit::State::Idle:
            return "idle";
        case AdUnit::State::Loading:
            return "loading";
        case AdUnit::State::Loaded:
            return "loaded";
        case AdUnit::State::Failed:
            return "failed";
        case AdUnit::State::Showing:
            return "showing";
        case AdUnit::State::Destroyed:
            break;
    }
    return "destroyed";
}

// The unit may be null, as the rewarded video has none before its first load. One loaded by
// networks that no longer run counts as not loaded, since Show could not open it.
bool loaded(const std::shared_ptr<AdUnit>& unit) {
    return unit && unit->loaded() && AdsModule::serving(*unit);
}

}  // namespace

// A phone held in landscape is at most 400 dp tall: the smart banner is 32 dp high there.
const AdSize AdSize::Banner{320, 50, "BANNER"};
// Width 0 means the full width of the screen: the overlay stretches such a strip between the side
// edges.
const AdSize AdSize::SmartBanner{0, 32, "SMART_BANNER"};
const AdSize AdSize::IABBanner{468, 60, "IAB_BANNER"};
const AdSize AdSize::Leaderboard{728, 90, "LEADERBOARD"};
const AdSize AdSize::MediumRectangle{300, 250, "MEDIUM_RECTANGLE"};

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : unit_(makeUnit("banner", ads::Format::Banner, std::move(adUnitId))) {
    unit_->banner = lookOf(size, position);
    const std::string& place = unit_->banner.position;
    // For "top-left" the name becomes "AdMobBannerTop-left". The position must not be empty, or
    // substr(1) throws.
    unit_->stripName = "AdMobBanner" + std::string(1, static_cast<char>(std::toupper(place[0]))) + place.substr(1);
    // The callbacks capture a bare this, while the unit is shared with the network and can outlive
    // the view; this is why the destructor detaches it. The events are looked up when a callback
    // runs, so handlers added later are called too.
    unit_->onLoaded = [this] { OnAdLoaded.Invoke(); };
    unit_->onFailed = [this](const std::string& reason) { OnAdFailedToLoad.Invoke(reason); };
    unit_->onOpened = [this] { OnAdOpening.Invoke(); };
    unit_->onClosed = [this](bool) { OnAdClosed.Invoke(); };
}

BannerView::~BannerView() {
    unit_->Detach();
}

void BannerView::LoadAd(const AdRequest&) {
    if (AdsModule* network = AdsModule::serving(*unit_))
        network->Load(unit_, network->settings().admob.banner, {{"size", unit_->banner.size}},
                      refusalOf(unit_->id));
}

bool BannerView::IsLoaded() const {
    return loaded(unit_);
}

void BannerView::Show() {
    if (AdsModule* network = AdsModule::serving(*unit_)) network->Show(unit_);
}

void BannerView::Hide() {
    if (AdsModule* network = AdsModule::serving(*unit_)) network->Hide(unit_);
}

void BannerView::Destroy() {
    if (AdsModule* network = AdsModule::serving(*unit_))
        network->Destroy(unit_);
    else
        unit_->state = AdUnit::State::Destroyed;
}

std::string BannerView::ToString() const {
    return "BannerView(" + unit_->id + ", " + unit_->banner.position + ", " + stateName(unit_->state) + ")";
}

InterstitialAd::InterstitialAd(std::string adUnitId)
    : unit_(makeUnit("interstitial", ads::Format::Interstitial, std::move(adUnitId))) {
    unit_->onLoaded = [this] { OnAdLoaded.Invoke(); };
    unit_->onFailed = [this](const std::string& reason) { OnAdFailedToLoad.Invoke(reason); };
    unit_->onOpened = [this] { OnAdOpening.Invoke(); };
    unit_->onClosed = [this](bool) { OnAdClosed.Invoke(); };
}

InterstitialAd::~InterstitialAd() {
    unit_->Detach();
}

void InterstitialAd::LoadAd(const AdRequest&) {
    if (AdsModule* network = AdsModule::serving(*unit_))
        network->Load(unit_, network->settings().admob.interstitial, {}, refusalOf(unit_->id));
}

bool InterstitialAd::IsLoaded() const {
    return loaded(unit_);
}

void InterstitialAd::Show() {
    if (AdsModule* network = AdsModule::serving(*unit_)) network->Show(unit_);
}

void InterstitialAd::Destroy() {
    if (AdsModule* network = AdsModule::serving(*unit_))
        network->Destroy(unit_);
    else
        unit_->state = AdUnit::State::Destroyed;
}

std::string InterstitialAd::ToString() const {
    return "InterstitialAd(" + unit_->id + ", " + stateName(unit_->state) + ")";
}

std::shared_ptr<RewardBasedVideoAd> RewardBasedVideoAd::Instance() {
    // Lives from the first call until the program ends, so it can outlast an engine and the
    // networks its last unit belonged to.
    static const std::shared_ptr<RewardBasedVideoAd> instance(new RewardBasedVideoAd);
    return instance;
}

RewardBasedVideoAd::~RewardBasedVideoAd() {
    if (unit_) unit_->Detach();
}

// Each load is a unit of its own on the network running now; the one on screen finishes as it is.
void RewardBasedVideoAd::LoadAd(const AdRequest&, const std::string& adUnitId) {
    // Raising the ticket makes the answer to a request still under way out of date. A unit on
    // screen is left attached, so its reward and close events still arrive after unit_ has moved
    // on to the new one.
    if (unit_ && unit_->state != AdUnit::State::Showing) {
        ++unit_->ticket;
        unit_->Detach();
    }
    unit_ = makeUnit("rewarded", ads::Format::Rewarded, adUnitId);
    unit_->onLoaded = [this] { OnAdLoaded.Invoke(); };
    unit_->onFailed = [this](const std::string& reason) { OnAdFailedToLoad.Invoke(reason); };
    unit_->onOpened = [this] {
        OnAdOpening.Invoke();
        OnAdStarted.Invoke();
    };
    unit_->onRewarded = [this](float amount) {
        // The type is read when the reward is granted and is empty if no networks run by then; the
        // amount comes with the callback.
        const AdsModule* network = AdsModule::current();
        OnAdRewarded.Invoke(Reward{network ? network->settings().admob.rewardType : "", amount});
    };
    unit_->onClosed = [this](bool) { OnAdClosed.Invoke(); };
    if (AdsModule* network = AdsModule::serving(*unit_)) {
        unit_->rewardType = network->settings().admob.rewardType;
        unit_->rewardAmount = network->settings().admob.rewardAmount;
        network->Load(unit_, network->settings().admob.rewarded, {}, refusalOf(adUnitId));
    }
}

bool RewardBasedVideoAd::IsLoaded() const {
    return loaded(unit_);
}

void RewardBasedVideoAd::Show(std::string reward) {
    if (!unit_) return;
    unit_->reward = std::move(reward);
    if (AdsModule* network = AdsModule::serving(*unit_)) network->Show(unit_);
}

}  // namespace platform::admob
