/*
 * Loads, checks and overrides the settings of the simulated networks. Load reads the asset, or
 * takes the defaults without one, and throws LoadError with the first complaint Problem finds.
 * Override then works through a comma-separated list, parsing each value with its own range check
 * and writing it straight into the settings; for delay and fill, loadsNamed first finds every load
 * the item's prefix covers. Problem returns its complaint as text, while Override throws
 * std::invalid_argument quoting the item.
 */
#include "platform/ads/AdSimulation.h"

#include <charconv>
#include <cmath>
#include <functional>

#include "platform/reflect/Register.h"
#include "platform/resources/Resources.h"

namespace platform::ads {
namespace {

// A setting as its line shows it; one beyond a float's range was read as an infinity.
std::string number(float value) {
    if (std::isinf(value))
        return value < 0 ? "a number beyond a float's range (below -3.4028235e+38)"
                         : "a number beyond a float's range (above 3.4028235e+38)";
    char text[32];
    // Writes the shortest text that reads back as the same float, such as 1.5, and adds no
    // terminating zero, so the string is cut at end.
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::string("?");
}

std::string loadProblem(const std::string& where, float delay, float fill) {
    // The comparisons are written as negations so that a NaN, for which every comparison is false,
    // is refused as well.
    if (!(delay >= 0)) return where + ".delay: " + number(delay) + " is not a number of seconds of 0 or more";
    if (!(fill >= 0 && fill <= 1)) return where + ".fill: " + number(fill) + " is not between 0 and 1";
    return {};
}

bool knownFormat(const std::string& format) {
    return format == "banner" || format == "video" || format == "rewarded";
}

float seconds(std::string_view item, std::string_view text) {
    float value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "2s" stops before its end, an empty text gives an error
    // code, and "nan" fails the negated comparison. from_chars also takes no leading space or plus
    // sign.
    if (ec != std::errc() || end != text.data() + text.size() || !(value >= 0))
        throw std::invalid_argument("'" + std::string(item) + "': '" + std::string(text) +
                                    "' is not a number of seconds of 0 or more");
    return value;
}

float share(std::string_view item, std::string_view text) {
    float value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !(value >= 0 && value <= 1))
        throw std::invalid_argument("'" + std::string(item) + "': '" + std::string(text) +
                                    "' is not a share between 0 and 1");
    return value;
}

bool onOff(std::string_view item, std::string_view text) {
    if (text == "on") return true;
    if (text == "off") return false;
    throw std::invalid_argument("'" + std::string(item) + "': '" + std::string(text) + "' is not on or off");
}

// Every load the prefix names: "" all, "admob", "admob.banner", "orbis", "orbis.video".
std::vector<std::function<void(float AdLoad::*, float)>> loadsNamed(AdSettings& s, std::string_view item,
                                                                    std::string_view prefix) {
    // The setters refer to the loads inside s, so they are to be used before s goes away or its
    // placements are added to or removed. The member pointer only selects delay or fill for a
    // placement, which has both fields but is not an AdLoad.
    std::vector<std::function<void(float AdLoad::*, float)>> setters;
    auto admob = [&](AdLoad& load) {
        setters.emplace_back([&load](float AdLoad::*member, float value) { load.*member = value; });
    };
    auto orbis = [&](OrbisPlacement& placement) {
        setters.emplace_back([&placement](float AdLoad::*member, float value) {
            (member == &AdLoad::delay ? placement.delay : placement.fill) = value;
        });
    };
    // Splits at the first dot: "admob.rewarded" is network "admob" and kind "rewarded", and
    // "orbis.a.b" is the placement "a.b". A prefix without a dot is read as a network, and an
    // empty one matches every load.
    const size_t dot = prefix.find('.');
    const std::string_view network = prefix.substr(0, dot);
    const std::string_view kind = dot == std::string_view::npos ? std::string_view() : prefix.substr(dot + 1);
    if (network.empty() || network == "admob") {
        if (kind.empty() || kind == "banner") admob(s.admob.banner);
        if (kind.empty() || kind == "interstitial") admob(s.admob.interstitial);
        if (kind.empty() || kind == "rewarded") admob(s.admob.rewarded);
    }
    if (network.empty() || network == "orbis")
        for (OrbisPlacement& placement : s.orbis.placements)
            if (kind.empty() || kind == placement.id) orbis(placement);
    // A name that matches nothing is an error rather than a setting without effect, so a misspelt
    // kind is reported.
    if (setters.empty() || (!network.empty() && network != "admob" && network != "orbis"))
        throw std::invalid_argument("'" + std::string(item) + "': no network or kind of ad is named '" +
                                    std::string(prefix) + "'");
    return setters;
}

}  // namespace

// Returns the first match, which the check for duplicates in Problem relies on. The pointer goes
// stale when the placements change.
const OrbisPlacement* OrbisSimulation::placement(std::string_view id) const {
    for (const OrbisPlacement& p : placements)
        if (p.id == id) return &p;
    return nullptr;
}

std::string AdSettings::Problem() const {
    for (const auto& [name, load] : {std::pair<const char*, const AdLoad*>{"admob.banner", &admob.banner},
                                     {"admob.interstitial", &admob.interstitial},
                                     {"admob.rewarded", &admob.rewarded}})
        if (std::string problem = loadProblem(name, load->delay, load->fill); !problem.empty())
            return problem;
    if (!(admob.rewardAmount >= 0))
        return "admob.rewardAmount: " + number(admob.rewardAmount) + " is below 0";
    if (!(orbis.initDelay >= 0)) return "orbis.initDelay: " + number(orbis.initDelay) + " is below 0";
    if (!(orbis.retryDelay > 0)) return "orbis.retryDelay: " + number(orbis.retryDelay) + " is not above 0";
    for (size_t i = 0; i < orbis.placements.size(); ++i) {
        const OrbisPlacement& p = orbis.placements[i];
        const std::string where = "orbis.placements[" + std::to_string(i) + "]";
        if (p.id.empty()) return where + ".id: a placement needs a name";
        if (!knownFormat(p.format))
            return where + ".format: '" + p.format + "' is not banner, video or rewarded";
        if (std::string problem = loadProblem(where, p.delay, p.fill); !problem.empty()) return problem;
        // Looking up the id finds its first holder, so a later placement with the same id sees
        // another address: with video, banner, video it is index 2 that is reported.
        if (orbis.placement(p.id) != &p) return where + ".id: '" + p.id + "' is named twice";
    }
    if (!(videoSeconds > 0)) return "videoSeconds: " + number(videoSeconds) + " is not above 0";
    if (!(viewer.closeAfter >= 0)) return "viewer.closeAfter: " + number(viewer.closeAfter) + " is below 0";
    return {};
}

// Items apply from left to right, so a later one wins, and those before a wrong item stay applied
// when it throws.
void AdSettings::Override(std::string_view items) {
    if (items.empty()) throw std::invalid_argument("an empty list");
    size_t start = 0;
    while (start <= items.size()) {
        // Without the min, a missing comma would leave npos, and adding 1 would wrap start back to
        // 0 and repeat forever. As the loop also runs at start equal to the size, the trailing
        // comma of "off," yields an empty item, which is refused.
        const size_t comma = std::min(items.find(',', start), items.size());
        const std::string_view item = items.substr(start, comma - start);
        start = comma + 1;
        if (item == "off" || item == "on") {
            online = item == "on";
            continue;
        }
        const size_t equals = item.find('=');
        if (equals == std::string_view::npos)
            throw std::invalid_argument("'" + std::string(item) + "' is not off, on or NAME=VALUE");
        const std::string_view key = item.substr(0, equals);
        const std::string_view value = item.substr(equals + 1);
        // Splits at the last dot, so "admob.rewarded.fill" has the leaf "fill" and the prefix
        // "admob.rewarded". The other settings are compared by their whole key.
        const size_t lastDot = key.rfind('.');
        const std::string_view leaf = lastDot == std::string_view::npos ? key : key.substr(lastDot + 1);
        const std::string_view prefix =
            lastDot == std::string_view::npos ? std::string_view() : key.substr(0, lastDot);
        if (leaf == "delay" || leaf == "fill") {
            const float v = leaf == "delay" ? seconds(item, value) : share(item, value);
            for (const auto& set : loadsNamed(*this, item, prefix))
                set(leaf == "delay" ? &AdLoad::delay : &AdLoad::fill, v);
        } else if (key == "orbis.init") {
            orbis.initDelay = seconds(item, value);
        } else if (key == "video") {
            videoSeconds = seconds(item, value);
            if (videoSeconds <= 0)
                throw std::invalid_argument("'" + std::string(item) + "': a video lasts longer than 0 s");
        } else if (key == "viewer") {
            // "headless" sets the two switches apart; "on" and "off" set both alike.
            if (value == "headless") {
                viewer.headless = true;
                viewer.window = false;
            } else {
                viewer.headless = viewer.window = onOff(item, value);
            }
        } else if (key == "early") {
            viewer.closeEarly = onOff(item, value);
        } else if (key == "close") {
            viewer.closeAfter = seconds(item, value);
        } else {
            throw std::invalid_argument("'" + std::string(item) + "': no setting is named '" +
                                        std::string(key) + "'");
        }
    }
}

AdSettings AdSettings::Load() {
    // Registered here, where its fields are read, as nothing else names the type.
    [[maybe_unused]] static const bool registered =
        (reflect::RegisterAsset<AdSimulation>("AdSimulation"), true);
    const std::shared_ptr<AdSimulation> asset = Resources::Load<AdSimulation>("AdSimulation");
    if (!asset) return {};
    if (const std::string problem = asset->Problem(); !problem.empty())
        throw LoadError(Resources::Path("resources/AdSimulation.json").string() + ": AdSimulation." +
                        problem);
    // Copies the AdSettings part out of the asset, so an Override on the result leaves the loaded
    // asset as it was.
    return *asset;
}

}  // namespace platform::ads
