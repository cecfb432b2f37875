#pragma once
// Runs a two-player round on one device: spawns mirrored pairs of notes, one on each player's
// lanes, judges taps on either player's lanes by three short ray casts, moves one shared balance
// towards the end of the player whose note was passed, rolls on from week to week without a stop,
// and ends the round when the balance reaches either end of the pass bar.
#include <cstdint>
#include <string>
#include <functional>
#include <vector>

#include "game/round2p/NoteLumbra2p.h"
#include "game/shared/TypeNote.h"
#include "game/shared/Week.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/reflect/Fields.h"

class GameControllerLumbra2p : public platform::Behaviour {
public:
    enum class GameState : std::int32_t { START = 0, PLAYING = 1, GAMEOVER = 2, PAUSE = 3 };

    static platform::Ref<GameControllerLumbra2p> Instance;

    GameState gameState = GameState::START;
    platform::Ref<platform::GameObject> noteParent;
    platform::Ref<platform::GameObject> borderTop;
    platform::Ref<platform::GameObject> checkLeft, checkUp, checkDown, checkRight;
    platform::Ref<platform::Animator> aniLeft, aniUp, aniDown, aniRight;
    platform::Ref<platform::Animator> resultCheckLeft, resultCheckUp, resultCheckDown, resultCheckRight;
    platform::Ref<platform::GameObject> checkLeft2, checkUp2, checkDown2, checkRight2;
    platform::Ref<platform::Animator> aniLeft2, aniUp2, aniDown2, aniRight2;
    platform::Ref<platform::Animator> resultCheckLeft2, resultCheckUp2, resultCheckDown2, resultCheckRight2;
    std::vector<platform::Ref<platform::GameObject>> listNotes;
    int currentWeek = 0;
    std::vector<Week> listWeeks;
    int notesPass = 0;  // the balance: player 1 wins at the bar's maximum, player 2 at 0
    platform::RaycastHit2D hit;
    platform::Ref<platform::Animator> aniWindow, aniBoy, aniGirl;
    platform::Ref<platform::AudioSource> instAudioSource, voiceAudioSource;
    bool isNewClip = true;

    static auto fieldList() {
        using namespace platform::reflect;
        using G = GameControllerLumbra2p;
        return fields(
            field("gameState", &G::gameState), field("noteParent", &G::noteParent),
            field("borderTop", &G::borderTop), field("checkLeft", &G::checkLeft),
            field("checkUp", &G::checkUp), field("checkDown", &G::checkDown),
            field("checkRight", &G::checkRight), field("aniLeft", &G::aniLeft), field("aniUp", &G::aniUp),
            field("aniDown", &G::aniDown), field("aniRight", &G::aniRight),
            field("resultCheckLeft", &G::resultCheckLeft), field("resultCheckUp", &G::resultCheckUp),
            field("resultCheckDown", &G::resultCheckDown), field("resultCheckRight", &G::resultCheckRight),
            field("checkLeft2", &G::checkLeft2), field("checkUp2", &G::checkUp2),
            field("checkDown2", &G::checkDown2), field("checkRight2", &G::checkRight2),
            field("aniLeft2", &G::aniLeft2), field("aniUp2", &G::aniUp2), field("aniDown2", &G::aniDown2),
            field("aniRight2", &G::aniRight2), field("resultCheckLeft2", &G::resultCheckLeft2),
            field("resultCheckUp2", &G::resultCheckUp2), field("resultCheckDown2", &G::resultCheckDown2),
            field("resultCheckRight2", &G::resultCheckRight2), field<NoteLumbra2p>("listNotes", &G::listNotes),
            field("currentWeek", &G::currentWeek), field("listWeeks", &G::listWeeks),
            field("notesPass", &G::notesPass), field("aniWindow", &G::aniWindow), field("aniBoy", &G::aniBoy),
            field("aniGirl", &G::aniGirl), field("instAudioSource", &G::instAudioSource),
            field("voiceAudioSource", &G::voiceAudioSource), field("isNewClip", &G::isNewClip),
            method("ShowBanner", &G::ShowBanner), method("RaycastLeft", &G::RaycastLeft),
            method("RaycastUp", &G::RaycastUp), method("RaycastDown", &G::RaycastDown),
            method("RaycastRight", &G::RaycastRight), method("RaycastLeft2", &G::RaycastLeft2),
            method("RaycastUp2", &G::RaycastUp2), method("RaycastDown2", &G::RaycastDown2),
            method("RaycastRight2", &G::RaycastRight2));
    }

    int CurrentWeek() const { return currentWeek; }
    void CurrentWeek(int value);
    int NotesPass() const { return notesPass; }
    void NotesPass(int value);

    void Start() override;
    // The week table and templates a round needs; checked when the scene loads.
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
    void RaycastLeft2();
    void RaycastUp2();
    void RaycastDown2();
    void RaycastRight2();
    void Miss(bool isP1, TypeNote typeNote);
    void CheckWin();
    void Win();
    void ShowBanner();
    platform::Routine WaitDo(float time, std::function<void()> callback);
    platform::Routine endAnimator(platform::Ref<platform::Animator> animator);

private:
    platform::Routine startRoutine();
    // The balance bar's maximum, as the scene authored it.
    int maxBalance() const;
    void spawnNote(const platform::GameObject& original, bool isP1, float durationNote);
    void judge(platform::GameObject& checkPoint, platform::Ref<platform::Animator> laneArrow,
               platform::Ref<platform::Animator> resultIndicator);
    platform::GameObject& checkPointOf(bool isP1, TypeNote lane);
    void clearNotes();
};
