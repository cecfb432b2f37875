/*
 * Draws the bar from fill at each fixed step, while drawn_ and drawnFill_ keep an unchanged value
 * from being traced again.
 */
#include "game/flow/LoadingPanel.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/Trace.h"

void LoadingPanel::Start() {
    fill = 0;
    for (platform::Image* image : {load.get(), load1.get(), load2.get(), load3.get()})
        if (image) image->fillAmount(0);
}

void LoadingPanel::FixedUpdate() {
    Draw();
}

void LoadingPanel::Draw() {
    const float f = fill;
    // Written as a negated comparison so that NaN leaves here too; f > 3 would let it through.
    if (!(f <= 3)) return;
    if (f <= 1) {
        load1->fillAmount(f);
    } else if (f <= 2) {
        load1->fillAmount(1);
        load2->fillAmount(f - 1);
    } else {
        // At fill 2.25 the segments show 1, 1 and 0.25, and the overall bar 0.75.
        load1->fillAmount(1);
        load2->fillAmount(1);
        load3->fillAmount(f - 2);
    }
    load->fillAmount(f / 3);
    // drawnFill_ starts at 0, so drawn_ is what lets a first fill of 0 be traced.
    if (drawn_ && drawnFill_ == f) return;
    drawn_ = true;
    drawnFill_ = f;
    if (platform::Trace::enabled())
        platform::Trace::Emit("loadbar", {{"path", gameObject().path()},
                                      {"fill", f},
                                      {"load", load->fillAmount()},
                                      {"load1", load1->fillAmount()},
                                      {"load2", load2->fillAmount()},
                                      {"load3", load3->fillAmount()}});
}
