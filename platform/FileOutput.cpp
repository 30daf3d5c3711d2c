#include "platform/FileOutput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace nyanso {

namespace {

// Small writes gather in a buffer; a write of kDirectWrite bytes or more goes to the system
// as it is, together with whatever is buffered. The buffer is small enough to come from
// the heap rather than from a mapping of its own.
constexpr std::size_t kBufferSize = std::size_t{64} << 10;
constexpr std::size_t kDirectWrite = std::size_t{32} << 10;

std::string Reason(int code) {
    char buffer[256];
    // The GNU strerror_r answers the text itself, which may or may not be in buffer.
    const char* text = strerror_r(code, buffer, sizeof buffer);
    return text;
}

mode_t CurrentUmask() {
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

}  // namespace

FileError::FileError(int code, const std::string& path)
    : std::runtime_error(Reason(code) + ": " + path), code_(code), path_(path) {}

FdSink::FdSink(int fd, std::string path, bool owned)
    : fd_(fd), path_(std::move(path)), owned_(owned), buffer_(new unsigned char[kBufferSize]) {}

FdSink::~FdSink() {
    if (owned_ && fd_ >= 0) {
        ::close(fd_);
    }
}

std::size_t FdSink::Accepted(ssize_t written) const {
    if (written > 0) {
        return static_cast<std::size_t>(written);
    }
    if (written < 0 && errno == EINTR) {
        return 0;
    }
    throw FileError(written < 0 ? errno : EIO, path_);
}

void FdSink::WriteAll(const unsigned char* data, std::size_t size) {
    while (size > 0) {
        const std::size_t n = Accepted(::write(fd_, data, size));
        data += n;
        size -= n;
    }
}

void FdSink::WriteAllAfterBuffer(const unsigned char* data, std::size_t size) {
    const unsigned char* head = buffer_.get();
    std::size_t headLeft = std::exchange(used_, 0);
    while (headLeft > 0) {
        iovec parts[2] = {{const_cast<unsigned char*>(head), headLeft},
                          {const_cast<unsigned char*>(data), size}};
        std::size_t done = Accepted(::writev(fd_, parts, 2));
        if (done < headLeft) {
            head += done;
            headLeft -= done;
            continue;
        }
        done -= headLeft;
        headLeft = 0;
        data += done;
        size -= done;
    }
    WriteAll(data, size);
}

void FdSink::Write(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    if (size >= kDirectWrite) {
        WriteAllAfterBuffer(bytes, size);
        return;
    }
    if (used_ + size > kBufferSize) {
        Flush();
    }
    std::memcpy(buffer_.get() + used_, bytes, size);
    used_ += size;
}

void FdSink::Flush() {
    if (used_ > 0) {
        const std::size_t n = used_;
        used_ = 0;
        WriteAll(buffer_.get(), n);
    }
}

void FdSink::Close() {
    Flush();
    if (owned_ && fd_ >= 0) {
        const int fd = std::exchange(fd_, -1);
        if (::close(fd) != 0 && errno != EINTR) {
            throw FileError(errno, path_);
        }
    }
}

namespace {

int CreateForWriting(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        throw FileError(errno, path);
    }
    return fd;
}

}  // namespace

CreatedFile::CreatedFile(const std::string& path) : FdSink(CreateForWriting(path), path, true) {}

ReplacingFile::ReplacingFile(const std::string& path) : path_(path) {
    const std::size_t slash = path.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty()) {
        throw FileError(EISDIR, path);
    }
    // A hidden name in the same folder, so that the rename stays on one file system. It
    // carries at most the start of the file's name: a name near the file system's limit
    // (255 bytes) must not be refused for the sake of the temporary one.
    constexpr std::size_t kNameRoom = 200;
    std::string pattern = folder + "." + name.substr(0, kNameRoom) + ".XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const int fd = ::mkostemp(buffer.data(), O_CLOEXEC);
    if (fd < 0) {
        throw FileError(errno, path);
    }
    tempPath_ = buffer.data();
    // mkstemp makes the file private; a saved image gets the usual permissions.
    ::fchmod(fd, 0666 & ~CurrentUmask());
    sink_ = std::make_unique<FdSink>(fd, path, true);
}

ReplacingFile::~ReplacingFile() {
    if (!committed_) {
        sink_.reset();
        ::unlink(tempPath_.c_str());
    }
}

void ReplacingFile::Write(const void* data, std::size_t size) {
    sink_->Write(data, size);
}

void ReplacingFile::Commit(bool durable) {
    sink_->Flush();
    if (durable && ::fsync(sink_->fd()) != 0) {
        throw FileError(errno, path_);
    }
    sink_->Close();
    struct stat st {};
    if (::stat(path_.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        // rename() would refuse too, but with a less telling reason.
        throw FileError(EISDIR, path_);
    }
    if (::rename(tempPath_.c_str(), path_.c_str()) != 0) {
        throw FileError(errno, path_);
    }
    committed_ = true;
}

namespace {

bool IsSpecialFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

int OpenExisting(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        throw FileError(errno, path);
    }
    return fd;
}

}  // namespace

OutputFile::OutputFile(const std::string& path) {
    if (IsSpecialFile(path)) {
        direct_ = std::make_unique<FdSink>(OpenExisting(path), path, true);
    } else {
        replacing_ = std::make_unique<ReplacingFile>(path);
    }
}

void OutputFile::Write(const void* data, std::size_t size) {
    if (direct_) {
        direct_->Write(data, size);
    } else {
        replacing_->Write(data, size);
    }
}

void OutputFile::Commit(bool durable) {
    if (direct_) {
        direct_->Close();
    } else {
        replacing_->Commit(durable);
    }
}

bool PathExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

}  // namespace nyanso
