/*
 * A pause sets paused_ and holds the engine; a resume trades paused_ for waiting_ and releases the
 * engine with startWait, and the next Update ends the wait.
 */
#include "game/shared/RoundPause.h"

#include "Tovi/Audio/Audio.h"
#include "platform/core/Engine.h"

void RoundPause::OnClick_Pause() {
    // Refusing a pause during the start wait keeps paused_ and waiting_ from both being true.
    if (paused_ || waiting_ || !playing()) return;
    paused_ = true;
    Tovi::Audio::Play(Tovi::AudioList::Btn, 1.0f);
    pauseButton->SetActive(false);
    pausePanel->SetActive(true);
    platform::Engine::current().Hold();
}

void RoundPause::OnClick_Resume() {
    if (!paused_) return;
    paused_ = false;
    waiting_ = true;
    pausePanel->SetActive(false);
    getReady->SetActive(true);
    platform::Engine::current().Release(startWait);
}

bool RoundPause::playing() const {
    return lanes->activeInHierarchy() && !tapToPlay->activeSelf();
}

// The button comes and goes with play; the start wait's word goes when play goes on.
void RoundPause::Update() {
    if (waiting_) {
        waiting_ = false;
        getReady->SetActive(false);
    }
    const bool shown = !paused_ && playing();
    // SetActive is called only when the state changes, not every frame.
    if (pauseButton->activeSelf() != shown) pauseButton->SetActive(shown);
}

void RoundPause::OnDestroy() {
    // Teardown can come without an engine, hence currentOrNull; a hold or start wait still open
    // ends here.
    if (platform::Engine* engine = platform::Engine::currentOrNull(); engine && (paused_ || waiting_)) engine->Release();
}
