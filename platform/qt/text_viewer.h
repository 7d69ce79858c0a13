#pragma once

#include <QWidget>
#include <memory>
#include <string>

namespace Ui {
class TextViewer;
}

namespace platform {

// A window of its own that shows, copies and prints a report or a listing. Deletes itself on
// closing.
class TextViewer : public QWidget {
    Q_OBJECT

public:
    TextViewer(const std::string& path, const std::string& bytes);
    ~TextViewer() override;

private:
    void Copy();
    void Print();

    std::unique_ptr<Ui::TextViewer> ui_;
};

}  // namespace platform
