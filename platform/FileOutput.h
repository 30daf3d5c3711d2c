#pragma once

#include <sys/types.h>

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

namespace nyanso {

// A failure to create, write or put a file in place. what() is the system's reason
// followed by the path, for example "No space left on device: /mnt/full/a.png".
class FileError : public std::runtime_error {
  public:
    FileError(int code, const std::string& path);
    int code() const { return code_; }
    const std::string& path() const { return path_; }

  private:
    int code_;
    std::string path_;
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

// Creates the file at `path` (cut to length 0 when it exists) and writes it directly.
class CreatedFile : public FdSink {
  public:
    explicit CreatedFile(const std::string& path);
};

// Writes a new file beside `path` under a temporary name and puts it in place of `path`
// only when Commit() is called: until then, and whenever anything fails, a file already
// at `path` stays as it was. Without Commit() the temporary file is removed.
class ReplacingFile : public ByteSink {
  public:
    explicit ReplacingFile(const std::string& path);
    ~ReplacingFile() override;
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    void Write(const void* data, std::size_t size) override;

    // Completes the new file and renames it over `path`. With `durable`, its content
    // reaches the disk before the rename.
    void Commit(bool durable = false);

    const std::string& temporaryPath() const { return tempPath_; }

  private:
    std::string path_;
    std::string tempPath_;
    std::unique_ptr<FdSink> sink_;
    bool committed_ = false;
};

// The output of a save: a new regular file takes the place of `path` only once it is
// complete (through ReplacingFile). A device or a named pipe already at `path` (/dev/null,
// a FIFO) cannot be replaced and must not be: it is written directly.
class OutputFile : public ByteSink {
  public:
    explicit OutputFile(const std::string& path);
    void Write(const void* data, std::size_t size) override;
    // Completes the output: the rename for a regular file, the last write for a device.
    void Commit(bool durable = false);

  private:
    std::unique_ptr<ReplacingFile> replacing_;
    std::unique_ptr<FdSink> direct_;
};

// True when something (a file or a folder) exists at `path`.
bool PathExists(const std::string& path);

}  // namespace nyanso
