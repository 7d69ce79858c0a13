#pragma once

#include <QLocalServer>

#include "platform/file.h"

namespace platform {

// Lets one program run for each user and settings directory.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // False when another one runs, which has then been told of this start.
    bool Claim();

signals:
    void StartedAgain();

private:
    File lock_;
    QLocalServer server_;
};

}  // namespace platform
