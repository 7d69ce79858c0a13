/*
 * Ties check boxes to bool members through pointers to members, so that one list of pairs serves
 * both to fill a form and to read it back.
 */
#pragma once

#include <QAbstractButton>
#include <initializer_list>
#include <utility>
#include <vector>

namespace marrowfen {

// Check boxes, each with the member that it stands for.
template <typename Options>
class CheckOptions {
public:
    using Binding = std::pair<QAbstractButton*, bool Options::*>;

    CheckOptions() = default;
    CheckOptions(std::initializer_list<Binding> bindings) : bindings_(bindings) {}

    void Show(const Options& options) const {
        for (const auto& [box, member] : bindings_) box->setChecked(options.*member);
    }

    // Members that have no box in the list keep the value they came with.
    void Read(Options& options) const {
        for (const auto& [box, member] : bindings_) options.*member = box->isChecked();
    }

private:
    std::vector<Binding> bindings_;
};

}  // namespace marrowfen
