/*
 * Runs the consent gate as a small loop: Start wires the buttons and calls LoadGame, which hides
 * the popup and schedules timedStep; that either loads the next scene or shows the popup, whose
 * accept button leads back to LoadGame.
 */
#include "game/flow/Loader.h"

#include "Tovi/storage/RecordJson.h"
#include "Tovi/util/Delegate.h"
#include "platform/core/Engine.h"
#include "platform/web/OpenURL.h"

template struct Tovi::RecordJson<Loader::Data>;

platform::Ref<Loader> Loader::instance;

void Loader::Awake() {
    platform::DontDestroyOnLoad(gameObject());
    instance = this;
}

void Loader::Start() {
    CreateDelegates();
    LoadGame();
}

void Loader::Destruct() {
    instance = nullptr;
    platform::Destroy(&gameObject());
}

// The handlers hold a Ref and test it, since a click may arrive after the loader is destroyed.
void Loader::CreateDelegates() {
    platform::Ref<Loader> self = this;
    // An address that cannot be opened says so in the log, and the popup stays for another try.
    policyBtn->onClick().AddListener([self] {
        if (self) static_cast<void>(platform::OpenURL(self->policyUrl));
    });
    acceptPolicyBtn->onClick().AddListener([self] {
        if (!self) return;
        // Consent is set before LoadGame, because timedStep reads it again after the delay.
        Data::instance().isPolicyAccepted = true;
        Data::SaveSoon();
        self->LoadGame();
    });
}

void Loader::LoadGame() {
    policyPopup->SetActive(false);
    platform::Ref<Loader> self = this;
    Tovi::Delegate::Schedule(this, delay, [self] {
        if (self) self->timedStep();
    });
}

void Loader::ValidatePolicy() {
    LoadGame();
}

void Loader::timedStep() {
    if (!Data::instance().isPolicyAccepted) {
        policyPopup->SetActive(true);
        return;
    }
    platform::Engine::current().scenes().LoadScene(sceneToLoad);
}
