// Events and temple ordinances. All their texts are stored text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/model/date.h"
#include "app/model/text_fit.h"

namespace marrowfen {

// From the smallest place to the largest. Any part may be empty.
using PlaceParts = std::array<std::string, 4>;

struct CEvent {
    CEvent() = default;
    explicit CEvent(const EventValue& value);

    void SaveTo(EventValue& value) const;
    bool IsPlaceEmpty() const;
    bool IsEmpty() const { return !HasDate(date) && IsPlaceEmpty(); }

    DateValue date = kNoDate;
    PlaceParts place;
};

enum class Ordinance : char {
    Baptism = 'B',
    Endowment = 'E',
    SealingToParents = 'P',
    SealingToSpouse = 'S'
};

enum OrdinanceState { ORDSTATE_OPEN, ORDSTATE_NOTREQUIRED, ORDSTATE_DONE };

struct COrdinance {
    explicit COrdinance(Ordinance which) : kind(which) {}
    // Puts the temple code into capitals.
    COrdinance(const OrdinanceValue& value, Ordinance which);

    void SaveTo(OrdinanceValue& value) const;
    bool IsEmpty() const { return !HasDate(date) && temple.empty(); }
    OrdinanceState GetState() const;

    DateValue date = kNoDate;
    std::string temple;
    Ordinance kind;
};

// By the value's own letter.
OrdinanceState GetOrdinanceState(const OrdinanceValue& ordinance);

// Records with no dates. A zeroed record is not that: its dates are all qualified "before".
IndivRecord EmptyIndivRecord();
MarrRecord EmptyMarrRecord();

inline std::string GetEventDateText(const CEvent& event) {
    return FormatDate(event.date);
}

inline std::string GetOrdinanceDateText(const COrdinance& ordinance) {
    return FormatDate(ordinance.date);
}

// The place alone, in at most 81 characters. The last part stays whole for as long as it can; the
// others shrink to their initials, their first letter, or nothing: "KCH, , Ohio".
std::string FitDatePlace(const CEvent& event, const TextFit& fit = {},
                         std::string_view separator = ", ");

// "12 Mar 1850 - Dover, Kent -- 17", with the place fitted into what the rest leaves. A number of
// 0 is left out.
std::string FormatDatePlace(const CEvent& event, const TextFit& fit = {}, int32_t number = 0);

}  // namespace marrowfen
