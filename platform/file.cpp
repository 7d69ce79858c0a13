#include "platform/file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/path.h"
#include "platform/simulation.h"

namespace platform {
namespace {

using Operation = Simulation::Operation;

constexpr size_t kWriterBufferSize = 64 * 1024;

int lastError = 0;

bool Fail(int error) {
    lastError = error;
    return false;
}

bool Succeeded(int result) {
    return result == 0 || Fail(errno);
}

bool Permitted(Operation operation, const std::string& path) {
    Simulation* simulation = CurrentSimulation();
    const int error = simulation ? simulation->Intercept(operation, path) : 0;
    return error == 0 || Fail(error);
}

void Tell(const Simulation::Change& change) {
    if (Simulation* simulation = CurrentSimulation()) simulation->Made(change);
}

int FlagsOf(File::Mode mode) {
    if (mode == File::Mode::Read) return O_RDONLY;
    if (mode == File::Mode::Private) return O_RDWR | O_CREAT | O_NOFOLLOW;
    return mode == File::Mode::ReadWrite ? O_RDWR : O_RDWR | O_CREAT | O_TRUNC;
}

}  // namespace

int LastError() {
    return lastError;
}

std::string LastErrorText() {
    return std::generic_category().message(lastError);
}

File File::Open(const std::string& path, Mode mode) {
    if (!Permitted(mode == Mode::Create ? Operation::Create : Operation::Open, path)) return {};
    // Without O_NONBLOCK, opening a named pipe would wait for ever.
    const mode_t permissions = mode == Mode::Private ? S_IRUSR | S_IWUSR : 0666;
    File file(::open(path.c_str(), FlagsOf(mode) | O_CLOEXEC | O_NONBLOCK, permissions), path);
    struct stat status {};
    if (!Succeeded(file.IsOpen() ? ::fstat(file.descriptor_, &status) : -1)) return {};
    if (S_ISREG(status.st_mode)) {
        if (mode == Mode::Create)
            Tell({.operation = Operation::Create, .descriptor = file.descriptor_, .path = path});
        return file;
    }
    Fail(S_ISDIR(status.st_mode) ? EISDIR : EACCES);
    return {};
}

File File::OpenDirectory(const std::string& path) {
    File directory(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), path);
    if (!directory.IsOpen()) Fail(errno);
    return directory;
}

File File::Duplicate(int descriptor) {
    File file(::fcntl(descriptor, F_DUPFD_CLOEXEC, 0), {});
    if (!file.IsOpen()) Fail(errno);
    return file;
}

File::File(int descriptor, std::string path) : descriptor_(descriptor), path_(std::move(path)) {}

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
    const std::optional<uint64_t> size = Size();
    if (!size) return std::nullopt;
    std::string bytes(*size, '\0');
    const std::optional<size_t> count = ReadAt(0, bytes.data(), bytes.size());
    if (!count) return std::nullopt;
    bytes.resize(*count);
    return bytes;
}

bool File::WriteAt(uint64_t offset, std::string_view bytes) {
    return WriteSomeAt(offset, bytes) == bytes.size();
}

size_t File::WriteSomeAt(uint64_t offset, std::string_view bytes) {
    if (bytes.empty() || !Permitted(Operation::Write, path_)) return 0;
    Simulation* simulation = CurrentSimulation();
    const size_t room = simulation ? simulation->Room(path_, offset, bytes.size()) : bytes.size();
    size_t done = 0;
    while (done < room) {
        const ssize_t count = ::pwrite(descriptor_, bytes.data() + done, room - done,
                                       static_cast<off_t>(offset + done));
        if (count > 0) {
            done += count;
        } else if (count == 0 || errno != EINTR) {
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
    if (CurrentSimulation()) {
        Tell({.operation = Operation::Sync, .descriptor = descriptor_, .path = path_});
        return true;
    }
    // EINVAL: this file system has nothing to sync.
    return ::fsync(descriptor_) == 0 || errno == EINVAL || Fail(errno);
}

bool File::Lock() {
    return Succeeded(::flock(descriptor_, LOCK_EX | LOCK_NB));
}

bool File::Close() {
    return !IsOpen() || Succeeded(::close(std::exchange(descriptor_, -1)));
}

FileWriter::FileWriter(const std::string& path)
    : file_(File::Open(path, File::Mode::Create)), ok_(file_.IsOpen()) {}

bool FileWriter::Write(std::string_view bytes) {
    if (!ok_) return false;
    buffer_.append(bytes);
    if (buffer_.size() >= kWriterBufferSize) Drain();
    return ok_;
}

bool FileWriter::Finish() {
    Drain();
    ok_ = ok_ && file_.Sync();
    return file_.Close() && ok_;
}

void FileWriter::Drain() {
    ok_ = ok_ && file_.WriteAt(written_, buffer_);
    written_ += buffer_.size();
    buffer_.clear();
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    const File file = File::Open(path, File::Mode::Read);
    return file.IsOpen() ? file.ReadAll() : std::nullopt;
}

bool WriteWholeFile(const std::string& path, std::string_view bytes) {
    File file = File::Open(path, File::Mode::Create);
    return file.IsOpen() && file.WriteAt(0, bytes) && file.Sync() && file.Close();
}

bool ReplaceFile(const std::string& path, std::string_view bytes) {
    const std::string draft = path + ".new";
    if (WriteWholeFile(draft, bytes)) {
        InheritPermissions(draft, path);
        if (RenameFile(draft, path)) return true;
    }
    const int error = LastError();
    RemoveFile(draft);
    return Fail(error);
}

void InheritPermissions(const std::string& path, const std::string& replaced) {
    struct stat status {};
    if (::stat(replaced.c_str(), &status) == 0) ::chmod(path.c_str(), status.st_mode & ACCESSPERMS);
}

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
    return errno == ENOENT || Fail(errno);
}

bool SyncDirectory(const std::string& path) {
    File directory = File::OpenDirectory(path);
    return directory.IsOpen() && directory.Sync();
}

bool MakeDirectories(const std::string& path) {
    if (DirectoryExists(path)) return true;
    if (!Permitted(Operation::Create, path)) return false;
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return !error || Fail(error.value());
}

}  // namespace platform
