#pragma once
// Runs a single-player run: spawns notes on a timer, judges taps on a lane by three short ray
// casts at the lane's check point, counts passes and misses, advances weeks, ends the run after
// the fourth miss of an incomplete week, and drives the round's screens, tracks and animations.
#include <cstdint>
#include <string>
#include <functional>
#include <vector>

#include "Tovi/Audio/AudioList.h"
#include "game/round/NoteLumbra.h"
#include "game/shared/TypeNote.h"
#include "game/shared/Week.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/reflect/Fields.h"

class GameControllerLumbra : public platform::Behaviour {
public:
    enum class GameState : std::int32_t { START = 0, PLAYING = 1, GAMEOVER = 2, PAUSE = 3 };

    static platform::Ref<GameControllerLumbra> Instance;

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
    int notesMiss = 0;
    static constexpr int MaxNotesMiss = 4;
    platform::RaycastHit2D hit;
    platform::Ref<platform::Animator> aniWindow, aniBoy, aniGirl;
    platform::Ref<platform::GameObject> particleNextWeek;
    platform::Ref<platform::AudioSource> instAudioSource, voiceAudioSource;
    bool isNewClip = true;

    static auto fieldList() {
        using namespace platform::reflect;
        using G = GameControllerLumbra;
        return fields(
            field("gameState", &G::gameState), field("noteParent", &G::noteParent),
            field("borderTop", &G::borderTop), field("checkLeft", &G::checkLeft),
            field("checkUp", &G::checkUp), field("checkDown", &G::checkDown),
            field("checkRight", &G::checkRight), field("aniLeft", &G::aniLeft), field("aniUp", &G::aniUp),
            field("aniDown", &G::aniDown), field("aniRight", &G::aniRight),
            field("resultCheckLeft", &G::resultCheckLeft), field("resultCheckUp", &G::resultCheckUp),
            field("resultCheckDown", &G::resultCheckDown), field("resultCheckRight", &G::resultCheckRight),
            field<NoteLumbra>("listNotes", &G::listNotes), field("currentWeek", &G::currentWeek),
            field("listWeeks", &G::listWeeks), field("notesPass", &G::notesPass),
            field("notesMiss", &G::notesMiss), field("aniWindow", &G::aniWindow), field("aniBoy", &G::aniBoy),
            field("aniGirl", &G::aniGirl), field("particleNextWeek", &G::particleNextWeek),
            field("instAudioSource", &G::instAudioSource), field("voiceAudioSource", &G::voiceAudioSource),
            field("isNewClip", &G::isNewClip), method("ShowBanner", &G::ShowBanner),
            method("RaycastLeft", &G::RaycastLeft), method("RaycastUp", &G::RaycastUp),
            method("RaycastDown", &G::RaycastDown), method("RaycastRight", &G::RaycastRight));
    }

    int CurrentWeek() const { return currentWeek; }
    void CurrentWeek(int value);
    int NotesPass() const { return notesPass; }
    void NotesPass(int value);
    int NotesMiss() const { return notesMiss; }
    void NotesMiss(int value);

    void Start() override;
    // The week table and templates a run needs; checked when the scene loads.
    std::string AuthoredFault() const;

    void OnGameStart();
    void Play();
    void setPositionCheckPoint();
    void SetAnimatorBackground(bool value);
    void PlayAudio();
    platform::Routine initNotes(int maxNote, float timeNextNote, float durationNote);
    int RaycastNote(platform::Vec3 point);
    void RaycastLeft();
    void RaycastUp();
    void RaycastDown();
    void RaycastRight();
    void Miss(TypeNote typeNote);
    void CheckNextWeek(TypeNote typeNote);
    void CheckLose();
    void ShowBanner();
    platform::Routine WaitDo(float time, std::function<void()> callback);
    platform::Routine endAnimator(platform::Ref<platform::Animator> animator);

private:
    platform::Routine startRoutine();
    void judge(platform::GameObject& checkPoint, Tovi::AudioList sound,
               platform::Ref<platform::Animator> laneArrow,
               platform::Ref<platform::Animator> resultIndicator);
    platform::GameObject& checkPointOf(TypeNote lane);
    void clearNotes();
    void showWeekEffect(platform::Transform& check);
};
