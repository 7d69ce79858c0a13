#pragma once

#include <QLocalServer>

#include "platform/file.h"

namespace platform {

// Lets one program run for each user and settings directory. The lock and the socket are the
// user's alone, so that no other account can keep the program from starting or hear its calls.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Outcome {
        First,       // This program runs.
        Told,        // Another one runs, and has been told of this start.
        Unanswered,  // Another one holds the lock, but could not be reached.
    };

    Outcome Claim();

signals:
    void StartedAgain();

private:
    File lock_;
    QLocalServer server_;
};

}  // namespace platform
