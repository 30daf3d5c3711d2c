#pragma once

#include <sys/types.h>

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

namespace nyanso {

// A failure to create, write or put a file in place. what() is the reason followed by the
// path, for example "No space left on device: /mnt/full/a.png"; the path is shown with its
// control characters escaped (PrintablePath), path() answers it as given.
class FileError : public std::runtime_error {
  public:
    // The system's reason for `code`.
    FileError(int code, const std::string& path);
    // A reason of our own, where the system's words for `code` would not tell what happened.
    FileError(int code, const std::string& reason, const std::string& path);
    int code() const { return code_; }
    const std::string& path() const { return path_; }

  private:
    int code_;
    std::string path_;
};

// The output is a terminal, where an image's bytes would only garble the screen.
class TerminalOutputError : public FileError {
  public:
    explicit TerminalOutputError(const std::string& path);
};

// Somewhere bytes go, front to back. Failures raise FileError.
class ByteSink {
  public:
    virtual ~ByteSink() = default;
    virtual void Write(const void* data, std::size_t size) = 0;
};

// Buffered writes to an open file descriptor. The descriptor is closed by the destructor
// when the sink owns it.
class FdSink : public ByteSink {
  public:
    FdSink(int fd, std::string path, bool owned);
    ~FdSink() override;
    FdSink(const FdSink&) = delete;
    FdSink& operator=(const FdSink&) = delete;

    void Write(const void* data, std::size_t size) override;
    // Writes out what is buffered.
    void Flush();
    int fd() const { return fd_; }
    const std::string& path() const { return path_; }

    // Closes the descriptor (when owned) after flushing; raises when either fails.
    void Close();

  private:
    // How many bytes one write() or writev() took: 0 when a signal interrupted it; any
    // failure raises FileError.
    std::size_t Accepted(ssize_t written) const;
    void WriteAll(const unsigned char* data, std::size_t size);
    // Writes what is buffered and then `data`, with as few calls as the system allows.
    void WriteAllAfterBuffer(const unsigned char* data, std::size_t size);

    int fd_;
    std::string path_;
    bool owned_;
    std::unique_ptr<unsigned char[]> buffer_;
    std::size_t used_ = 0;
};

// Every file the program saves: an image from the window or the renderer, the settings.
// What happens is decided from the path when it is opened (OutputPath.h):
// - A regular file, or nothing yet: the new file is written under a hidden temporary name
//   (".NAME.XXXXXX") beside the file's real location, links followed, and renamed over it
//   by Commit(), once its data is on the disk. Until then, and after any failure, the old
//   file stays exactly as it was; without Commit() the temporary file is removed. The new
//   file keeps the old one's permission bits, owner and group (FileOwnership.h); a new
//   name gets the usual permissions (0666 less the umask). A file this user may not write,
//   or one nobody may write, is refused ("Permission denied").
// - A character device or a named pipe is written in place. A pipe that nobody reads is
//   refused at once instead of waiting for a reader; a terminal is refused
//   (TerminalOutputError).
// - A folder, a block device or a socket is refused.
class OutputFile : public FdSink {
  public:
    // What to do with a regular file whose folder takes no new file (a file this user may
    // write in a folder they may not): refuse, or write the file in place.
    enum class ClosedFolder { Refuse, WriteInPlace };

    explicit OutputFile(const std::string& path, ClosedFolder closed = ClosedFolder::Refuse);
    ~OutputFile() override;

    // Completes the output: a new file's data reaches the disk, the file is renamed over
    // the old one and the folder's change reaches the disk too. A file written in place is
    // cut to what was written and synced; a device gets its last bytes.
    void Commit();

    // The hidden file being written, empty when the output is written in place. What a
    // signal handler removes when the program is stopped before Commit().
    const std::string& temporaryPath() const { return tempPath_; }

  private:
    struct Opened;
    explicit OutputFile(Opened opened);

    std::string place_;      // the name the temporary file takes in Commit()
    std::string tempPath_;   // empty when written in place
    bool truncate_ = false;  // a regular file written in place: cut to length in Commit()
    bool committed_ = false;
};

// True when something (a file or a folder) exists at `path`.
bool PathExists(const std::string& path);

}  // namespace nyanso
