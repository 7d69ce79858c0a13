#pragma once

#include <QWidget>
#include <array>

#include "app/merge/merge_fields.h"
#include "app/model/options.h"
#include "res/strings/merge.h"

class QGridLayout;
class QLabel;

namespace marrowfen {

// One side of the Merge dialog: a person's facts, as plain texts or as the texts of check boxes.
class PersonPanel : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Call once, before anything else. The options must outlive the panel.
    void Build(const AppOptions& options, bool withCheckBoxes);
    // Loaded to Level::Full, with the parents; null for nobody.
    void Show(IndividualPtr person);

    // A field that has no check box is never ticked.
    MergeFields Ticks() const;
    void SetTicks(const MergeFields& ticks);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // What a check box takes up before its text.
    int MarkWidth() const;
    int AddRow(const text::PanelRow& row, QWidget* firstCell);
    void AddSingle(const text::PanelRow& row, size_t field);
    void AddPair(const text::PanelRow& row, size_t dateField, const char* secondName);
    QWidget* NewCell(size_t field, const QString& name);
    void Place(QWidget* cell, int row, int column, int columnSpan);
    void ShowTexts();

    const AppOptions* options_ = nullptr;
    bool withCheckBoxes_ = false;
    QGridLayout* grid_ = nullptr;
    std::array<QWidget*, kMergeFieldCount> cells_{};  // Null for the hidden ordinances.
    QLabel* mother_ = nullptr;                        // The parents' cell names the father.
    IndividualPtr person_;
};

}  // namespace marrowfen
