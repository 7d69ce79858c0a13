#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>

#include "app/search/find_request.h"

namespace marrowfen {

class Workspace;

// The person with whom a report starts. All pages but the family group's share one.
class StartingPerson : public QObject {
    Q_OBJECT

public:
    // Starts as the current individual, and tells the user when there is none.
    explicit StartingPerson(Workspace& workspace);

    int32_t Rin() const { return rin_; }
    QString Name() const;
    // The marriage to show with the person, or 0. The user may be asked which.
    int32_t ChooseMarriage(QWidget* parent) const;

    void Search(QWidget* parent);

signals:
    void Changed();

private:
    Workspace& workspace_;
    int32_t rin_;
    int32_t mrin_;
};

struct FoundRecord {
    int32_t number;
    bool isMarriage;
};

// Runs Find, and reloads the pedigree if records were edited or deleted in its browse list.
std::optional<FoundRecord> FindRecord(Workspace& workspace, const FindRequest& request,
                                      QWidget* parent);

// Empty when there is no such individual.
QString DisplayNameOf(const Workspace& workspace, int32_t rin);

// `preferred`, if it is one of the person's marriages. Otherwise the only one, or the one that the
// user picks among several, or the first. 0 for someone unmarried.
int32_t ChooseMarriageOf(Workspace& workspace, int32_t rin, int32_t preferred, QWidget* parent);

}  // namespace marrowfen
