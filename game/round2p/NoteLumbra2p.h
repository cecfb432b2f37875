#pragma once
// A rising note of the two-player round (see RisingNote): one player's copy of a mirrored pair.
// Its miss shows on its player's lane, and its pass moves the balance towards its player.
#include "game/shared/RisingNote.h"
#include "platform/reflect/Fields.h"

class NoteLumbra2p : public RisingNote {
public:
    bool isP1 = false;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(RisingNote::fieldList(), field("isP1", &NoteLumbra2p::isP1));
    }

    bool playerOne() const override { return isP1; }
};
