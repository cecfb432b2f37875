#include "StoreFixture.h"

#include "Tovi/storage/RecordJson.h"

template struct Tovi::RecordJson<tovitest::Mixer::Data>;
template struct Tovi::RecordJson<tovitest::Journal>;
