#pragma once

#include <QDialog>
#include <QTimer>
#include <memory>
#include <vector>

#include "platform/host.h"
#include "platform/volume.h"

namespace Ui {
class DiskPrompt;
}

namespace platform {

// Asks for the next disk of a set, and where it is. A removable volume that appears while the
// question is up is offered first, and chosen unless the user has typed a folder.
class DiskPrompt : public QDialog {
    Q_OBJECT

public:
    DiskPrompt(QWidget* parent, const DiskRequest& request);
    ~DiskPrompt() override;

    std::string Folder() const;

private:
    void Offer();
    void Browse();

    std::unique_ptr<Ui::DiskPrompt> ui_;
    std::string lastFolder_;
    std::vector<Volume> known_;
    std::vector<std::string> offered_;
    QTimer watch_;
};

}  // namespace platform
