#pragma once
// What the round controllers of both modes share: the field (spawn point, top border, player
// one's four lanes with their check points, arrows and grade indicators), the week table and
// note templates, the pass count, the background's animators and the two tracks; and the steps
// they take alike: going to the home screen, playing a week, placing the check points under the
// lane buttons, judging the taps on the lanes by the mode's fan of rays, the banner requests and
// clearing the field. Each mode spawns its own notes and decides its own ends.
//
// A tap is judged against the notes where they were at its instant, less the player's input
// offset: the taps a frame delivers are judged after all of them have come, in the order of
// their instants, and those at one instant all count before the pass count is read (in the
// two-player round, before the balance can end the round). A tap that finds no note leaves its
// lane resting for `restAfterEmptyTap` seconds, during which the lane judges nothing and every
// tap starts the rest again.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Tovi/core/Multicast.h"
#include "game/shared/JudgedTap.h"
#include "game/shared/LaneTaps.h"
#include "game/shared/RoundSteps.h"
#include "game/progress/RunResults.h"
#include "game/shared/TypeNote.h"
#include "game/shared/Week.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/reflect/Fields.h"

class RisingNote;
class RoundScreens;

class RoundController : public platform::Behaviour {
public:
    enum class GameState : std::int32_t { START = 0, PLAYING = 1, GAMEOVER = 2, PAUSE = 3 };

    // The live round, whatever its mode: set as its start routine begins. Notes, song entries,
    // screens and bots reach the round through it.
    static inline platform::Ref<RoundController> Instance;

    GameState gameState = GameState::START;
    platform::Ref<platform::GameObject> noteParent;
    platform::Ref<platform::GameObject> borderTop;
    platform::Ref<platform::GameObject> checkLeft, checkUp, checkDown, checkRight;
    platform::Ref<platform::Animator> aniLeft, aniUp, aniDown, aniRight;
    platform::Ref<platform::Animator> resultCheckLeft, resultCheckUp, resultCheckDown, resultCheckRight;
    std::vector<platform::Ref<platform::GameObject>> listNotes;
    int currentWeek = 0;
    std::vector<Week> listWeeks;
    int notesPass = 0;
    // Misses counted in the current week, in the modes that count them (authored by those).
    int notesMiss = 0;
    platform::RaycastHit2D hit;
    platform::Ref<platform::Animator> aniWindow, aniBoy, aniGirl;
    platform::Ref<platform::AudioSource> instAudioSource, voiceAudioSource;
    bool isNewClip = true;
    float restAfterEmptyTap = 0;

    // Every tap that passes a note, in either round, as it is judged.
    static inline Tovi::Multicast<const JudgedTap&> onTapJudged;

    // The shared fields and methods; every template of listNotes must carry a `Note`.
    template <class Note>
    static auto fieldList() {
        using namespace platform::reflect;
        using G = RoundController;
        return fields(
            field("gameState", &G::gameState), field("noteParent", &G::noteParent),
            field("borderTop", &G::borderTop), field("checkLeft", &G::checkLeft),
            field("checkUp", &G::checkUp), field("checkDown", &G::checkDown),
            field("checkRight", &G::checkRight), field("aniLeft", &G::aniLeft), field("aniUp", &G::aniUp),
            field("aniDown", &G::aniDown), field("aniRight", &G::aniRight),
            field("resultCheckLeft", &G::resultCheckLeft), field("resultCheckUp", &G::resultCheckUp),
            field("resultCheckDown", &G::resultCheckDown), field("resultCheckRight", &G::resultCheckRight),
            field<Note>("listNotes", &G::listNotes), field("currentWeek", &G::currentWeek),
            field("listWeeks", &G::listWeeks), field("notesPass", &G::notesPass),
            field("aniWindow", &G::aniWindow), field("aniBoy", &G::aniBoy), field("aniGirl", &G::aniGirl),
            field("instAudioSource", &G::instAudioSource), field("voiceAudioSource", &G::voiceAudioSource),
            field("isNewClip", &G::isNewClip), field("restAfterEmptyTap", &G::restAfterEmptyTap),
            method("ShowBanner", &G::ShowBanner),
            method("RaycastLeft", &G::RaycastLeft), method("RaycastUp", &G::RaycastUp),
            method("RaycastDown", &G::RaycastDown), method("RaycastRight", &G::RaycastRight));
    }

    int CurrentWeek() const { return currentWeek; }
    void CurrentWeek(int value);
    int NotesPass() const { return notesPass; }
    void NotesPass(int value);

    // The week table and templates a round needs; checked when the scene loads.
    std::string AuthoredFault() const;

    // Becomes the live round (see RoundSteps::Start).
    void Start() override;
    // Judges the frame's taps.
    void LateUpdate() override;

    // What a note's pass and its miss do in this mode; the note removes itself afterwards.
    virtual void NotePassed(const RisingNote& note) = 0;
    virtual void NoteMissed(const RisingNote& note) = 0;

    void OnGameStart();
    void Play();
    void setPositionCheckPoint();
    void SetAnimatorBackground(bool value);
    virtual void PlayAudio();
    // Both tracks stopped, so that the next tap to play starts them from their beginning.
    void StopTracks();
    virtual platform::Routine initNotes(int maxNote, float timeNextNote, float durationNote) = 0;
    int RaycastNote(platform::Vec3 point);
    void RaycastLeft();
    void RaycastUp();
    void RaycastDown();
    void RaycastRight();
    // A tap on a lane of either player's side (player two's only where the mode has one).
    void RaycastLane(TypeNote lane, bool playerOne);
    // The check point of a lane of either player's side (player one's where the mode has one
    // side only).
    virtual platform::GameObject& CheckPoint(bool /*playerOne*/, TypeNote lane) { return checkPointOf(lane); }
    void ShowBanner();
    // What the run under way (or the last one) has done.
    const RunResults& results() const { return results_; }
    platform::Routine WaitDo(float time, std::function<void()> callback);
    platform::Routine endAnimator(platform::Ref<platform::Animator> animator);

protected:
    // What a judge of one lane works with.
    struct LaneParts {
        platform::GameObject& checkPoint;
        platform::Ref<platform::Animator> arrow, indicator;
    };

    explicit RoundController(RoundSteps::RayFan rays) : rays_(rays) {}

    // The live screen controller.
    RoundScreens& screens() const;
    // The counts and bars a run starts from, on the home screen and after its end.
    virtual void resetCounts() = 0;
    // After every change of the pass count.
    virtual void passesChanged() {}
    // What a pass on `lane` of `playerOne`'s side does besides its lights: buzzes, and may sound.
    virtual void feelPass(bool playerOne, TypeNote lane) = 0;

    // Player one's lanes; the two-player round adds player two's.
    virtual LaneParts partsOf(bool playerOne, TypeNote lane);
    // A tap on a lane. One the input delivers (with its instant) waits for the frame's others;
    // any other is judged at once, at the frame's time.
    void tap(bool playerOne, TypeNote lane);
    // A miss shown on player one's `lane`.
    void showMiss(TypeNote lane);
    platform::GameObject& checkPointOf(TypeNote lane);
    void clearNotes();
    // One of listNotes, picked by the seeded random source.
    const platform::GameObject& randomTemplate() const;
    // A copy of `original` on `playerOne`'s side, under noteParent, set to leave at nextLaunch
    // and rise to borderTop in the field's share of `durationNote`.
    RisingNote& launchNote(const platform::GameObject& original, bool playerOne, float durationNote);

    // The mode's name in the player's progress: "1p" or "2p".
    virtual const char* mode() const = 0;
    // A week passed: its time played is counted, and so is the week.
    void weekPassed();
    // The week-passed effect over `lane`'s check point (see RoundSteps::ShowWeekEffect) and the
    // victory sound, 0.3 seconds after the week's last pass.
    void celebrateWeek(TypeNote lane, platform::Ref<platform::GameObject> effect);
    // Whether the mode's runs count in the player's progress.
    virtual bool recordsRuns() const { return true; }
    // The run is over: counted into the player's progress and saved where the mode's runs
    // count (recordsRuns); true for a new best.
    // `winner` is 1 or 2 when a two-player round was won.
    bool finishRun(int winner);
    // Where the sparks of a new best burst: over player one's lanes.
    virtual platform::Vec3 burstPoint() const;

    RunResults results_;

    // When the spawner's next note leaves: a week's notes go by the instant of the tap that
    // started it, one every timeNextNote seconds, whatever the frame rate.
    double nextLaunch = 0;

private:
    void judgeTaps();
    // A tap that finds a note passes it and lights the lane.
    void judge(const LaneTaps::Tap& tap);
    // The time since the last tap to play counted as played.
    void stopClock();
    // The Good and Perfect windows of `week` in ms either side of a note's crossing, from the
    // judges' rays and the notes' colliders.
    void windowsOf(int week, float& goodMs, float& perfectMs) const;

    RoundSteps::RayFan rays_;
    LaneTaps taps_;
    // While the taps of one instant are judged, the pass count is read only after the last.
    bool holdingPasses_ = false;
    bool passesHeld_ = false;
    bool runOpen_ = false;
    double playingSince_ = -1;
};
