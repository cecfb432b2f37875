#pragma once
// A rising note of the single-player round and of the rounds that play one player's lanes (see
// RisingNote): the live round counts its pass and its miss.
#include "game/shared/RisingNote.h"

class NoteLumbra : public RisingNote {};
