#pragma once

#include <QWidget>
#include <initializer_list>

#include "reports/job/report_params.h"

namespace marrowfen {

class StartingPerson;
class StartingPersonBox;
class Workspace;

// One page of the Reports dialog. It starts from the saved options, and keeps what the user enters
// to itself until Store().
class ReportPage : public QWidget {
    Q_OBJECT

public:
    // Where Print sends the report.
    enum class Destination { Printer, FileWritten, Cancelled };

    ReportPage(Workspace& workspace, StartingPerson& start)
        : workspace_(workspace), start_(start) {}

    virtual int HelpContext() const = 0;
    // False for a report that only ever goes to a file.
    virtual bool IsPrintable() const { return true; }

    // The page has come to the front.
    virtual void Enter() {}
    // Before the page is left. Tells the user what is wrong.
    virtual bool ReadFields() { return true; }
    // The same before a report starts.
    virtual bool IsReadyToPrint() { return ReadFields(); }
    // These two follow IsReadyToPrint().
    virtual Destination ChooseDestination() { return Destination::Printer; }
    // Copies the page into the options and the parameters.
    virtual ReportKind Store(ReportParams& params) = 0;

signals:
    // HelpContext() or IsPrintable() may have another answer.
    void Changed();

protected:
    static constexpr int kMostGenerations = 199;

    static void SetAllEnabled(std::initializer_list<QWidget*> widgets, bool enabled);

    void ShowStartingPersonIn(StartingPersonBox* box);

    Workspace& workspace_;
    StartingPerson& start_;
};

}  // namespace marrowfen
