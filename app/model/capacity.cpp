/*
 * Compares the record number that the store reports with MAX_RECORD_NUMBER, and past that limit
 * shows the message for that store.
 */
#include "app/model/capacity.h"

#include "corestore/korveld/records.h"
#include "platform/host.h"
#include "res/strings/common.h"

namespace marrowfen {

bool HasRoomFor(int16_t store) {
    if (DLLPEEKADDRECORD(store) <= MAX_RECORD_NUMBER) return true;
    platform::Warn(store == STORE_MARR ? text::kMarriageFileFull : text::kIndividualFileFull);
    return false;
}

}  // namespace marrowfen
