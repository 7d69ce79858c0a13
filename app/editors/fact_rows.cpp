/*
 * Moves an event or an ordinance between a record and its pair of fields, and copies single fields
 * from another record.
 */
#include "app/editors/fact_rows.h"

#include "app/editors/checked_edits.h"
#include "app/editors/temple_combo.h"

namespace marrowfen {

void EventRow::Show(const CEvent& event) const {
    date->Show(event.date);
    place->Show(event.place);
}

void EventRow::SaveTo(CEvent& event) const {
    // Date() is the value last shown or checked, so a newly typed date is not saved until Check()
    // has passed.
    event.date = date->Date();
    event.place = place->Parts();
}

void EventRow::Ditto(const QWidget* field, const CEvent& source) const {
    if (source.IsEmpty()) return;
    // A field of another row matches neither pointer, so a caller may offer the same field to each
    // row in turn.
    if (field == date) date->Show(source.date);
    if (field == place) place->Show(source.place);
}

void OrdinanceRow::Show(const COrdinance& ordinance) const {
    date->Show(ordinance.date);
    temple->Show(ordinance.temple);
}

void OrdinanceRow::SaveTo(COrdinance& ordinance) const {
    ordinance.date = date->Date();
    ordinance.temple = temple->Code();
}

void OrdinanceRow::Ditto(const QWidget* field, const COrdinance& source) const {
    if (source.IsEmpty()) return;
    if (field == date) date->Show(source.date);
    if (field == temple) temple->Show(source.temple);
}

}  // namespace marrowfen
