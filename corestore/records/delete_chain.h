// Deleted individuals and marriages wait in a chain to be used again, the last deleted first.
#pragma once

#include "corestore/records/record_file.h"

namespace korveld {

// The number that AddRecord would give.
inline int32_t NextNumber(const RecordFileBase& file) {
    const int64_t head = file.DeleteHead();
    return file.Holds(head) ? static_cast<int32_t>(head) : file.Count() + 1;
}

template <typename Record>
int32_t AddRecord(RecordFile<Record>& file, const Record& fresh) {
    const int64_t head = file.DeleteHead();
    if (head != 0 && file.ReadStatusByte(head) != kDeleted) throw StoreError(kInvalidPointer);
    const int32_t number = head != 0 ? static_cast<int32_t>(head) : file.Append();
    if (head != 0) file.SetDeleteHead(NextDeleted(file[number]));
    file.Edit(number) = fresh;
    return number;
}

template <typename Record>
void DeleteRecord(RecordFile<Record>& file, int32_t number) {
    const int64_t head = file.DeleteHead();
    if (head > file.Count() || head == number) throw StoreError(kInvalidPointer);
    file.Edit(number) = DeletedRecord<Record>(static_cast<int32_t>(head));
    file.SetDeleteHead(number);
}

// The number of live records, or -1 when the chain leaves the file or loops. `show` is given the
// running number of deleted ones.
template <typename Record>
int32_t CountRecords(const RecordFile<Record>& file, auto show) {
    int32_t deleted = 0;
    try {
        file.Walk(
            file.DeleteHead(), [](const Record& record) { return NextDeleted(record); },
            [&](int32_t) { show(++deleted); });
    } catch (const StoreError&) {
        return -1;
    }
    return file.Count() - deleted;
}

}  // namespace korveld
