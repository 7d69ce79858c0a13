#pragma once

#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <utility>

#include "platform/host.h"

class QLabel;

namespace platform {

// Stays up until it is destroyed: Cancel, Escape and the close box only ask the work to stop.
class ProgressDialog : public QDialog {
    Q_OBJECT

public:
    ProgressDialog(const ProgressLayout& layout, QWidget* parent);

    void ShowValues(const std::vector<std::string>& values);
    // Shows itself for a moment, holding nothing up, and then deletes itself.
    void Linger();
    bool TakeCancel() { return std::exchange(cancelPressed_, false); }
    void reject() override { cancelPressed_ = cancellable_; }

private:
    std::vector<QLabel*> values_;
    bool cancellable_;
    bool cancelPressed_ = false;
};

// Shows the dialog only for work that has gone on for a while. No event is handled before that,
// and the dialog is modal, so the user can never start a command in the middle of the work.
class DelayedProgress : public ProgressDisplay {
public:
    explicit DelayedProgress(ProgressLayout layout);
    ~DelayedProgress() override;

    void Refresh(const std::vector<std::string>& values) override;
    bool TakeCancel() override { return dialog_ && dialog_->TakeCancel(); }

private:
    void FillDialog();

    ProgressLayout layout_;
    std::vector<std::string> values_;
    QPointer<QWidget> owner_;
    QDeadlineTimer delay_;
    bool refreshed_ = false;
    std::unique_ptr<ProgressDialog> dialog_;
};

}  // namespace platform
