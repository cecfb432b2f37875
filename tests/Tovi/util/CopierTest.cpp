/*
 * Checks Copier::Copy, which carries values between two objects by name, properties first and then
 * fields. A fixture collects the log lines, because a value that cannot be written is reported
 * there while the copy goes on. A missing property or a failing read ends the copy with an
 * exception instead. Plain structs list their members through static functions, and engine objects
 * are looked up by their registered class.
 */
#include "Tovi/util/Copier.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/reflect/Register.h"

namespace {

using Tovi::Copier;
using Line = std::pair<platform::LogLevel, std::string>;
using Lines = std::vector<Line>;

constexpr auto error = platform::LogLevel::Error;
constexpr auto info = platform::LogLevel::Info;

// Captures the log for one test. The log is shared by the whole process, so the constructor's
// settings have to be undone in the destructor.
class CopierTest : public ::testing::Test {
protected:
    CopierTest() {
        platform::Log::quiet(true);
        platform::Log::listener([this](platform::LogLevel level, std::string_view text) {
            // The text arrives as a view that may not outlive the call, so it is stored as a
            // string of its own.
            lines.emplace_back(level, std::string(text));
        });
    }
    ~CopierTest() override {
        // The listener holds this fixture's address and writes to its lines, so it must be gone
        // before the fixture is.
        platform::Log::listener({});
        platform::Log::quiet(false);
    }
    Lines lines;
};

struct Week {
    int maxNote = 0;
    float timeNextNote = 0;
    std::string title;
    std::vector<int> marks;
    platform::Vec2 offset;

    // Errors are logged in the order of the source's list, not the target's. Reordering these
    // entries changes the lines that the tests expect.
    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("maxNote", &Week::maxNote), field("timeNextNote", &Week::timeNextNote),
                      field("title", &Week::title), field("marks", &Week::marks),
                      field("offset", &Week::offset));
    }
};

// Week's names with other types and a field of its own; no "marks".
struct Stage {
    // The starting values differ from anything the tests copy in, so a field that was left alone
    // can be told from one that was written.
    float maxNote = -1;
    int timeNextNote = -1;
    int title = -1;
    platform::Vec3 offset{9, 9, 9};
    std::string kept = "kept";

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("offset", &Stage::offset), field("title", &Stage::title),
                      field("maxNote", &Stage::maxNote), field("timeNextNote", &Stage::timeNextNote),
                      field("kept", &Stage::kept));
    }
};

// Between two values of the same type not even the closing success line is logged, unlike a copy
// across types.
TEST_F(CopierTest, SameTypeCopiesEveryFieldAndLogsNothing) {
    const Week from{7, 0.5f, "Week 2", {1, 2, 3}, {4, 5}};
    Week to;
    Copier::Copy(from, to);
    EXPECT_EQ(to.maxNote, 7);
    EXPECT_EQ(to.timeNextNote, 0.5f);
    EXPECT_EQ(to.title, "Week 2");
    EXPECT_EQ(to.marks, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(to.offset.x, 4);
    EXPECT_EQ(to.offset.y, 5);
    EXPECT_EQ(lines, Lines{});
}

// Conversion is decided by value: 7 goes into a float, but 0.5 is refused by an int instead of
// being cut to 0. Stage has no "marks", which counts as a failed write. The closing line appears
// in spite of three errors, so it means that the copy reached its end, not that everything was
// taken over.
TEST_F(CopierTest, OtherTypeTakesWhatFitsByNameAndLogsTheRest) {
    const Week from{7, 0.5f, "Week 2", {1}, {4, 5}};
    Stage to;
    Copier::Copy(from, to);
    EXPECT_EQ(to.maxNote, 7.0f) << "a whole number fits a float";
    EXPECT_EQ(to.timeNextNote, -1) << "a fraction does not fit an int";
    EXPECT_EQ(to.title, -1) << "a text does not fit an int";
    EXPECT_EQ(to.offset.x, 4);
    EXPECT_EQ(to.offset.y, 5);
    EXPECT_EQ(to.kept, "kept");
    EXPECT_EQ(lines, (Lines{{error, "field writting error: timeNextNote"},
                            {error, "field writting error: title"},
                            {error, "field writting error: marks"},
                            {info, "Copy sucessful!"}}));
}

// A mixer whose volume refuses values above 1 and whose level is read-only.
class Mixer {
public:
    float volume() const { return volume_; }
    void volume(float value) {
        // The throw comes before the assignment, so a refused value leaves the old volume in
        // place.
        if (value > 1) throw std::out_of_range("volume above 1");
        volume_ = value;
    }
    int level() const { return level_; }
    const std::string& label() const { return label_; }
    void label(std::string value) { label_ = std::move(value); }
    bool muted() const { return muted_; }
    void muted(bool value) { muted_ = value; }

    int channels = 2;

    static auto propertyList() {
        // Getter and setter share one name, so the parameter types of Tovi::property have to pick
        // the right overload for each position. Leaving out the setter, as for "level", makes a
        // property read-only.
        return Tovi::properties(Tovi::property("volume", &Mixer::volume, &Mixer::volume),
                                Tovi::property("level", &Mixer::level),
                                Tovi::property("label", &Mixer::label, &Mixer::label),
                                Tovi::obsolete(Tovi::property("muted", &Mixer::muted, &Mixer::muted)));
    }
    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("channels", &Mixer::channels));
    }

    // The tests write these directly to set up states that the setters would refuse, such as a
    // volume of 2.
    float volume_ = 0;
    int level_ = 0;
    std::string label_;
    bool muted_ = false;
};

// Read-only and obsolete properties are passed over in silence: level_ and muted_ keep their
// defaults and the log stays empty. "channels" arrives by the second route, the field list.
TEST_F(CopierTest, PropertiesThenFieldsOfTheSameType) {
    Mixer from;
    from.volume_ = 0.25f;
    from.level_ = 4;
    from.label_ = "Music";
    from.muted_ = true;
    from.channels = 6;
    Mixer to;
    Copier::Copy(from, to);
    EXPECT_EQ(to.volume_, 0.25f);
    EXPECT_EQ(to.label_, "Music");
    EXPECT_EQ(to.level_, 0) << "read-only";
    EXPECT_FALSE(to.muted_) << "obsolete";
    EXPECT_EQ(to.channels, 6);
    EXPECT_EQ(lines, Lines{});
}

// The setter's exception is caught inside Copy and becomes one log line. The later property
// "label" and the field "channels" are still copied.
TEST_F(CopierTest, RefusedWriteIsLoggedAndTheCopyGoesOn) {
    Mixer from;
    from.volume_ = 2;
    from.label_ = "Voice";
    from.channels = 1;
    Mixer to;
    Copier::Copy(from, to);
    EXPECT_EQ(to.volume_, 0);
    EXPECT_EQ(to.label_, "Voice");
    EXPECT_EQ(to.channels, 1);
    EXPECT_EQ(lines, (Lines{{error, "property writing error: volume"}}));
}

// Mixer's names, but "label" holds a flag; no "muted", which only an obsolete property may lack,
// and a static "count" that Mixer lacks.
struct Panel {
    // Static, so its value outlives a test; a test that checks it has to set it first.
    static float count;
    float volume = 0;
    bool label = false;
    int level = 0;

    static float getCount() { return count; }
    static void setCount(float value) { count = value; }
    static auto propertyList() {
        // The order matters to the missing-property test: "count" stands after "volume" and before
        // "level" and "label", so the copy breaks off in the middle.
        return Tovi::properties(Tovi::property("volume", &Panel::getVolume, &Panel::setVolume),
                                Tovi::property<Panel>("count", &Panel::getCount, &Panel::setCount),
                                Tovi::property("level", &Panel::getLevel, &Panel::setLevel),
                                Tovi::property("label", &Panel::getLabel, &Panel::setLabel));
    }
    float getVolume() const { return volume; }
    void setVolume(float value) { volume = value; }
    int getLevel() const { return level; }
    void setLevel(int value) { level = value; }
    bool getLabel() const { return label; }
    void setLabel(bool value) { label = value; }
};
float Panel::count = 0;

// "level" is copied because it is the target that must be writable, although Mixer itself has no
// setter for it. A text does not fit the flag and is logged. Mixer's "muted" is absent from Panel,
// but as an obsolete property it is skipped instead of ending the copy. Panel lists no fields, so
// "channels" is logged too.
TEST_F(CopierTest, PropertyOfAnotherTypeThatDoesNotFitIsLogged) {
    Mixer from;
    from.volume_ = 0.5f;
    from.level_ = 3;
    from.label_ = "Music";
    from.channels = 4;
    Panel to;
    Copier::Copy(from, to);
    EXPECT_EQ(to.volume, 0.5f);
    EXPECT_EQ(to.level, 3) << "writable on the target";
    EXPECT_FALSE(to.label);
    EXPECT_EQ(lines, (Lines{{error, "property writing error: label"},
                            {error, "field writting error: channels"},
                            {info, "Copy sucessful!"}}));
}

struct Counter {
    static float count;
    static float get() { return count; }
    static void set(float value) { count = value; }
    static auto propertyList() { return Tovi::properties(Tovi::property<Counter>("count", &get, &set)); }
};
float Counter::count = 0;

TEST_F(CopierTest, StaticPropertiesAreCopiedToo) {
    Counter::count = 12;
    // Clears whatever an earlier test left in the shared value, so that 12 can have come from
    // nowhere but this copy.
    Panel::count = 0;
    const Counter from;
    Panel to;
    Copier::Copy(from, to);
    EXPECT_EQ(Panel::count, 12);
    EXPECT_EQ(lines, (Lines{{info, "Copy sucessful!"}}));
}

// A property the target has not ends the copy: what came before stays copied, nothing after is.
TEST_F(CopierTest, PropertyMissingOnTheTargetEndsTheCopy) {
    // Designated initializers must follow the order of declaration, so label comes before level
    // here although the property list has them the other way round.
    const Panel from{.volume = 0.75f, .label = true, .level = 5};
    Mixer to;
    to.channels = 8;
    // "volume" is written, then "count" finds no counterpart and the exception leaves Copy.
    // Nothing is rolled back, so callers must expect a half-filled target.
    EXPECT_THROW(Copier::Copy(from, to), std::invalid_argument);
    EXPECT_EQ(to.volume_, 0.75f);
    EXPECT_EQ(to.label_, "") << "after the missing property";
    EXPECT_EQ(to.channels, 8);
    // A true label would not fit Mixer's text and would have been logged, so the empty log
    // confirms that the copy stopped earlier. The success line is missing as well.
    EXPECT_EQ(lines, Lines{});
}

// Mixer's "level" cannot be written, yet the getter's exception still comes out, so the value is
// read before the target is found to be read-only. Failing reads escape to the caller, while
// failing writes are merely logged.
TEST_F(CopierTest, FailingReadEndsTheCopyEvenForAReadOnlyTarget) {
    struct Broken {
        int level() const { throw std::runtime_error("cannot read"); }
        static auto propertyList() { return Tovi::properties(Tovi::property("level", &Broken::level)); }
    };
    const Broken from;
    Mixer to;
    EXPECT_THROW(Copier::Copy(from, to), std::runtime_error);
    EXPECT_EQ(lines, Lines{});
}

struct Base {
    int speed = 0;
    int getSpeed() const { return speed; }
    void setSpeed(int value) { speed = value; }
    static auto propertyList() {
        return Tovi::properties(Tovi::obsolete(Tovi::property("speed", &Base::getSpeed, &Base::setSpeed)));
    }
};
struct Derived : Base {
    int power = 0;
    int getPower() const { return power; }
    void setPower(int value) { power = value; }
    static auto propertyList() {
        // This list hides the one in Base, so Base's entries have to be included by hand. They
        // bring their obsolete marks along.
        return Tovi::properties(Base::propertyList(),
                                Tovi::property("power", &Derived::getPower, &Derived::setPower));
    }
};

// The inherited speed of 3 is left behind because its mark was set in Base, while Derived's own
// power is copied.
TEST_F(CopierTest, ObsoleteMarkOfABaseClassCounts) {
    Derived from;
    from.speed = 3;
    from.power = 9;
    Derived to;
    Copier::Copy(from, to);
    EXPECT_EQ(to.speed, 0);
    EXPECT_EQ(to.power, 9);
}

// Engine objects copied through their registered descriptions, seen only as platform::Object.
struct Source : platform::Object {
    int notes = 0;
    float speed = 0;
    std::string title;
    platform::Ref<platform::Object> target;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("notes", &Source::notes), field("speed", &Source::speed),
                      field("title", &Source::title), field("target", &Source::target));
    }
};
struct Sink : platform::Object {
    float notes = -1;
    int speed = -1;
    std::string title;
    platform::Ref<platform::Object> target;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("title", &Sink::title), field("target", &Sink::target),
                      field("notes", &Sink::notes), field("speed", &Sink::speed));
    }
};
// Has a field list but is never registered, so through platform::Object its fields cannot be
// found.
struct Unregistered : platform::Object {
    int notes = 0;
    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("notes", &Unregistered::notes));
    }
};

// Adds registered engine objects to the log capture of the base fixture, whose constructor runs
// first. A new fixture is built for every test, so the same two names are registered repeatedly
// when several tests run in one process.
class CopierObjectTest : public CopierTest {
protected:
    CopierObjectTest() {
        platform::reflect::RegisterAsset<Source>("CopierTest.Source");
        platform::reflect::RegisterAsset<Sink>("CopierTest.Sink");
        source->notes = 12;
        source->speed = 2.5f;
        source->title = "Week 1";
        source->target = other.get();
    }
    std::shared_ptr<Source> source = std::make_shared<Source>();
    // Held by the fixture for the whole test, because an engine reference becomes empty once its
    // object is destroyed.
    std::shared_ptr<Source> other = std::make_shared<Source>();
};

TEST_F(CopierObjectTest, SameClassCopiesEveryFieldReferencesIncluded) {
    auto to = std::make_shared<Source>();
    // Viewed as platform::Object, the static type no longer names the fields, so Copy has to go by
    // the class the object has at run time.
    const platform::Object& from = *source;
    platform::Object& into = *to;
    Copier::Copy(from, into);
    EXPECT_EQ(to->notes, 12);
    EXPECT_EQ(to->speed, 2.5f);
    EXPECT_EQ(to->title, "Week 1");
    EXPECT_EQ(to->target.get(), other.get());
    // Unlike plain values of one type, engine objects of the same class do end with the success
    // line.
    EXPECT_EQ(lines, (Lines{{info, "Copy sucessful!"}}));
}

// 12 fits a float and 2.5 does not fit an int, as with plain structs. The reference is refused
// although both sides declare it with the same type, so a set reference is carried over just
// between objects of the same class.
TEST_F(CopierObjectTest, OtherClassTakesValuesThatFitButNoReference) {
    auto to = std::make_shared<Sink>();
    const platform::Object& from = *source;
    platform::Object& into = *to;
    Copier::Copy(from, into);
    EXPECT_EQ(to->notes, 12.0f);
    EXPECT_EQ(to->speed, -1);
    EXPECT_EQ(to->title, "Week 1");
    EXPECT_EQ(to->target.get(), nullptr);
    EXPECT_EQ(lines, (Lines{{error, "field writting error: speed"},
                            {error, "field writting error: target"},
                            {info, "Copy sucessful!"}}));
}

TEST_F(CopierObjectTest, AnEmptyReferenceCrossesClasses) {
    source->target = nullptr;
    auto to = std::make_shared<Sink>();
    // The target starts with a set reference, so ending up null proves that the empty one was
    // written and not skipped.
    to->target = other.get();
    Copier::Copy(static_cast<const platform::Object&>(*source), static_cast<platform::Object&>(*to));
    EXPECT_EQ(to->target.get(), nullptr);
}

// As a source, the unregistered object offers nothing, so nothing is attempted and just the
// success line appears. As a target it has no known names, so all four of Source's fields are
// logged as errors, even "notes", which both structs contain.
TEST_F(CopierObjectTest, UnregisteredClassesHaveNoFields) {
    auto stranger = std::make_shared<Unregistered>();
    stranger->notes = 5;
    Copier::Copy(static_cast<const platform::Object&>(*stranger), static_cast<platform::Object&>(*source));
    EXPECT_EQ(source->notes, 12);
    Copier::Copy(static_cast<const platform::Object&>(*source), static_cast<platform::Object&>(*stranger));
    EXPECT_EQ(stranger->notes, 5);
    EXPECT_EQ(lines, (Lines{{info, "Copy sucessful!"},
                            {error, "field writting error: notes"},
                            {error, "field writting error: speed"},
                            {error, "field writting error: title"},
                            {error, "field writting error: target"},
                            {info, "Copy sucessful!"}}));
}

}  // namespace
