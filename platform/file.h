// Open files. Paths are UTF-8. A call that fails leaves its reason in LastError().
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// The errno value of the last failure of a file or directory call, and its wording.
int LastError();
std::string LastErrorText();
// Leaves `error` as the reason of the last failure. False.
bool Fail(int error);
// The last failure was a refusal, of which the user has been told.
inline constexpr int kRefused = -1;
// Tells the user `text`, and leaves the refusal, for `reason`, as the last failure. False.
bool Refuse(const std::string& text, std::string reason);

// While one lives, the first refusal is held for the message that tells of the failure it caused,
// in place of being told at once. One that is not taken is told when the holder goes. Only the
// first is held: a later refusal in the same scope, before or after Take(), is a failure of its
// own that no message of the caller's speaks of, and is told at once, where it happens.
class HeldRefusal {
public:
    HeldRefusal();
    HeldRefusal(const HeldRefusal&) = delete;
    HeldRefusal& operator=(const HeldRefusal&) = delete;
    ~HeldRefusal();

    // The refusal's text, which the caller now tells; empty when there was none.
    std::string Take() { return std::exchange(text_, {}); }

private:
    friend bool Refuse(const std::string& text, std::string reason);

    HeldRefusal* outer_;
    std::string text_;
    bool held_ = false;
};

class File {
public:
    enum class Mode {
        Read,
        ReadHere,  // Read, but only a file under its own name: a symbolic link fails with ELOOP.
        ReadWrite,
        Create,   // Read and write; an existing file is emptied.
        Private,  // Read and write; a new file is made for the user alone, an existing one kept.
        Fresh,    // Read and write; a new file for the user alone, where nothing had the name.
    };

    // The result is not open when the file could not be opened or is no regular file. A file is
    // opened for writing only under its own name: a symbolic link there is refused, and the user
    // is told which file it was, as for whatever that is no regular file has a Fresh file's name.
    // What the file is and how long it is are then best asked of the open file, which no other
    // name can take the place of.
    static File Open(const std::string& path, Mode mode);
    // A directory can only be locked and synced.
    static File OpenDirectory(const std::string& path);
    // A file that somebody else holds open, and goes on holding.
    static File Duplicate(int descriptor);

    File() = default;
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();

    bool IsOpen() const { return descriptor_ >= 0; }
    int Descriptor() const { return descriptor_; }
    const std::string& Path() const { return path_; }
    std::optional<uint64_t> Size() const;
    // How many names the file has: one, unless another name shares it.
    std::optional<uint64_t> LinkCount() const;
    // Whether no other name shares the file, so that writing it changes nothing elsewhere. When
    // one does, the user is told which file it was.
    [[nodiscard]] bool HasItsNameAlone() const;

    // The number of bytes read, which is short only at the end of the file.
    std::optional<size_t> ReadAt(uint64_t offset, void* buffer, size_t size) const;
    std::optional<std::string> ReadAll() const;
    // The file's first `most` bytes, or all of a shorter one. What its size claims is not trusted
    // further than that, so a sparse file of any length costs no more.
    std::optional<std::string> ReadStart(uint64_t most) const;

    [[nodiscard]] bool WriteAt(uint64_t offset, std::string_view bytes);
    // For media that may fill up: returns how many of the bytes were written.
    [[nodiscard]] size_t WriteSomeAt(uint64_t offset, std::string_view bytes);
    [[nodiscard]] bool Truncate(uint64_t size);
    [[nodiscard]] bool Sync();
    // Takes an exclusive lock, held until the file is closed. Does not wait for it.
    [[nodiscard]] bool Lock();
    bool Close();

private:
    File(int descriptor, std::string path);

    int descriptor_ = -1;
    std::string path_;
};

// Writes a file from start to end, through a buffer, into a draft beside it that is made afresh.
// The draft takes the file's place only once all of it is on disk: until then whatever had the
// name stays as it was, and a symbolic link there is replaced, never followed. The first failure
// sticks.
class FileWriter {
public:
    enum class Target {
        OwnFile,  // One of the program's own files.
        Output,   // A file that the user named, which may not be one of the protected files.
    };

    // A protected file is refused, and the user told why. The draft is the user's alone until it
    // is whole; then it gets the access of `accessOf`, or else of the file that it replaces.
    explicit FileWriter(std::string path, Target target = Target::Output,
                        std::string accessOf = {});
    FileWriter(FileWriter&& other) noexcept;
    FileWriter& operator=(FileWriter&& other) noexcept;
    // Without Finish, the draft goes.
    ~FileWriter();

    bool Ok() const { return ok_; }
    const std::string& Path() const { return path_; }
    uint64_t Size() const { return written_ + buffer_.size(); }
    bool Write(std::string_view bytes);
    // Writes what is buffered, so that a full disk shows now.
    bool Flush();
    // Takes back all but the first `size` bytes.
    bool Cut(uint64_t size);
    // Puts the file in place. True only when the whole file, and its name, are on disk.
    [[nodiscard]] bool Finish();
    // Leaves whatever has the name as it was.
    void Abandon();
    // After a failure, what has the name, in a sentence for the message that tells of it.
    std::string WhatStays() const;

private:
    bool Share();

    std::string path_;
    std::string accessOf_;
    File draft_;
    bool ok_ = false;
    int error_ = 0;        // The first failure's.
    bool placed_ = false;  // The draft took the name, but the folder was not synced after.
    uint64_t written_ = 0;
    std::string buffer_;
};

// After a file written whole failed, what has its name, in a sentence: the file that was there
// before, since no FileWriter that failed puts anything in its place, or none.
std::string WhatStaysAt(const std::string& path);

// Whether an output that the user names may take this path; when not, the user is told why, as
// FileWriter would tell them. A dialog asks first, so that the user can name another file at once.
bool MayBeOutput(const std::string& path);

std::optional<std::string> ReadWholeFile(const std::string& path);
// For files from elsewhere, which may be of any length: see File::ReadStart.
std::optional<std::string> ReadFileStart(const std::string& path, uint64_t most);
// Creates or empties the file, writes it and syncs it.
[[nodiscard]] bool WriteWholeFile(const std::string& path, std::string_view bytes);
// The same, through a FileWriter: the path holds either its old content or the new one whatever
// happens. The new one gets the access of `accessOf`, else of the file that it replaces.
[[nodiscard]] bool ReplaceFile(const std::string& path, std::string_view bytes,
                               const std::string& accessOf = {});

[[nodiscard]] bool RenameFile(const std::string& from, const std::string& to);
// True also when there was no such file.
bool RemoveFile(const std::string& path);
// Whether nothing has the name, not even a link; no value when that cannot be told.
std::optional<bool> NameIsFree(const std::string& path);
// What has the name when it is no file, as "a folder" or "a symbolic link"; empty for a file, or
// where nothing has it.
std::string OccupantOf(const std::string& path);
// Removes whatever has the name, as long as it is no folder that holds anything. A link goes, and
// not what it leads to. True also when nothing had it.
bool RemoveName(const std::string& path);
[[nodiscard]] bool SyncDirectory(const std::string& path);
[[nodiscard]] bool MakeDirectories(const std::string& path);

}  // namespace platform
