// The facade's walks over its two lists: the first network that accepts answers, names outside
// the two networks are passed over, and the lines say which network it was or that none was.
#include <functional>

#include "CaseName.h"
#include "ToviAdsFixture.h"

namespace {

using namespace toviads;
using Tovi::Monetization;
using Network = Monetization::AdNetwork;
using List = std::vector<Network>;

// Neither Orbis nor Admob, so a walk that meets it has to step over an entry it can't match and
// still come to the right end.
constexpr Network unknown = static_cast<Network>(7);

// One row of the table: the two lists to set, the facade call to make, and the answer and last log
// line it must give. The call is kept as a function because the rows are built before a test body
// runs; made directly, it would act before the lists are set.
struct FacadeCase {
    const char* name;
    List networks;
    List rewardedNetWorks;
    std::function<bool()> call;
    bool answer;
    std::string lastLine;  // empty: none
    // GoogleTest finds this friend by argument-dependent lookup and prints the row's name in a
    // failure, where it would otherwise dump the bytes of the struct.
    friend void PrintTo(const FacadeCase& c, std::ostream* os) { *os << c.name; }
};

// The table test and the plain test below share this fixture. The plain one must not call
// GetParam, as a TEST_F has no parameter and the call would abort.
class FacadeWalks : public ToviAdsFixture, public ::testing::WithParamInterface<FacadeCase> {};

TEST_P(FacadeWalks, StopAtTheFirstNetworkThatAccepts) {
    const FacadeCase& c = GetParam();
    // This has to come before the call under test: it runs the networks for 1.1 seconds so that
    // the ads are loaded, then clears the log, so the start-up lines don't count below.
    InitAdMob();
    Monetization& settings = *Monetization::instance();
    // Both lists are replaced in each row, even by empty ones, so entries the settings held before
    // have no part in the result.
    settings.networks = c.networks;
    settings.rewardedNetWorks = c.rewardedNetWorks;
    EXPECT_EQ(c.call(), c.answer);
    const Lines lines = log.texts();
    // An empty log becomes an empty string, since back() on an empty vector is undefined. For the
    // availability rows, whose lastLine is empty, the queries must therefore leave the log bare;
    // in the other rows the last line counts and not those before it.
    EXPECT_EQ(lines.empty() ? std::string() : lines.back(), c.lastLine);
}

const std::string showLine = "Call [Show(params AdType[] types)] successful with network: ";
// Orbis stands first, so a call that answers true with this list has walked past it to Admob; in
// the reverse order the same answer would not show that.
const List both{Network::Orbis, Network::Admob};

// Take Show: {Orbis, Admob} gives true and showLine + "Admob", while {Orbis} alone runs off the
// end and gives false and the no-match line. The rewarded calls walk rewardedNetWorks and the
// others networks, which is why some rows fill just the list that must be ignored.
INSTANTIATE_TEST_SUITE_P(
    Table, FacadeWalks,
    ::testing::Values(FacadeCase{"ShowPassesTheSecondNetworkBy",
                                 both,
                                 {},
                                 [] { return Monetization::Show({AdType::INTERSTITIAL}); },
                                 true,
                                 showLine + "Admob"},
                      FacadeCase{"ShowWithAnEmptyList",
                                 {},
                                 {},
                                 [] { return Monetization::Show({AdType::INTERSTITIAL}); },
                                 false,
                                 "No network match with result: Show(params AdType[] types)"},
                      FacadeCase{"ShowOnTheSecondNetworkAlone",
                                 {Network::Orbis},
                                 {},
                                 [] { return Monetization::Show({AdType::INTERSTITIAL}); },
                                 false,
                                 "No network match with result: Show(params AdType[] types)"},
                      FacadeCase{"AnUnknownNetworkIsSkipped",
                                 {unknown, Network::Admob},
                                 {},
                                 [] { return Monetization::Show({AdType::BANNER_BOTTOM}); },
                                 true,
                                 showLine + "Admob"},
                      FacadeCase{"HideOnAdMob",
                                 {Network::Admob},
                                 {},
                                 [] {
                                     // The closure returns true itself, so the answer column
                                     // proves nothing for Hide; the log line is what tells that
                                     // AdMob took the call.
                                     Monetization::Hide({AdType::BANNER_BOTTOM});
                                     return true;
                                 },
                                 true,
                                 "Call [Hide(params AdType[] types)] successful with network: Admob"},
                      FacadeCase{"HideSkipsTheSecondNetwork",
                                 {Network::Orbis},
                                 {},
                                 [] {
                                     Monetization::Hide({AdType::BANNER_BOTTOM});
                                     return true;
                                 },
                                 true,
                                 "No network match with result: [Hide(params AdType[] types)]"},
                      FacadeCase{"ShowVideoOnAdMob",
                                 both,
                                 {},
                                 [] { return Monetization::ShowVideo(); },
                                 true,
                                 "Call [ShowVideo()] successful with network: Admob"},
                      FacadeCase{"ShowVideoWithoutNetworks",
                                 {},
                                 {},
                                 [] { return Monetization::ShowVideo(); },
                                 false,
                                 "No network match with result: [ShowVideo()]"},
                      FacadeCase{"RewardedVideoFromItsOwnList",
                                 {},
                                 both,
                                 [] { return Monetization::ShowRewardVideo([] {}); },
                                 true,
                                 "Call [ShowRewardVideo()] successful with network: Admob"},
                      FacadeCase{"RewardedVideoIgnoresTheOtherList",
                                 both,
                                 {Network::Orbis},
                                 [] { return Monetization::ShowRewardVideo([] {}); },
                                 false,
                                 "No network match with result: [ShowRewardVideo()]"},
                      FacadeCase{"InterstitialAvailableOnAdMob",
                                 {unknown, Network::Orbis, Network::Admob},
                                 {},
                                 [] { return Monetization::isInterstitialAvaiable(); },
                                 true,
                                 ""},
                      FacadeCase{"NoInterstitialWithoutAdMob",
                                 {Network::Orbis, unknown},
                                 both,
                                 [] { return Monetization::isInterstitialAvaiable(); },
                                 false,
                                 ""},
                      FacadeCase{"RewardedVideoAvailableOnAdMob",
                                 {},
                                 both,
                                 [] { return Monetization::isRewardVideoAvaiable(); },
                                 true,
                                 ""},
                      FacadeCase{"NoRewardedVideoFromTheOtherList",
                                 both,
                                 {},
                                 [] { return Monetization::isRewardVideoAvaiable(); },
                                 false,
                                 ""}),
    CaseName{});

// The call fails as in ShowWithAnEmptyList, which writes a no-match line. With showToviLog off the
// answer is still false but the log stays empty, so the switch governs the lines and not the walk.
TEST_F(FacadeWalks, TheLinesFollowTheSwitch) {
    InitAdMob();
    Monetization::instance()->showToviLog = false;
    Monetization::instance()->networks = {};
    EXPECT_FALSE(Monetization::Show({AdType::INTERSTITIAL}));
    EXPECT_TRUE(log.texts().empty());
}

}  // namespace
