#pragma once

#include <QDialog>
#include <memory>

#include "platform/paged_document.h"
#include "platform/qt/print/paper.h"

namespace Ui {
class PrintPreview;
}

namespace platform {

// Shows a document that has been laid out for the paper.
class PreviewWindow : public QDialog {
    Q_OBJECT

public:
    PreviewWindow(PagedDocument& document, const Paper& paper, int pageCount, QWidget* parent);
    ~PreviewWindow() override;

    bool ShowsTwoPages() const;
    void SetTwoPages(bool twoPages);

signals:
    void PrintRequested();

private:
    void ConnectControls();
    void UpdateControls();

    std::unique_ptr<Ui::PrintPreview> ui_;
};

}  // namespace platform
