#pragma once

#include <QDialog>
#include <memory>
#include <vector>

namespace Ui {
class HelpWindow;
}

namespace platform {

struct HelpTopic;

// The list of topics with its search field, beside the topic being read. Deletes itself on closing.
class HelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* owner);
    ~HelpWindow() override;

    void ShowContext(int context);
    void StartSearch();

private:
    void ListTopics(const QString& query);
    void FollowLink(const QUrl& link);
    void Visit(const HelpTopic* topic);
    void GoBack();
    void ShowCurrentTopic();

    std::unique_ptr<Ui::HelpWindow> ui_;
    std::vector<const HelpTopic*> listed_;
    std::vector<const HelpTopic*> history_;  // Ends with the topic on show.
};

}  // namespace platform
