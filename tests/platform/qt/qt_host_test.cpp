/*
 * Drives the Qt host's message boxes, progress dialogs, text viewer, disk prompt and
 * single-instance check through real widgets. The fixture shows a main window before each test
 * body. A call that opens a modal dialog does not return until the dialog closes, so such calls
 * run inside Drive(), whose visitor acts on the dialog while its event loop runs. Calls between
 * two instances need two threads: FirstInstance keeps one SingleInstance on a thread with an event
 * loop, while the test claims from its own thread.
 */
#include "platform/qt/qt_host.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <functional>
#include <future>
#include <optional>

#include <sys/stat.h>

#include "platform/private_files.h"
#include "platform/progress.h"
#include "platform/qt/disk_prompt.h"
#include "platform/qt/progress_dialog.h"
#include "platform/qt/single_instance.h"
#include "platform/qt/text_viewer.h"
#include "tests/qt_support/drive.h"
#include "tests/support/database_test.h"
#include "tests/support/other_account.h"

namespace platform {
namespace {

using namespace test;

class QtHostTest : public MachineTest {
protected:
    QtHostTest() {
        window.setGeometry(40, 400, 700, 300);
        Show(window);
    }

    QMainWindow window;
    // Declared after the window, so it is destroyed while the window still exists.
    QtHost realHost;
};

TEST_F(QtHostTest, KeysGiveTheAnswersOfAMessageBox) {
    // Return takes the default button, which defaultsToNo moves to No where there is one, else to
    // Cancel; a lone Ok stays the default. Esc takes Cancel, else No, else Ok.
    const struct {
        Buttons buttons;
        bool defaultsToNo;
        const char* key;
        Answer answer;
    } cases[] = {
        {Buttons::Ok, true, "Return", Answer::Ok},
        {Buttons::Ok, false, "Esc", Answer::Ok},
        {Buttons::OkCancel, false, "Return", Answer::Ok},
        {Buttons::OkCancel, true, "Return", Answer::Cancel},
        {Buttons::YesNo, false, "Return", Answer::Yes},
        {Buttons::YesNo, true, "Return", Answer::No},
        {Buttons::YesNo, false, "Esc", Answer::No},
        {Buttons::YesNoCancel, true, "Return", Answer::No},
        {Buttons::YesNoCancel, false, "Esc", Answer::Cancel},
    };
    for (const auto& c : cases) {
        const Message message{"<b>Ann</b>", "", Icon::Question, c.buttons, c.defaultsToNo};
        Drive([&] { EXPECT_EQ(CurrentHost().Show(message), c.answer) << &c - cases; },
              [&](QMessageBox& box) {
                  // With automatic detection Qt would take the tags for rich text and show a bold
                  // Ann.
                  EXPECT_EQ(box.textFormat(), Qt::PlainText);
                  Press(c.key);
              });
    }
}

// A window manager cuts a caption that the title bar has no room for, and a box that can be
// resized gets a frame to drag and a maximize button.
TEST_F(QtHostTest, AMessageBoxIsFixedAndWideEnoughForItsCaption) {
    const Message message{"Ok?", "Insert disk with file: GEDCOM Import", Icon::Warning};
    Drive([&] { CurrentHost().Show(message); },
          [](QMessageBox& box) {
              QFont bold = box.font();
              bold.setBold(true);
              const QFontMetrics caption(bold);
              // With a bold line height of 15 pixels, the box must be at least 90 pixels wider
              // than its caption.
              const int titleBarButtons = 6 * caption.height();
              EXPECT_GE(box.width(),
                        caption.horizontalAdvance(box.windowTitle()) + titleBarButtons);
              EXPECT_EQ(box.minimumSize(), box.maximumSize());
              Press("Return");
          });
}

TEST_F(QtHostTest, WorkThatNeverReportsShowsNoProgressDialog) {
    const auto display = realHost.OpenProgress({.labels = {"Records:"}});
    // This sleep runs no event loop, so half a second passes without a timer being handled on this
    // thread.
    QThread::msleep(500);
    display->Refresh({"7"});
    EXPECT_FALSE(window.findChild<ProgressDialog*>());
}

TEST_F(QtHostTest, ALingeringProgressDialogHoldsNothingUp) {
    // The temporary ends with this statement, so the work is already over when Settle() runs; only
    // lingers keeps the dialog up.
    Progress({.labels = {"Records:"}, .lingers = true}).SetCount(0, 7);
    Settle();
    const auto* dialog = window.findChild<ProgressDialog*>();
    ASSERT_TRUE(dialog && dialog->isVisible());
    EXPECT_FALSE(QApplication::activeModalWidget());
}

TEST_F(QtHostTest, LongWorkBlocksTheWindowAndCanBeAskedToStop) {
    // The loop below ends only when the dialog appears, since the delay before it is not fixed
    // here.
    Progress progress({.labels = {"Records:"}, .cancellable = true});
    while (!window.findChild<ProgressDialog*>()) progress.SetCount(0, 7);
    auto* dialog = window.findChild<ProgressDialog*>();
    EXPECT_EQ(QApplication::activeModalWidget(), dialog);
    EXPECT_FALSE(progress.CancelPressed());

    Press("Esc");
    // Asking uses up the key press: the first call reports it, the second finds nothing new. The
    // dialog itself stays until the work ends.
    EXPECT_TRUE(progress.CancelPressed());
    EXPECT_FALSE(progress.CancelPressed());
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(QtHostTest, TheViewerShowsStoredTextAndPathsAndOutlivesTheFile) {
    // The first line is UTF-8, the second is not and must be read as stored text. The last e is
    // written \x65 because a plain e would be taken as a third digit of \xE9.
    WriteFile(PathOf("list.lst"), "File: /home/Łucja\r\nRen\xE9\x65\r\n");
    CurrentHost().ShowTextFile(PathOf("list.lst"));
    RemoveFile(PathOf("list.lst"));
    window.activateWindow();  // As a dialog does when it closes.
    Settle();

    // The pointer turns null when the viewer is deleted, which is how the check after Alt+L sees
    // that closing also destroys it.
    const QPointer viewer = qobject_cast<TextViewer*>(QApplication::activeWindow());
    ASSERT_TRUE(viewer);
    EXPECT_TRUE(viewer->geometry().contains(window.geometry().center()));
    Press("Alt+C");
    EXPECT_EQ(QApplication::clipboard()->text(), "File: /home/Łucja\nRenée\n");
    Press("Alt+L");
    EXPECT_FALSE(viewer);

    // The file is gone by now, so the same call must end in a message that names it.
    Drive([&] { CurrentHost().ShowTextFile(PathOf("list.lst")); },
          [](QMessageBox& box) {
              EXPECT_THAT(box.text().toStdString(), testing::HasSubstr("list.lst"));
              Press("Return");
          });
}

// A first program, with an event loop of its own to answer a second one from.
class FirstInstance {
public:
    // The context must move to the started thread before the first Run(): a blocking call to an
    // object of the calling thread would deadlock. The instance is created inside Run() so that it
    // belongs to the thread whose loop answers for it.
    FirstInstance() {
        thread_.start();
        context_.moveToThread(&thread_);
        Run([this] {
            instance_.emplace();
            QObject::connect(&*instance_, &SingleInstance::StartedAgain, [this] { ++starts_; });
            outcome_ = instance_->Claim();
        });
    }
    // The instance is destroyed on its own thread while the loop still runs; after quit() nothing
    // would take the call and Run() would block for good. The thread must have finished before its
    // QThread is destroyed.
    ~FirstInstance() {
        Run([this] { instance_.reset(); });
        thread_.quit();
        thread_.wait();
    }
    // Needs no lock: the constructor's Run() returns only after the value is written, and nothing
    // changes it later.
    SingleInstance::Outcome Outcome() const { return outcome_; }
    // Once every call that reached the program has been taken.
    int Starts() {
        int starts = 0;
        Run([&] { starts = starts_; });
        return starts;
    }
    // The program hangs until the returned promise is kept.
    std::promise<void> Hang() {
        // The call is queued, as the context lives on another thread, so Hang() returns at once.
        // The future is shared because the functor must be copyable. A promise destroyed unkept
        // also ends the wait, so a test that leaves early does not block in the destructor.
        std::promise<void> release;
        QMetaObject::invokeMethod(&context_,
                                  [hung = release.get_future().share()] { hung.wait(); });
        return release;
    }

private:
    // Returns when the work is done, so the work may refer to the caller's locals. Calling it from
    // thread_ itself would deadlock.
    void Run(const std::function<void()>& work) {
        QMetaObject::invokeMethod(&context_, work, Qt::BlockingQueuedConnection);
    }

    QThread thread_;
    QObject context_;
    std::optional<SingleInstance> instance_;
    // Starts as a failure, so that a claim that was never made cannot pass for First.
    SingleInstance::Outcome outcome_ = SingleInstance::Outcome::Unanswered;
    int starts_ = 0;
};

TEST_F(QtHostTest, ASecondInstanceOnlyTellsTheFirst) {
    {
        FirstInstance first;
        ASSERT_EQ(first.Outcome(), SingleInstance::Outcome::First);
        EXPECT_EQ(SingleInstance().Claim(), SingleInstance::Outcome::Told);
        EXPECT_EQ(SingleInstance().Claim(), SingleInstance::Outcome::Told);
        EXPECT_EQ(first.Starts(), 2);
    }
    // Once the first instance is destroyed, nothing it leaves behind may stop the next one.
    EXPECT_EQ(SingleInstance().Claim(), SingleInstance::Outcome::First);
}

TEST_F(QtHostTest, TheDiskPromptOffersADiskThatHasJustComeFirst) {
    const std::string one = MakeDirectory("media/ONE");
    machine.Mount(one, 1000, true);
    const std::string sets = MakeDirectory("media/ONE/sets");
    const auto ask = [&sets] {
        return AskForDisk("Insert disk #2 and click OK to continue", "Restore", Icon::Information,
                          sets);
    };
    std::optional<std::string> folder;
    Drive([&] { folder = ask(); },
          [&](DiskPrompt& prompt) {
              auto* combo = prompt.findChild<QComboBox*>("folderCombo");
              EXPECT_EQ(combo->currentText().toStdString(), sets);
              machine.Unmount(one);
              machine.Mount(MakeDirectory("media/TWO"), 1000, true);
              MakeDirectory("media/TWO/sets");
              // A wait of 800 ms spans at least one look, as they come 500 ms apart.
              QTest::qWait(800);  // The prompt looks at the volumes twice a second.
              // The suggested media/ONE/sets is followed to the folder of the same name on the new
              // volume.
              EXPECT_EQ(combo->currentText().toStdString(), PathOf("media/TWO/sets"));
              EXPECT_EQ(combo->count(), 2);
              Press("Return");
          });
    EXPECT_EQ(folder, PathOf("media/TWO/sets"));

    // A folder that the user typed stays, and Cancel gives none.
    Drive([&] { folder = ask(); },
          [&](DiskPrompt&) {
              // Selecting the whole field first makes the typed path replace the suggestion
              // instead of adding to it.
              Press("Alt+F");
              Press("Ctrl+A");
              Type(QString::fromStdString(PathOf("media/typed")));
              machine.Mount(MakeDirectory("media/THREE"), 1000, true);
              QTest::qWait(800);
              Press("Return");
          });
    EXPECT_EQ(folder, PathOf("media/typed"));
    // The variable still holds the typed folder, so an empty result can only come from this call.
    Drive([&] { folder = ask(); }, Cancel);
    EXPECT_EQ(folder, std::nullopt);
}

mode_t PermissionsOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    // Drops the file type and the special bits: a socket's 0140755 becomes 0755. If stat() fails,
    // the zeroed status gives 0 along with the reported failure.
    return status.st_mode & ACCESSPERMS;
}

// The socket of a first instance, in the folder where a second one finds it.
std::vector<std::string> SocketsIn(const std::string& directory) {
    std::vector<std::string> sockets;
    for (const DirectoryEntry& entry : ListDirectory(directory)) {
        struct stat status {};
        const std::string path = JoinPath(directory, entry.name);
        // With lstat() a symbolic link to a socket does not count, and an entry that cannot be
        // examined is passed over.
        if (::lstat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode))
            sockets.push_back(path);
    }
    return sockets;
}

TEST_F(QtHostTest, TheInstanceLockAndSocketAreTheUsersAlone) {
    const std::string settings = SettingsDirectory();
    const std::string own = PathOf("run");
    ASSERT_TRUE(MakePrivateDirectory(own));
    const std::string shared = MakeDirectory("shared");
    ::chmod(shared.c_str(), 0777);
    const std::string others = MakeDirectory("others");
    ::chmod(others.c_str(), 0700);
    machine.GiveTo(4242, others);
    // Where a second start finds the first: the session's folder only when it is the user's.
    const std::pair<const char*, std::string> cases[] = {{nullptr, settings},
                                                         {own.c_str(), own},
                                                         {shared.c_str(), settings},
                                                         {others.c_str(), settings}};
    // The value is copied because a later setenv() may invalidate the pointer that getenv()
    // returned.
    const char* session = std::getenv("XDG_RUNTIME_DIR");
    const std::optional<std::string> saved =
        session ? std::optional<std::string>(session) : std::nullopt;
    // Only the private folder of the user's own is taken. An unset variable, a folder open to all
    // and one given to account 4242 each fall back to the settings folder. Every round destroys
    // its instance, so the next can be First again.
    for (const auto& [runtime, expected] : cases) {
        if (runtime) {
            ::setenv("XDG_RUNTIME_DIR", runtime, 1);
        } else {
            ::unsetenv("XDG_RUNTIME_DIR");
        }
        const FirstInstance first;
        ASSERT_EQ(first.Outcome(), SingleInstance::Outcome::First);
        EXPECT_EQ(PermissionsOf(settings), 0700u);
        EXPECT_EQ(PermissionsOf(JoinPath(settings, "instance.lock")), 0600u);
        const std::vector<std::string> sockets = SocketsIn(expected);
        ASSERT_EQ(sockets.size(), 1u) << expected;
        // Only the bits of group and others matter: 0700 & 077 is 0 and passes, 0755 & 077 is 055
        // and fails.
        EXPECT_EQ(PermissionsOf(sockets[0]) & 077, 0u);
        EXPECT_EQ(SingleInstance().Claim(), SingleInstance::Outcome::Told) << expected;
    }
    if (saved) {
        ::setenv("XDG_RUNTIME_DIR", saved->c_str(), 1);
    } else {
        ::unsetenv("XDG_RUNTIME_DIR");
    }

    // A settings folder that an earlier release made open to all keeps its mode, but not its lock.
    const std::string lock = JoinPath(settings, "instance.lock");
    // The probe is the control. Each folder on the way is opened up too, so if another account can
    // open the probe but not the lock, the lock's own mode is what stops it.
    const std::string probe = JoinPath(settings, "probe");
    WriteFile(probe, "");
    for (const std::string& path : {scratch.Path(), PathOf("config"), settings, probe, lock}) {
        ::chmod(path.c_str(), 0755);
    }
    ASSERT_EQ(SingleInstance().Claim(), SingleInstance::Outcome::First);
    EXPECT_EQ(PermissionsOf(settings), 0755u);
    EXPECT_EQ(PermissionsOf(lock), 0600u);
    // The skip leaves the test here, but the checks of the modes above have already counted.
    if (!test::OtherAccount::IsAvailable()) {
        GTEST_SKIP() << "Whether another account can open the lock is tried only by the "
                        "superuser, who alone can act as one.";
    }
    EXPECT_TRUE(test::OtherAccount::CanOpen(probe));
    EXPECT_FALSE(test::OtherAccount::CanOpen(lock));
}

TEST_F(QtHostTest, AFirstInstanceThatCannotBeReachedIsReported) {
    ASSERT_TRUE(MakePrivateDirectory(SettingsDirectory()));
    // The lock is taken, yet no instance listens behind it, so Claim() can neither become the
    // first nor get an answer.
    File held = OpenLockFile(JoinPath(SettingsDirectory(), "instance.lock"));
    ASSERT_TRUE(held.Lock());
    EXPECT_EQ(SingleInstance().Claim(), SingleInstance::Outcome::Unanswered);
}

TEST_F(QtHostTest, AFirstInstanceThatHangsIsReported) {
    FirstInstance first;
    ASSERT_EQ(first.Outcome(), SingleInstance::Outcome::First);
    std::promise<void> release = first.Hang();
    // The system takes the call all the same; only an answer tells that it was heard.
    EXPECT_EQ(SingleInstance().Claim(), SingleInstance::Outcome::Unanswered);
    // Keeping the promise lets the thread return to its event loop, and the next call is answered.
    release.set_value();
    EXPECT_EQ(SingleInstance().Claim(), SingleInstance::Outcome::Told);
}

TEST_F(QtHostTest, AnotherAccountsLockKeepsNobodyFromStarting) {
    const std::string path = JoinPath(SettingsDirectory(), "instance.lock");
    ASSERT_TRUE(MakeDirectories(SettingsDirectory()));
    ::chmod(SettingsDirectory().c_str(), 0777);
    // The mode is set after creation because the umask may narrow the one a file is created with.
    // The descriptor stays usable when the file changes hands, so the lock can be taken through it
    // afterwards.
    File planted = File::Open(path, File::Mode::Create);
    ::fchmod(planted.Descriptor(), 0666);
    if (test::OtherAccount::IsAvailable()) {
        test::OtherAccount::Own(path);
    } else {
        machine.GiveTo(4242, path);
    }
    ASSERT_TRUE(planted.Lock());
    // The lock is held, but by a file of another account, so it does not count as a running
    // instance.
    EXPECT_EQ(SingleInstance().Claim(), SingleInstance::Outcome::First);
}

}  // namespace
}  // namespace platform
