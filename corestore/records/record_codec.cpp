/*
 * Translates between stored records, which hold name numbers and packed dates, and the records
 * with plain texts that callers use. CopyName, CopyIndividual and CopyMarriage list the fields
 * once for both directions, and the Reader or Writer passed in turns each pair into an unpacking
 * or a packing. The Read calls add what the lists leave out, such as links, status and kind
 * letters. The StoreFacts calls write into a stored record that the caller supplies.
 */
#include "corestore/records/record_codec.h"

#include "corestore/records/links.h"
#include "platform/host.h"
#include "platform/text.h"

namespace korveld {
namespace {

using platform::FieldText;
using platform::SetField;

// Fills the caller's side from the stored side. The overload is chosen by the stored type, so an
// event takes its date and each place part, an ordinance its date and temple.
struct Reader {
    const NameFile& names;

    void Copy(Word number, char (&text)[21]) const { SetField(text, ReadNameText(names, number)); }
    void Copy(const StoredEvent& stored, EventValue& event) const {
        event.date = UnpackDate(stored.date);
        for (size_t i = 0; i < std::size(stored.place); ++i) Copy(stored.place[i], event.place[i]);
    }
    void Copy(const StoredOrdinance& stored, OrdinanceValue& ordinance) const {
        ordinance.date = UnpackOrdDate(stored.date);
        Copy(stored.temple, ordinance.temple);
    }
};

// Mirrors Reader with the same argument order, stored side first, but assigns to the stored side.
// Each text goes through NameTree::Store, and the stored record keeps only the number that comes
// back.
struct Writer {
    NameTree& names;
    bool respell;

    void Copy(Word& number, const char (&text)[21]) const {
        number = names.Store(FieldText(text), respell);
    }
    void Copy(StoredEvent& stored, const EventValue& event) const {
        stored.date = PackDate(event.date);
        for (size_t i = 0; i < std::size(stored.place); ++i) Copy(stored.place[i], event.place[i]);
    }
    void Copy(StoredOrdinance& stored, const OrdinanceValue& ordinance) const {
        stored.date = PackOrdDate(ordinance.date);
        Copy(stored.temple, ordinance.temple);
    }
};

// The copier, a Reader or a Writer, decides which way the fields go.
void CopyName(const auto& copier, auto& stored, auto& record) {
    copier.Copy(stored.surname, record.surname);
    for (size_t i = 0; i < std::size(stored.given); ++i)
        copier.Copy(stored.given[i], record.given[i]);
    copier.Copy(stored.title, record.title);
}

// A field added to both record types must be listed here, or it is neither read nor written.
void CopyIndividual(const auto& copier, auto& stored, auto& record) {
    CopyName(copier, stored.name, record);
    copier.Copy(stored.birth, record.birth);
    copier.Copy(stored.christening, record.christening);
    copier.Copy(stored.death, record.death);
    copier.Copy(stored.burial, record.burial);
    copier.Copy(stored.baptism, record.baptism);
    copier.Copy(stored.endowment, record.endowment);
    copier.Copy(stored.sealingToParents, record.sealingToParents);
}

void CopyMarriage(const auto& copier, auto& stored, auto& record) {
    copier.Copy(stored.marriage, record.marriage);
    copier.Copy(stored.sealing, record.sealing);
}

// A live record must not take on the marks kDeleted or kUnreadable from a caller's status:
// RecordFile::IsLive would take the first for a deleted record, and ReadStatusByte gives the
// second for numbers the file does not hold. Both become NUL.
char StorableStatus(char status) {
    return status == kDeleted || status == kUnreadable ? '\0' : status;
}

void WarnOfBadLinks(const char* label, int32_t number) {
    platform::Warn(
        platform::Format("%s %d\n\nThis record contains invalid pointers.\nRun Check/Repair to "
                         "resolve the problem or restore database files from a clean backup.",
                         label, number),
        "Marrowfen");
}

}  // namespace

IndivRecord ReadIndivRecord(const RecordStore& store, int32_t rin, bool warn) {
    // A copy, so that the link check works on this record and leaves the one in the store alone.
    // The check has to run before the links are taken from the copy below.
    IndivFileRecord stored = store.individuals[rin];
    if (!CheckIndivLinks(stored, store).empty() && warn) WarnOfBadLinks("RIN:", rin);

    IndivRecord record{.rin = rin,
                       .parentsMrin = stored.parents,
                       .notesHead = stored.notes,
                       .marriageCount = -1,
                       .sex = stored.status};
    SetField(record.id, FieldText(stored.id));
    CopyIndividual(Reader{store.names}, stored, record);
    // Reader copies only date and temple into an ordinance, so the kind letters are set here.
    record.baptism.kind = 'B';
    record.endowment.kind = 'E';
    record.sealingToParents.kind = 'P';
    return record;
}

MarrRecord ReadMarrRecord(const RecordStore& store, int32_t mrin, bool warn) {
    MarrFileRecord stored = store.marriages[mrin];
    if (!CheckMarrLinks(stored, store).empty() && warn) WarnOfBadLinks("MRIN:", mrin);

    MarrRecord record{.mrin = mrin,
                      .husband = stored.husband,
                      .wife = stored.wife,
                      .childCount = -1,
                      .divorced = stored.status};
    CopyMarriage(Reader{store.names}, stored, record);
    record.sealing.kind = 'S';
    return record;
}

// Works from a name already at hand, as the index keeps one, so the individual's record is not
// read.
AlphaRecord ReadAlphaRecord(const NameFile& names, int32_t rin, const StoredName& name,
                            int32_t position) {
    AlphaRecord record{.rin = rin, .position = position};
    CopyName(Reader{names}, name, record);
    return record;
}

void StoreFacts(const IndivRecord& record, IndivFileRecord& stored, NameTree& names, bool respell) {
    CopyIndividual(Writer{names, respell}, stored, record);
    stored.status = StorableStatus(record.sex);
    // The copy below writes only as many bytes as the text has, so a shorter new ID would
    // otherwise keep the tail of the old one. An ID that fills the field is stored without a
    // closing NUL.
    std::ranges::fill(stored.id, '\0');
    FieldText(record.id).copy(stored.id, sizeof stored.id);
}

void StoreFacts(const MarrRecord& record, MarrFileRecord& stored, NameTree& names, bool respell) {
    CopyMarriage(Writer{names, respell}, stored, record);
    stored.status = StorableStatus(record.divorced);
}

}  // namespace korveld
