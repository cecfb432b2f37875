#pragma once
// The live round as one mode sees it. Notes, song entries, bots and the shared screens reach the
// round through the bases' `RoundController::Instance` and `RoundScreens::Instance`; a mode's own
// class-wide `Instance` (`GameControllerLumbra::Instance`, ...) is only a view of the same live
// object, typed as the mode, and empty while the live round is of another mode.
#include "platform/core/Object.h"

template <class Mode, class Base>
class LiveAs {
public:
    Mode* get() const { return dynamic_cast<Mode*>(Base::Instance.get()); }
    Mode& operator*() const {
        Mode* live = get();
        if (!live) throw platform::MissingReference("no live round of this mode");
        return *live;
    }
    Mode* operator->() const { return &operator*(); }
    explicit operator bool() const { return get() != nullptr; }
};
