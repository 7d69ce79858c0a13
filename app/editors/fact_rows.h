// The pairs of fields in which the Individual and Marriage dialogs show an event or an ordinance.
#pragma once

#include "app/model/event.h"

class QWidget;

namespace marrowfen {

class DateEdit;
class PlaceEdit;
class TempleCombo;

struct EventRow {
    void Show(const CEvent& event) const;
    void SaveTo(CEvent& event) const;
    // Fills `field` when it is one of the two, unless the source is empty.
    void Ditto(const QWidget* field, const CEvent& source) const;

    DateEdit* date;
    PlaceEdit* place;
};

struct OrdinanceRow {
    void Show(const COrdinance& ordinance) const;
    void SaveTo(COrdinance& ordinance) const;
    // Fills `field` when it is one of the two, unless the source is empty.
    void Ditto(const QWidget* field, const COrdinance& source) const;

    DateEdit* date;
    TempleCombo* temple;
};

}  // namespace marrowfen
