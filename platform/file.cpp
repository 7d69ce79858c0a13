/*
 * Reads, writes, renames and removes files, and builds new ones as drafts that take their final
 * name only once complete. A failure comes back as a false or empty result, with its cause in
 * lastError, which the next failure overwrites. Refuse adds a reason and a message for the user,
 * which a HeldRefusal can put off. A current simulation can forbid an operation through Permitted
 * and hears of changes through Tell. FileWriter gathers bytes in a buffer and flushes them to its
 * draft; Finish puts the draft in place, and Abandon deletes it.
 */
#include "platform/file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/host.h"
#include "platform/path.h"
#include "platform/private_files.h"
#include "platform/protection.h"
#include "platform/simulation.h"
#include "platform/text.h"

namespace platform {
namespace {

using Operation = Simulation::Operation;

constexpr size_t kWriterBufferSize = 64 * 1024;

int lastError = 0;
std::string refusal;            // Why, when lastError is kRefused.
HeldRefusal* holder = nullptr;  // The innermost.

void RefuseLink(const std::string& path) {
    Refuse(Format("The file\n%s\nis a symbolic link. Marrowfen writes through no link, so that a "
                  "folder from elsewhere cannot make it change other files: put the file itself "
                  "in its place.",
                  path.c_str()),
           "It is a symbolic link");
}

void RefuseProtected(const std::string& path, const std::string& role) {
    Refuse(Format("The file\n%s\nis %s, and no output may take its place. Choose another name.",
                  path.c_str(), role.c_str()),
           "It is " + role);
}

// Callers rule out regular files first, since whatever matches no test here is called a device.
const char* KindOf(mode_t type) {
    return S_ISDIR(type)    ? "a folder"
           : S_ISFIFO(type) ? "a named pipe"
           : S_ISSOCK(type) ? "a socket"
           : S_ISLNK(type)  ? "a symbolic link"
                            : "a device";
}

// What has the name of a file that is to be made, when it is neither a file nor a link.
void RefuseOccupied(const std::string& path, mode_t type) {
    const char* kind = KindOf(type);
    Refuse(Format("The file\n%s\nis %s, not a file. Marrowfen keeps a file of its own under "
                  "that name: move it out of the folder, and try again.",
                  path.c_str(), kind),
           std::string("It is ") + kind);
}

// Looks at the name itself, so a symbolic link gives nothing, just as a missing file does.
std::optional<mode_t> PermissionsOf(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return status.st_mode & ACCESSPERMS;
}

// Call it directly on the result of a system call, before anything else can change errno.
bool Succeeded(int result) {
    return result == 0 || Fail(errno);
}

// Without a simulation everything is permitted. An error that the simulation returns is recorded
// as if the system had reported it.
bool Permitted(Operation operation, const std::string& path) {
    Simulation* simulation = CurrentSimulation();
    const int error = simulation ? simulation->Intercept(operation, path) : 0;
    return error == 0 || Fail(error);
}

// Callers tell of a change only after it has been made, so the simulation never hears of one that
// failed.
void Tell(const Simulation::Change& change) {
    if (Simulation* simulation = CurrentSimulation()) simulation->Made(change);
}

// Create empties a file that exists, Private opens it with its contents, and Fresh fails on it.
// ReadWrite makes no file.
int FlagsOf(File::Mode mode) {
    if (mode == File::Mode::Read) return O_RDONLY;
    if (mode == File::Mode::ReadHere) return O_RDONLY | O_NOFOLLOW;
    if (mode == File::Mode::Private) return O_RDWR | O_CREAT | O_NOFOLLOW;
    if (mode == File::Mode::Fresh) return O_RDWR | O_CREAT | O_EXCL;
    return mode == File::Mode::ReadWrite ? O_RDWR : O_RDWR | O_CREAT | O_TRUNC;
}

}  // namespace

// Returns false so that a failing function can record its error and end in one expression.
bool Fail(int error) {
    lastError = error;
    return false;
}

// Holders form a stack through outer_, so they must end in the reverse order of their making, as
// locals do.
HeldRefusal::HeldRefusal() : outer_(std::exchange(holder, this)) {}

HeldRefusal::~HeldRefusal() {
    // The outer holder is back in charge before the warning is shown.
    holder = outer_;
    if (!text_.empty()) Warn(text_);
}

bool Refuse(const std::string& text, std::string reason) {
    // A holder keeps only its first refusal. A second one under the same holder is shown at once,
    // but its reason still replaces the first in LastErrorText.
    if (holder && !holder->held_) {
        holder->text_ = text;
        holder->held_ = true;
    } else {
        Warn(text);
    }
    refusal = std::move(reason);
    return Fail(kRefused);
}

int LastError() {
    return lastError;
}

std::string LastErrorText() {
    return lastError == kRefused ? refusal : std::generic_category().message(lastError);
}

File File::Open(const std::string& path, Mode mode) {
    const bool creates = mode == Mode::Create || mode == Mode::Fresh;
    if (!Permitted(creates ? Operation::Create : Operation::Open, path)) return {};
    // Only plain reading may follow a link in the last part of the path. Fresh needs no such flag
    // to be strict, as O_EXCL already fails on a link, but with EEXIST instead of ELOOP; both
    // errors are therefore looked into below.
    const int noLink = mode == Mode::Read ? 0 : O_NOFOLLOW;
    // Without O_NONBLOCK, opening a named pipe would wait for ever.
    const bool forUser = mode == Mode::Private || mode == Mode::Fresh;
    // These count only when the file is made: readable and writable by the user alone, or by
    // everybody as far as the umask allows.
    const mode_t permissions = forUser ? S_IRUSR | S_IWUSR : 0666;
    File file(::open(path.c_str(), FlagsOf(mode) | noLink | O_CLOEXEC | O_NONBLOCK, permissions),
              path);
    // A reader that follows no link tells the user nothing of one: the caller knows what it means.
    if (!file.IsOpen() && mode != Mode::ReadHere && (errno == ELOOP || errno == EEXIST)) {
        const int error = errno;
        struct stat occupant {};
        const bool occupied = ::lstat(path.c_str(), &occupant) == 0;
        if (occupied && S_ISLNK(occupant.st_mode)) {
            RefuseLink(path);
            return {};
        }
        if (occupied && error == EEXIST && !S_ISREG(occupant.st_mode)) {
            RefuseOccupied(path, occupant.st_mode);
            return {};
        }
        // The lstat above may have changed errno, and the check below is to record why the open
        // failed. A regular file in the way of Fresh gets here and is reported as EEXIST.
        errno = error;
    }
    struct stat status {};
    // For a file that did not open, the -1 makes Succeeded record the errno that is still set from
    // opening it.
    if (!Succeeded(file.IsOpen() ? ::fstat(file.descriptor_, &status) : -1)) return {};
    if (S_ISREG(status.st_mode)) {
        if (creates)
            Tell({.operation = Operation::Create, .descriptor = file.descriptor_, .path = path});
        return file;
    }
    // A folder can be opened for reading, and so can a pipe or a device, so success of the open
    // alone does not prove that this is a file.
    Fail(S_ISDIR(status.st_mode) ? EISDIR : EACCES);
    return {};
}

File File::OpenDirectory(const std::string& path) {
    File directory(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), path);
    if (!directory.IsOpen()) Fail(errno);
    return directory;
}

// The new descriptor is closed on its own and leaves the caller's open. It has no path, so a
// simulation sees an empty one for its reads.
File File::Duplicate(int descriptor) {
    File file(::fcntl(descriptor, F_DUPFD_CLOEXEC, 0), {});
    if (!file.IsOpen()) Fail(errno);
    return file;
}

File::File(int descriptor, std::string path) : descriptor_(descriptor), path_(std::move(path)) {}

// The source is left with -1, so that just one of the two closes the descriptor.
File::File(File&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), path_(std::move(other.path_)) {}

File& File::operator=(File&& other) noexcept {
    if (this == &other) return *this;
    Close();
    descriptor_ = std::exchange(other.descriptor_, -1);
    path_ = std::move(other.path_);
    return *this;
}

File::~File() {
    Close();
}

std::optional<uint64_t> File::Size() const {
    struct stat status {};
    if (!Succeeded(::fstat(descriptor_, &status))) return std::nullopt;
    return status.st_size;
}

std::optional<uint64_t> File::LinkCount() const {
    struct stat status {};
    if (!Succeeded(::fstat(descriptor_, &status))) return std::nullopt;
    return status.st_nlink;
}

bool File::HasItsNameAlone() const {
    const std::optional<uint64_t> links = LinkCount();
    if (!links) return false;
    // A count of 0 is that of an open file whose name has been removed.
    if (*links <= 1) return true;
    return Refuse(
        Format("The file\n%s\nhas another name as well, in this folder or elsewhere, as the "
               "files of a copy made with links have. Marrowfen writes no file that has "
               "another name, so that a change here cannot change the other: put a copy "
               "of the file, of its own, in its place.",
               path_.c_str()),
        "It has another name as well");
}

// Reads on until the buffer is full or the file ends, so a short count means the end: 10 bytes
// asked for at offset 96 of a 100-byte file give 4. An error gives nothing, even after some bytes
// have arrived.
std::optional<size_t> File::ReadAt(uint64_t offset, void* buffer, size_t size) const {
    if (!Permitted(Operation::Read, path_)) return std::nullopt;
    size_t done = 0;
    while (done < size) {
        const ssize_t count = ::pread(descriptor_, static_cast<char*>(buffer) + done, size - done,
                                      static_cast<off_t>(offset + done));
        if (count == 0) break;
        if (count > 0) {
            done += count;
        } else if (errno != EINTR) {
            Fail(errno);
            return std::nullopt;
        }
    }
    return done;
}

std::optional<std::string> File::ReadAll() const {
    return ReadStart(UINT64_MAX);
}

std::optional<std::string> File::ReadStart(uint64_t most) const {
    const std::optional<uint64_t> size = Size();
    if (!size) return std::nullopt;
    std::string bytes(std::min(*size, most), '\0');
    const std::optional<size_t> count = ReadAt(0, bytes.data(), bytes.size());
    if (!count) return std::nullopt;
    // The file may have shrunk since its size was taken; the zeros that were not overwritten are
    // cut off.
    bytes.resize(*count);
    return bytes;
}

// Writing no bytes succeeds without touching the file, because 0 equals the size asked for.
bool File::WriteAt(uint64_t offset, std::string_view bytes) {
    return WriteSomeAt(offset, bytes) == bytes.size();
}

size_t File::WriteSomeAt(uint64_t offset, std::string_view bytes) {
    if (bytes.empty() || !Permitted(Operation::Write, path_)) return 0;
    Simulation* simulation = CurrentSimulation();
    // A simulated disk may have less room than is needed. With room for 60 of 100 bytes, 60 are
    // written and told, the result is 60 and the error is ENOSPC.
    const size_t room = simulation ? simulation->Room(path_, offset, bytes.size()) : bytes.size();
    size_t done = 0;
    while (done < room) {
        const ssize_t count = ::pwrite(descriptor_, bytes.data() + done, room - done,
                                       static_cast<off_t>(offset + done));
        if (count > 0) {
            done += count;
        } else if (count == 0 || errno != EINTR) {
            // A write that returns 0 sets no errno, so the error has to be chosen here.
            Fail(count == 0 ? ENOSPC : errno);
            return done;
        }
    }
    if (done > 0) {
        Tell({.operation = Operation::Write,
              .descriptor = descriptor_,
              .path = path_,
              .offset = offset,
              .bytes = bytes.substr(0, done)});
    }
    if (done < bytes.size()) Fail(ENOSPC);
    return done;
}

bool File::Truncate(uint64_t size) {
    if (!Permitted(Operation::Truncate, path_) ||
        !Succeeded(::ftruncate(descriptor_, static_cast<off_t>(size)))) {
        return false;
    }
    Tell({.operation = Operation::Truncate,
          .descriptor = descriptor_,
          .path = path_,
          .offset = size});
    return true;
}

bool File::Sync() {
    if (!Permitted(Operation::Sync, path_)) return false;
    // Under a simulation nothing is really synced; the call is only reported.
    if (CurrentSimulation()) {
        Tell({.operation = Operation::Sync, .descriptor = descriptor_, .path = path_});
        return true;
    }
    // EINVAL: this file system has nothing to sync.
    return ::fsync(descriptor_) == 0 || errno == EINVAL || Fail(errno);
}

bool File::Lock() {
    // Does not wait: when another holds the lock, it fails at once. The lock belongs to the open
    // file and goes when its last descriptor is closed.
    return Succeeded(::flock(descriptor_, LOCK_EX | LOCK_NB));
}

bool File::Close() {
    // The descriptor is forgotten before the result is known, so a failed close is never repeated
    // on a number that may by then belong to another file. Closing twice succeeds.
    return !IsOpen() || Succeeded(::close(std::exchange(descriptor_, -1)));
}

// accessOf_ may be a copy of path_, so path_ has to be declared ahead of it.
FileWriter::FileWriter(std::string path, Target target, std::string accessOf)
    : path_(std::move(path)), accessOf_(accessOf.empty() ? path_ : std::move(accessOf)) {
    if (target == Target::Output && !MayBeOutput(path_)) return;
    // Whatever had the draft's name goes first, a link and not what it leads to.
    draft_ = MakeOwnFile(path_ + std::string(kDraftEnding));
    ok_ = draft_.IsOpen();
}

bool FileWriter::Share() {
    // A file that is there already passes its access on to the draft. Finish calls this before the
    // rename, so the new contents never appear under the final name with other access.
    if (PermissionsOf(accessOf_)) return GiveAccessOf(draft_, accessOf_);
    // A disk that keeps no permissions refuses to change them, even to the owner of a new file.
    if (!Permitted(Operation::SetAccess, draft_.Path())) return lastError == EPERM;
    return GiveNewFileAccess(draft_) || Fail(errno);
}

FileWriter::FileWriter(FileWriter&& other) noexcept
    : path_(std::move(other.path_)),
      draft_(std::move(other.draft_)),
      ok_(std::exchange(other.ok_, false)),
      error_(other.error_),
      placed_(other.placed_),
      written_(other.written_),
      buffer_(std::move(other.buffer_)) {}

FileWriter& FileWriter::operator=(FileWriter&& other) noexcept {
    if (this == &other) return *this;
    // Assigning draft_ would only close the old draft; this removes it from the disk as well.
    Abandon();
    path_ = std::move(other.path_);
    accessOf_ = std::move(other.accessOf_);
    draft_ = std::move(other.draft_);
    ok_ = std::exchange(other.ok_, false);
    error_ = other.error_;
    placed_ = other.placed_;
    written_ = other.written_;
    buffer_ = std::move(other.buffer_);
    return *this;
}

FileWriter::~FileWriter() {
    Abandon();
}

// True may mean no more than that the bytes are in the buffer. A full disk can thus show up in a
// later Write or only in Finish.
bool FileWriter::Write(std::string_view bytes) {
    if (!ok_) return false;
    buffer_.append(bytes);
    return buffer_.size() < kWriterBufferSize || Flush();
}

bool FileWriter::Flush() {
    // With an empty buffer this succeeds without a write, so Finish may flush at any time.
    if (ok_ && !draft_.WriteAt(written_, buffer_)) {
        ok_ = false;
        error_ = lastError;
    }
    written_ += buffer_.size();
    buffer_.clear();
    // The first failure is the one to tell, whatever has failed since.
    if (!ok_ && error_ != 0) lastError = error_;
    return ok_;
}

// Shortens the output to `size` bytes. With 65536 in the draft and 1000 in the buffer, Cut(66000)
// keeps 464 buffered bytes, while Cut(60000) drops the buffer and truncates the draft. A size past
// the end changes nothing.
bool FileWriter::Cut(uint64_t size) {
    if (size >= written_) {
        buffer_.resize(std::min<uint64_t>(buffer_.size(), size - written_));
        return ok_;
    }
    buffer_.clear();
    written_ = size;
    if (ok_ && !draft_.Truncate(size)) {
        ok_ = false;
        error_ = lastError;
    }
    return ok_;
}

bool FileWriter::Finish() {
    const std::string draft = draft_.Path();
    // The folder is synced too, or the file could lose its new name to a power failure.
    const bool placed =
        Flush() && draft_.Sync() && Share() && draft_.Close() && RenameFile(draft, path_);
    ok_ = placed && SyncDirectory(DirectoryOf(path_));
    if (!ok_) {
        // An earlier write error outranks whatever failed last. placed_ records whether the rename
        // had succeeded, which decides what WhatStays tells.
        const int error = error_ != 0 ? error_ : lastError;
        placed_ = placed;
        Abandon();
        return Fail(error_ = error);
    }
    // With no draft left, the Abandon in the destructor has nothing to delete; ok_ turns away
    // further writes.
    draft_ = File();
    ok_ = false;
    return true;
}

std::string FileWriter::WhatStays() const {
    if (!placed_) return WhatStaysAt(path_);
    return Format(
        "The file\n%s\nwas written, but its folder could not be synced, so that a power "
        "failure could still take it back.",
        path_.c_str());
}

// May be called repeatedly, and after the rename too: the draft's name is gone by then, which
// RemoveFile accepts.
void FileWriter::Abandon() {
    ok_ = false;
    buffer_.clear();
    if (draft_.Path().empty()) return;
    // Closing and removing can fail in their turn, and the caller still needs the error that led
    // here.
    const int error = lastError;
    draft_.Close();
    RemoveFile(draft_.Path());
    draft_ = File();
    lastError = error;
}

std::string WhatStaysAt(const std::string& path) {
    return FileExists(path) ? "The file\n" + path + "\nis as it was." : "No file was made.";
}

bool MayBeOutput(const std::string& path) {
    const std::optional<std::string> role = ProtectedRole(path);
    if (role) RefuseProtected(path, *role);
    return !role;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    const File file = File::Open(path, File::Mode::Read);
    return file.IsOpen() ? file.ReadAll() : std::nullopt;
}

std::optional<std::string> ReadFileStart(const std::string& path, uint64_t most) {
    const File file = File::Open(path, File::Mode::Read);
    return file.IsOpen() ? file.ReadStart(most) : std::nullopt;
}

// Writes into the file itself, which is emptied first; ReplaceFile goes through a draft and keeps
// the old contents until the rename.
bool WriteWholeFile(const std::string& path, std::string_view bytes) {
    File file = File::Open(path, File::Mode::Create);
    return file.IsOpen() && file.WriteAt(0, bytes) && file.Sync() && file.Close();
}

bool ReplaceFile(const std::string& path, std::string_view bytes, const std::string& accessOf) {
    FileWriter writer(path, FileWriter::Target::OwnFile, accessOf);
    // When either step fails, the draft is gone by the time the writer is destroyed.
    return writer.Write(bytes) && writer.Finish();
}

// A file already named `to` is replaced in one step. The simulation is asked about `to`, not
// `from`.
bool RenameFile(const std::string& from, const std::string& to) {
    if (!Permitted(Operation::Rename, to) || !Succeeded(::rename(from.c_str(), to.c_str()))) {
        return false;
    }
    Tell({.operation = Operation::Rename, .path = to, .from = from});
    return true;
}

bool RemoveFile(const std::string& path) {
    if (!Permitted(Operation::Remove, path)) return false;
    if (::unlink(path.c_str()) == 0) {
        Tell({.operation = Operation::Remove, .path = path});
        return true;
    }
    // A file that is not there counts as removed, but no change is told.
    return errno == ENOENT || Fail(errno);
}

std::optional<bool> NameIsFree(const std::string& path) {
    struct stat status {};
    if (!Permitted(Operation::Examine, path)) return std::nullopt;
    // A link occupies the name even when it leads nowhere.
    if (::lstat(path.c_str(), &status) == 0) return false;
    if (errno == ENOENT) return true;
    Fail(errno);
    return std::nullopt;
}

// Empty both for a free name and for a regular file; NameIsFree tells these apart.
std::string OccupantOf(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return {};
    return KindOf(status.st_mode);
}

bool RemoveName(const std::string& path) {
    if (!Permitted(Operation::Remove, path)) return false;
    // Linux answers EISDIR when asked to unlink a folder. Only an empty folder then goes; one with
    // contents stays and the call fails.
    if (::unlink(path.c_str()) != 0 && (errno != EISDIR || ::rmdir(path.c_str()) != 0)) {
        return errno == ENOENT || Fail(errno);
    }
    Tell({.operation = Operation::Remove, .path = path});
    return true;
}

bool SyncDirectory(const std::string& path) {
    File directory = File::OpenDirectory(path);
    return directory.IsOpen() && directory.Sync();
}

bool MakeDirectories(const std::string& path) {
    // A folder that exists succeeds before the simulation is asked.
    if (DirectoryExists(path)) return true;
    if (!Permitted(Operation::Create, path)) return false;
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return !error || Fail(error.value());
}

}  // namespace platform
