#include "game/flow/SongItem.h"

#include "Tovi/ads/AdAssignment.h"
#include "game/flow/SongUnlocks.h"
#include "game/round/UIControllerLumbra.h"

namespace {

// By name: the focus marker of the keys and pads may sit among the entry's children.
template <class T>
platform::Ref<T> childComponent(platform::Transform& entry, std::string_view name) {
    platform::Transform* child = entry.Find(name);
    return child ? child->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace

void SongItem::Start() {
    setUp();
}

void SongItem::setUp() {
    ID = childComponent<platform::Text>(transform(), "ID");
    Name = childComponent<platform::Text>(transform(), "Name");
    Play = childComponent<platform::Button>(transform(), "Play");
    AdsToPlay = childComponent<platform::Button>(transform(), "AdsToPlay");
    ID->text(iD);
    Name->text(nameSong);
    if (isLock) isLock = !SongUnlocks::IsUnlocked(iD);
    platform::Ref<SongItem> self = this;
    if (!isLock) {
        AdsToPlay->gameObject().SetActive(false);
        Play->gameObject().SetActive(true);
        Play->onClick().AddListener([self] {
            if (self) self->OnClick_Play();
        });
    } else {
        Play->gameObject().SetActive(false);
        AdsToPlay->gameObject().SetActive(true);
        AdsToPlay->onClick().AddListener([self] {
            if (self) self->OnClick_AdsToPlay();
        });
    }
}

void SongItem::OnClick_Play() {
    screens().StartSong(instClip, voiceClip);
}

RoundScreens& SongItem::screens() const {
    return *UIControllerLumbra::Instance;
}

void SongItem::OnClick_AdsToPlay() {
    platform::Ref<SongItem> self = this;
    AdAssignment::ForceShowAds(
        [self] {
            if (self) self->ViewAdsSuccess();
        },
        nullptr);
}

void SongItem::ViewAdsSuccess() {
    SongUnlocks::Unlock(iD);
    setUp();
    OnClick_Play();
}
