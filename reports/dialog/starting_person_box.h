#pragma once

#include <QGroupBox>
#include <memory>

namespace Ui {
class ReportStartingPerson;
}

namespace marrowfen {

// The starting person's name beside a Search button.
class StartingPersonBox : public QGroupBox {
    Q_OBJECT

public:
    explicit StartingPersonBox(QWidget* parent = nullptr);
    ~StartingPersonBox() override;

    void SetName(const QString& name);

signals:
    void SearchRequested();

private:
    std::unique_ptr<Ui::ReportStartingPerson> ui_;
};

}  // namespace marrowfen
