/*
 * Exercises four ways to reach one shared component, which differ in who makes the object and
 * which copy wins. Scripton and MonoSingleton can create their own object in the persistent scene
 * on first use. Singleton and ManagerSingleton rely on a component placed by others: the first
 * follows the last to wake, the second keeps the earliest and destroys the object of a later copy.
 * Each test builds its own Engine before it touches a singleton, and runs a step where a
 * destruction has to take effect.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "Tovi/core/ManagerSingleton.h"
#include "Tovi/core/MonoSingleton.h"
#include "Tovi/core/Scripton.h"
#include "Tovi/core/Singleton.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace tovitest {
namespace {

using platform::Engine;
using platform::GameObject;

class Hub : public Tovi::Scripton<Hub> {};
class Bridge : public Tovi::Scripton<Bridge> {};
class Stage : public Tovi::Singleton<Stage> {};
class Director : public Tovi::ManagerSingleton<Director> {};
class Marker : public platform::Behaviour {};
class Finder : public MonoSingleton<Finder> {};
class Maker : public MonoSingleton<Maker> {};

// Tells by address whether the object lies in the persistent scene, which scene loads leave alone.
bool survivesSceneLoads(Engine& engine, const GameObject& object) {
    return object.scene() == &engine.scenes().persistentScene();
}

// Scenes "First" and "Second", each built by `build`.
void buildScenes(Engine& engine, std::function<void(Engine&, platform::Scene&)> build) {
    engine.scenes().buildList({"First", "Second"});
    engine.scenes().builder(std::move(build));
}

TEST(Scripton, CreatesItsObjectOnFirstUseAndAnnouncesOnlyThroughInit) {
    LogCapture log;
    Engine engine;
    // This first Init both creates the object and writes the line. The second one below finds the
    // object made and adds nothing, so the log ends with one line.
    Hub::Init();
    Hub& hub = Hub::instance();
    Hub::Init();
    EXPECT_EQ(&Hub::instance(), &hub);
    EXPECT_EQ(hub.gameObject().name(), "----------Hub----------");
    EXPECT_TRUE(survivesSceneLoads(engine, hub.gameObject()));
    EXPECT_EQ(log.texts(),
              std::vector<std::string>{"<color=#0000ffff>----------Hub---------- Initialized.</color>"});

    // Read before any Init: made silently, and a later Init says nothing either.
    Bridge::instance();
    Bridge::Init();
    EXPECT_EQ(log.texts().size(), 1u);
}

TEST(Scripton, ADestroyedOneIsMadeAfresh) {
    Engine engine;
    Hub& first = Hub::instance();
    platform::Destroy(&first.gameObject());
    // The step carries out the destruction; afterwards instance() has to build a new object
    // instead of handing out the dead one.
    engine.Step(1.0 / 60);
    Hub& second = Hub::instance();
    EXPECT_NE(&second, &first);
    EXPECT_EQ(engine.AllObjects().size(), 1u);
}

TEST(Singleton, TheLastToWakeWinsAndBothStay) {
    Engine engine;
    Stage* first = GameObject::Create("A").AddComponent<Stage>();
    EXPECT_EQ(Stage::instance(), first);
    // Adding the component wakes it, and that is when it takes over as the instance. The first one
    // is neither destroyed nor detached, hence the two objects counted below.
    Stage* second = GameObject::Create("B").AddComponent<Stage>();
    engine.Step(1.0 / 60);
    EXPECT_EQ(Stage::instance(), second);
    EXPECT_EQ(engine.AllObjects().size(), 2u);
    EXPECT_FALSE(survivesSceneLoads(engine, second->gameObject()));
}

TEST(ManagerSingleton, TheFirstSurvivesAndALaterSceneCopyRemovesItsObject) {
    Engine engine;
    // Both scenes are built with the same object, so loading "Second" wakes another Director while
    // the first is still alive in the persistent scene. Marker is there to show that the whole
    // object goes, not just the Director on it.
    buildScenes(engine, [](Engine& e, platform::Scene& scene) {
        GameObject& object = e.CreateObject("Managers", nullptr, &scene);
        object.AddComponent<Director>();
        object.AddComponent<Marker>();
    });
    ASSERT_TRUE(engine.scenes().LoadNow("First"));
    // Held as a Ref, which turns false once its target is destroyed, so the comparison after the
    // second load can't pass on a dead pointer.
    const platform::Ref<Director> first = Director::instance();
    ASSERT_TRUE(first);
    EXPECT_TRUE(survivesSceneLoads(engine, first->gameObject()));

    ASSERT_TRUE(engine.scenes().LoadNow("Second"));
    engine.Step(1.0 / 60);
    EXPECT_EQ(Director::instance(), first);
    // The copy's object went with every component on it.
    const std::vector<GameObject*> objects = engine.AllObjects();
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0], &first->gameObject());
}

TEST(MonoSingleton, ReturnsAComponentAlreadyInTheScene) {
    Engine engine;
    // With a Finder already placed, Instance() returns it and creates nothing. It also leaves it
    // in its own scene, unlike one it makes itself.
    Finder* placed = GameObject::Create("Placed").AddComponent<Finder>();
    EXPECT_EQ(Finder::Instance(), placed);
    EXPECT_EQ(engine.AllObjects().size(), 1u);
    EXPECT_FALSE(survivesSceneLoads(engine, placed->gameObject()));
}

TEST(MonoSingleton, CreatesOneNamedAfterTheTypeAndForgetsItWhenDestroyed) {
    Engine engine;
    const platform::Ref<Maker> made = Maker::Instance();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->gameObject().name(), "Maker");
    EXPECT_TRUE(survivesSceneLoads(engine, made->gameObject()));
    EXPECT_EQ(Maker::Instance(), made);

    // Taken while the component still exists, since the component alone is destroyed and the
    // object that carried it stays.
    GameObject& object = made->gameObject();
    platform::Destroy(made.get());
    engine.Step(1.0 / 60);
    EXPECT_FALSE(made);
    EXPECT_EQ(object.GetComponent<Maker>(), nullptr);
    const platform::Ref<Maker> again = Maker::Instance();
    ASSERT_TRUE(again);
    // The old object is still there without its Maker, but the new one is put on an object of its
    // own.
    EXPECT_NE(&again->gameObject(), &object);
}

}  // namespace
}  // namespace tovitest
