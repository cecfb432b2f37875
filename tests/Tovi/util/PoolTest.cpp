// The object pool on its test asset (tests/data/tovi/resources/Pool.json): FloatingEgg makes
// three copies of an active template ahead, DragonBullet one copy of an inactive one.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "../core/LogCapture.h"
#include "BrokenInvariant.h"
#include "CaseName.h"
#include "Tovi/util/Pool.h"
#include "Tovi/util/PoolManager.h"
#include "Tovi/util/UtilTypes.h"
#include "platform/core/Engine.h"
#include "platform/reflect/Register.h"
#include "platform/resources/Resources.h"

namespace {

using platform::GameObject;
using platform::Vec3;
using Tovi::Pool;
using Tovi::PoolList;
using Tovi::PoolManager;

// Where its object stood when it last came into use.
class PlacementProbe : public platform::Behaviour {
public:
    // Gives reflection no fields, so seenAt is set by OnEnable and not by loaded data.
    static auto fieldList() { return platform::reflect::fields(); }
    void OnEnable() override { seenAt = transform().position(); }
    Vec3 seenAt{};
};

// The pool outlives a single test's engine while its copies do not, so SetUp refills an empty pool
// before each test and TearDown clears the resources. Tests then start with three eggs and one
// bullet, all asleep.
class ObjectPool : public ::testing::Test {
protected:
    // The order matters: component types are registered and the content directory is set before
    // the manager is added, since setting up the pool loads the asset that relies on both.
    void SetUp() override {
        Tovi::RegisterUtilTypes();
        platform::reflect::RegisterComponent<PlacementProbe>("PlacementProbe");
        platform::Resources::contentDirectory(LUMBRA_TEST_DATA_DIR "/tovi");
        manager = GameObject::Create("PoolManager").AddComponent<PoolManager>();
        // The manager sets the pool up once per process; each test's engine needs copies of its own.
        if (Pool::instance()->poolList.empty()) Pool::instance()->OnInitialized();
        // Copies put to sleep move under the manager a frame later, so one step lets that settle
        // before a test looks at parents.
        engine.Step(0.1);
    }
    void TearDown() override { platform::Resources::Clear(); }

    // Entry 0 is FloatingEgg's, as the first test checks. The list is returned by reference, so a
    // copy made later shows up in it.
    std::vector<platform::Ref<GameObject>>& eggs() { return Pool::instance()->poolList.at(0); }
    // The eggs' own active flags, in list order.
    std::vector<bool> states() {
        std::vector<bool> out;
        for (const auto& egg : eggs()) out.push_back(egg->activeSelf());
        return out;
    }
    // Switches the copies directly instead of through GetPool, to reach any mix of states.
    // `active` may not be longer than the list, as the index into it is unchecked.
    void set(const std::vector<bool>& active) {
        for (size_t i = 0; i < active.size(); ++i) eggs()[i]->SetActive(active[i]);
    }

    // Declared before the engine, so it is destroyed after it and is still there while the engine
    // shuts down.
    tovitest::LogCapture log;
    platform::Engine engine;
    PoolManager* manager = nullptr;
};

// poolHolder maps a key to its index in poolList. Entries are set up in order, so `inst`, the copy
// made last, is the final one of entry 1.
TEST_F(ObjectPool, SetUpMakesTheCopiesAheadAsleepUnderTheManager) {
    EXPECT_EQ(Pool::instance()->poolHolder,
              (std::map<std::string, int>{{"FloatingEgg", 0}, {"DragonBullet", 1}}));
    ASSERT_EQ(eggs().size(), 3u);
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));
    for (const auto& egg : eggs()) {
        EXPECT_EQ(egg->transform().parent(), &manager->transform()) << "moved a frame after set-up";
        EXPECT_NE(egg->GetComponent<Tovi::PoolEvent>(), nullptr);
    }
    EXPECT_TRUE(manager->runningPools().empty()) << "each copy left the list as it was put to sleep";
    EXPECT_EQ(Pool::instance()->inst, Pool::instance()->poolList.at(1).back());
}

// The search starts at the front each time: with eggs 0 and 1 out and 0 given back, the next
// request gets 0 again, not the unused 2.
TEST_F(ObjectPool, HandsOutTheFirstCopyNotInUse) {
    GameObject* first = Pool::GetPool<GameObject>(PoolList::FloatingEgg, true);
    GameObject* second = Pool::GetPool<GameObject>(PoolList::FloatingEgg, true);
    EXPECT_EQ(first, eggs()[0].get());
    EXPECT_EQ(second, eggs()[1].get());
    first->SetActive(false);
    EXPECT_EQ(Pool::GetPool<GameObject>(PoolList::FloatingEgg, true), eggs()[0].get());
}

// Asking with false reserves nothing. The copy still counts as free, so a second request returns
// the same one, and a caller who wants two must wake the first before asking again.
TEST_F(ObjectPool, AskingForASleepingCopyLeavesItAsleep) {
    GameObject* copy = Pool::GetPool<GameObject>(PoolList::FloatingEgg, false);
    EXPECT_EQ(copy, eggs()[0].get());
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(Pool::GetPool<GameObject>(PoolList::FloatingEgg, false), copy);
}

// `ahead` repeats the amount the asset gives for the key, so the loop in the test uses up exactly
// the copies made at set-up.
struct GrowthCase {
    const char* name;
    PoolList key;
    size_t ahead;
    bool grownActive;  // as its template
    friend void PrintTo(const GrowthCase& c, std::ostream* os) { *os << c.name; }
};

class Growth : public ObjectPool, public ::testing::WithParamInterface<GrowthCase> {};

// For FloatingEgg three requests empty the list and the fourth makes it four long. The extra copy
// has no PoolEvent, so the manager never tracks it: three pools are running, not four, and StopAll
// passes it by. Whoever asked for it has to put it to sleep.
TEST_P(Growth, AllInUseMakesOneMoreThatStopAllLeavesAlone) {
    const GrowthCase& c = GetParam();
    for (size_t i = 0; i < c.ahead; ++i) Pool::GetPool<GameObject>(c.key, true);
    GameObject* grown = Pool::GetPool<GameObject>(c.key, true);
    auto& list = Pool::instance()->poolList.at(c.key == PoolList::FloatingEgg ? 0 : 1);
    ASSERT_EQ(list.size(), c.ahead + 1);
    EXPECT_EQ(grown, list.back().get());
    EXPECT_EQ(Pool::instance()->inst, grown);
    EXPECT_EQ(grown->activeSelf(), c.grownActive) << "the template's state, not the one asked for";
    EXPECT_EQ(grown->GetComponent<Tovi::PoolEvent>(), nullptr);
    EXPECT_EQ(manager->runningPools().size(), c.ahead);
    manager->StopAll();
    EXPECT_TRUE(manager->runningPools().empty());
    EXPECT_EQ(grown->activeSelf(), c.grownActive);
}

INSTANTIATE_TEST_SUITE_P(Table, Growth,
                         ::testing::Values(GrowthCase{"ActiveTemplate", PoolList::FloatingEgg, 3, true},
                                           GrowthCase{"InactiveTemplate", PoolList::DragonBullet, 1, false}),
                         CaseName{});

// The first request leaves egg 0 asleep at (4, 5), and the second takes the same egg. Its OnEnable
// runs before the new place is applied, so the probe sees (4, 5) although the egg ends at (1, 2)
// turned by 30. An OnEnable in a pooled object can't rely on the place asked for.
TEST_F(ObjectPool, APlacedCopyComesIntoUseWhereItWasThenMoves) {
    Pool::GetPool(PoolList::FloatingEgg, {4, 5, 0}, 0).gameObject().SetActive(false);
    auto* probe = Pool::GetPool<PlacementProbe>(PoolList::FloatingEgg, {1, 2, 0}, 30);
    EXPECT_EQ(probe->seenAt, (Vec3{4, 5, 0}));
    EXPECT_EQ(probe->transform().position(), (Vec3{1, 2, 0}));
    EXPECT_FLOAT_EQ(probe->transform().rotation(), 30);
}

// `before` and `after` are the eggs' active flags, and `amount` is how many list positions to
// cover, not how many copies to collect.
struct CollectCase {
    const char* name;
    std::vector<bool> before;
    int amount;
    std::vector<bool> excluded;  // by list position
    std::vector<bool> after;
    friend void PrintTo(const CollectCase& c, std::ostream* os) { *os << c.name; }
};

class Collect : public ObjectPool, public ::testing::WithParamInterface<CollectCase> {};

// CollectPool covers the first `amount` positions. A copy in use there is put to sleep unless the
// predicate returns true for it, which keeps it and widens the window by one. A sleeping copy uses
// up its position without the predicate being asked.
TEST_P(Collect, CountsListPositionsFromTheStart) {
    const CollectCase& c = GetParam();
    set(c.before);
    Pool::CollectPool<GameObject>(PoolList::FloatingEgg, c.amount, [&](GameObject* egg) {
        EXPECT_TRUE(egg->activeSelf()) << "only copies in use are asked";
        for (size_t i = 0; i < eggs().size(); ++i)
            if (eggs()[i] == egg) return c.excluded[i];
        return false;
    });
    EXPECT_EQ(states(), c.after);
}

// In WindowNeverPassesTheEnd the window starts as positions 0 and 1. Egg 0 is excluded, so it
// grows to include 2; egg 1 is collected; egg 2 is excluded too, and the search stops at the end
// of the list. In SleepingFirstEndsASmallWindow the single position goes to a sleeping egg, so
// nothing is collected.
INSTANTIATE_TEST_SUITE_P(
    Table, Collect,
    ::testing::Values(
        CollectCase{
            "SleepingCopyUsesAPosition", {true, false, true}, 2, {false, false, false}, {false, false, true}},
        CollectCase{"ExcludedFirstLendsItsPosition",
                    {true, true, false},
                    1,
                    {true, false, false},
                    {true, false, false}},
        CollectCase{
            "NegativeAmountTakesNothing", {true, true, true}, -5, {false, false, false}, {true, true, true}},
        CollectCase{"ZeroTakesNothing", {true, true, true}, 0, {false, false, false}, {true, true, true}},
        CollectCase{
            "MoreThanTheListTakesAll", {true, true, true}, 10, {false, false, false}, {false, false, false}},
        CollectCase{"AllExcludedReachTheEnd", {true, true, true}, 1, {true, true, true}, {true, true, true}},
        CollectCase{
            "WindowNeverPassesTheEnd", {true, true, true}, 2, {true, false, true}, {true, false, true}},
        CollectCase{"SleepingFirstEndsASmallWindow",
                    {false, true, true},
                    1,
                    {false, false, false},
                    {false, true, true}}),
    CaseName{});

// The predicate is first needed at a copy in use. With egg 0 asleep the call fails at egg 1,
// before putting it to sleep, so the states stay as they were.
TEST_F(ObjectPool, CollectWithoutAPredicateFailsAtTheFirstCopyInUse) {
    EXPECT_NO_THROW(Pool::CollectPool<GameObject>(PoolList::FloatingEgg, 3, nullptr)) << "none in use";
    set({false, true, true});
    EXPECT_THROW(Pool::CollectPool<GameObject>(PoolList::FloatingEgg, 3, nullptr),
                 platform::MissingReference);
    EXPECT_EQ(states(), (std::vector<bool>{false, true, true}));
}

// Going to sleep takes the copy off the running list at once, but its parent changes in the next
// step. As local values are kept, an egg at (1, 2) under a holder at x 10 leaves world x 11 and
// has (1, 2) relative to the manager.
TEST_F(ObjectPool, TrackedCopiesLeaveTheListAndGoUnderTheManagerAFrameLater) {
    GameObject& holder = GameObject::Create("Holder");
    holder.transform().position({10, 0, 0});
    GameObject* egg = Pool::GetPool<GameObject>(PoolList::FloatingEgg, true);
    ASSERT_EQ(manager->runningPools().size(), 1u);
    EXPECT_EQ(&manager->runningPools()[0]->gameObject(), egg);
    egg->transform().SetParent(&holder.transform(), false);
    egg->transform().localPosition({1, 2, 0});
    egg->SetActive(false);
    EXPECT_TRUE(manager->runningPools().empty());
    EXPECT_EQ(egg->transform().parent(), &holder.transform()) << "not within the deactivation";
    engine.Step(0.1);
    EXPECT_EQ(egg->transform().parent(), &manager->transform());
    EXPECT_EQ(egg->transform().localPosition(), (Vec3{1, 2, 0})) << "local values kept, not the world place";
}

// Unlike a copy that is put to sleep by itself, these change parent within the call, with no step
// between, and keep their world place: x 10, 11 and 12.
TEST_F(ObjectPool, StopAllGivesBackEveryTrackedCopyWhereItStands) {
    GameObject& holder = GameObject::Create("Holder");
    holder.transform().position({10, 0, 0});
    std::vector<GameObject*> used;
    for (int i = 0; i < 3; ++i) {
        used.push_back(Pool::GetPool<GameObject>(PoolList::FloatingEgg, true));
        used.back()->transform().SetParent(&holder.transform(), false);
        used.back()->transform().localPosition({static_cast<float>(i), 0, 0});
    }
    manager->StopAll();
    EXPECT_TRUE(manager->runningPools().empty());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(used[i]->activeSelf());
        EXPECT_EQ(used[i]->transform().parent(), &manager->transform());
        EXPECT_EQ(used[i]->transform().position(), (Vec3{10.0f + static_cast<float>(i), 0, 0}));
    }
}

// A destroyed copy keeps its slot in the list as an empty reference, so the indices of the others
// hold. DisableAll steps over it.
TEST_F(ObjectPool, DisableAllSkipsCopiesDestroyedElsewhere) {
    set({true, true, true});
    Pool::GetPool<GameObject>(PoolList::DragonBullet, true);
    platform::Destroy(eggs()[1].get());
    engine.Step(0.1);
    Pool::DisableAll();
    EXPECT_FALSE(eggs()[0]->activeSelf());
    EXPECT_FALSE(eggs()[1]);
    EXPECT_FALSE(eggs()[2]->activeSelf());
    EXPECT_FALSE(Pool::instance()->poolList.at(1)[0]->activeSelf());
    // Egg 0 is woken so that the search has to go on to the empty slot 1, where it throws.
    eggs()[0]->SetActive(true);
    EXPECT_THROW(Pool::GetPool<GameObject>(PoolList::FloatingEgg, true), platform::MissingReference)
        << "handing out never checks";
}

// DameNumber is a PoolList key without an entry in this asset. The lookup throws for it in both
// calls, and also for a bare number cast to the enum.
TEST_F(ObjectPool, AKeyTheAssetDoesNotListIsNotFound) {
    EXPECT_THROW(Pool::GetPool<GameObject>(PoolList::DameNumber, true), std::out_of_range);
    EXPECT_THROW(Pool::CollectPool<GameObject>(PoolList::DameNumber, 1, [](GameObject*) { return false; }),
                 std::out_of_range);
    EXPECT_THROW(Pool::GetPool<GameObject>(static_cast<PoolList>(42), true), std::out_of_range);
}

using BrokenPool = InvariantCheck<ObjectPool>;

// A death test runs its block in a child process, so the altered index never reaches the pool the
// other tests share.
TEST_F(BrokenPool, AKeyPointingAtAnotherEntry) {
    EXPECT_DEATH(
        {
            Pool::instance()->poolHolder["DragonBullet"] = 0;
            Pool::GetPool<GameObject>(PoolList::DragonBullet, true);
        },
        "its own entry");
}

// A copy wakes first and reports to the manager afterwards. With no manager the report ends in a
// logged error, not an exception, and the caller still gets an active copy.
TEST_F(ObjectPool, WithoutAManagerACopyComesIntoUseAndTheReportFails) {
    platform::Destroy(&manager->gameObject());
    engine.Step(0.1);
    // Drops what was logged so far, so the single error counted below comes from GetPool.
    log.clear();
    // The bullet's copy never slept under the manager, so it outlives it.
    GameObject* bullet = Pool::GetPool<GameObject>(PoolList::DragonBullet, true);
    EXPECT_TRUE(bullet->activeSelf());
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("no pool manager"), std::string::npos) << log.errors()[0];
}

// The first manager stays the instance. An egg list still three long shows that the second one
// added no copies before it went.
TEST_F(ObjectPool, ASecondManagerRemovesItselfAndSetsNothingUpAgain) {
    GameObject& later = GameObject::Create("Later");
    later.AddComponent<PoolManager>();
    engine.Step(0.1);
    EXPECT_EQ(PoolManager::instance(), manager);
    EXPECT_FALSE(engine.Find("Later"));
    EXPECT_EQ(eggs().size(), 3u);
}

// Templates are named in the asset; a broken name stops the load with the file and the reason.
TEST_F(ObjectPool, TheAssetNamesItsTemplates) {
    EXPECT_TRUE(Pool::instance()->initData.at(0).source->isTemplate());
    const struct {
        const char* asset;
        const char* reason;
    } cases[] = {{"PoolNamingASceneObject", "a reference to 'Egg' cannot be used here"},
                 {"PoolNamingNoTemplate", "Nothing.prefab.json: no such template"}};
    // Only LoadError is caught, so any other exception type fails the test as well.
    for (const auto& c : cases) {
        try {
            platform::Resources::Load<Pool>(c.asset);
            ADD_FAILURE() << c.asset << " loaded";
        } catch (const platform::LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

// Entries are handled one by one and nothing is rolled back: the lists of 2 and 1 copies stay, and
// the third entry throws before any of its 4 are made.
TEST(PoolSetUp, ADuplicateKeyStopsAtItsSecondEntry) {
    tovitest::LogCapture log;
    platform::Engine engine;
    GameObject& source = GameObject::Create("Source");
    source.SetActive(false);
    auto pool = std::make_shared<Pool>();
    pool->initData = {{"FloatingEgg", 2, &source}, {"DragonBullet", 1, &source}, {"FloatingEgg", 4, &source}};
    EXPECT_THROW(pool->OnInitialized(), std::invalid_argument);
    EXPECT_EQ(pool->poolHolder.size(), 2u);
    ASSERT_EQ(pool->poolList.size(), 2u);
    EXPECT_EQ(pool->poolList[0].size(), 2u);
    EXPECT_EQ(pool->poolList[1].size(), 1u);
}

// The rows cover dropped spaces and signs, a possessive ending that goes whole, quoted text that
// goes with its quotes, and a leading digit that gets an underscore in front.
TEST(PoolKeys, CleanedAsTheAudioKeysAre) {
    const struct {
        const char* input;
        const char* key;
    } cases[] = {{"Floating Egg", "FloatingEgg"},
                 {"3 Eggs", "_3Eggs"},
                 {"Dragon's Bullet", "DragonBullet"},
                 {"Egg #2", "Egg2"},
                 {"\"S\"ome", "ome"},
                 {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(Pool::GetKey(c.input), c.key) << c.input;
}

TEST(PoolKeys, TitlesAndNamesForTheAuthors) {
    const struct {
        const char* key;
        const char* title;
    } titles[] = {{"FloatingEgg", "Floating Egg"}, {"DameNumber", "Dame Number"}, {"", ""}, {"egg", "egg"}};
    // A space goes before a capital inside the key but not before the first letter, and the case
    // of the letters is left alone.
    for (const auto& c : titles) EXPECT_EQ((Tovi::PoolInfo{c.key, 10, nullptr}.Title()), c.title) << c.key;

    platform::Engine engine;
    GameObject& source = GameObject::Create("Floating Egg");
    Tovi::PoolInfo unnamed{"", 10, &source};
    // An empty key is filled from the source's name after cleaning, while a key already set is
    // kept. The result is true either way, even with no source to take a name from, so it doesn't
    // tell whether the key changed.
    EXPECT_TRUE(unnamed.AutoSetName(""));
    EXPECT_EQ(unnamed.key, "FloatingEgg");
    Tovi::PoolInfo named{"DameNumber", 10, &source};
    EXPECT_TRUE(named.AutoSetName(""));
    EXPECT_EQ(named.key, "DameNumber");
    Tovi::PoolInfo empty;
    EXPECT_EQ(empty.poolAmount, 10);
    EXPECT_TRUE(empty.AutoSetName(""));
    EXPECT_EQ(empty.key, "");
}

}  // namespace
