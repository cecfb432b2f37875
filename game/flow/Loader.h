#pragma once
// The boot scene's loader: carries the privacy-policy popup, remembers the player's consent in
// a persisted record, and survives every later scene load. Two seconds (`delay`) after it
// starts, and again after each acceptance, a timed step goes on to `sceneToLoad` once consent
// is given, and otherwise shows the popup, which stays until the player accepts. The policy
// button opens `policyUrl` (http or https only, never through a shell).
#include <string>
#include <string_view>

#include "Tovi/storage/Serializable.h"
#include "platform/core/Component.h"
#include "platform/reflect/Fields.h"
#include "platform/ui/Button.h"

class Loader : public platform::Behaviour {
public:
    // The consent, written back with every open record on quit (and on pause when the storage
    // settings ask for it), not when it changes.
    class Data : public Tovi::Serializable<Data> {
    public:
        static constexpr std::string_view storageName = "Loader+Data";
        bool isPolicyAccepted = false;

        static auto fieldList() {
            using namespace platform::reflect;
            return fields(field("isPolicyAccepted", &Data::isPolicyAccepted));
        }
    };

    static platform::Ref<Loader> instance;

    platform::Ref<platform::GameObject> policyPopup;
    platform::Ref<platform::Button> policyBtn;
    platform::Ref<platform::Button> acceptPolicyBtn;
    std::string policyUrl;
    float delay = 2.0f;
    std::string sceneToLoad;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("policyPopup", &Loader::policyPopup), field("policyBtn", &Loader::policyBtn),
                      field("acceptPolicyBtn", &Loader::acceptPolicyBtn), field("policyUrl", &Loader::policyUrl),
                      field("delay", &Loader::delay), field("sceneToLoad", &Loader::sceneToLoad),
                      method("ValidatePolicy", &Loader::ValidatePolicy), method("Destruct", &Loader::Destruct));
    }

    void Awake() override;
    void Start() override;
    // Forgets the loader and removes it with its popup. Nothing in the game calls it.
    void Destruct();

private:
    void CreateDelegates();
    void LoadGame();
    void ValidatePolicy();
    void timedStep();
};
