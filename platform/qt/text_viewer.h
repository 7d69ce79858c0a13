#pragma once

#include <QWidget>
#include <memory>
#include <string>

namespace Ui {
class TextViewer;
}

namespace platform {

// A window of its own that shows, copies and prints a report or a listing, whatever its size.
// Deletes itself on closing.
class TextViewer : public QWidget {
    Q_OBJECT

public:
    explicit TextViewer(const std::string& path);
    ~TextViewer() override;

    // False when the file could not be read; the reason is in LastError().
    bool IsOpen() const { return open_; }

private:
    void Copy();
    void AskWhatToFind();
    void FindAgain();
    void Print();

    std::unique_ptr<Ui::TextViewer> ui_;
    bool open_ = false;
    QString sought_;
};

}  // namespace platform
