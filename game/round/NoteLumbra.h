#pragma once
// A rising note of the single-player round (see RisingNote): its miss and its pass count for
// the one player.
#include "game/shared/RisingNote.h"

class NoteLumbra : public RisingNote {
public:
    void Pass() override;

protected:
    void missed() override;
};
