#pragma once

#include <QFrame>

namespace marrowfen {

// A list of one line: a name and, at its right, a date.
class PersonLine : public QFrame {
    Q_OBJECT

public:
    explicit PersonLine(QWidget* parent = nullptr);

    const QString& Name() const { return name_; }
    const QString& Date() const { return date_; }
    void SetTexts(const QString& name, const QString& date = {});
    // It stays selected while a button has the focus, to show whom the button will act on.
    void SetSelected(bool selected);

    QSize sizeHint() const override;

signals:
    void DoubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString name_;
    QString date_;
    bool selected_ = false;
};

}  // namespace marrowfen
