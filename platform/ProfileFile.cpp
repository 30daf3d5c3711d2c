#include "platform/ProfileFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "platform/CharCase.h"
#include "platform/FileOutput.h"
#include "platform/FolderLock.h"
#include "platform/OutputPath.h"
#include "platform/TextConvert.h"

namespace nyanso {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsBlank16(char16_t c) {
    return c == u' ' || c == u'\t';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// One line of the file: [begin, end) without its line end, next the start of the next line.
struct Line {
    std::size_t begin;
    std::size_t end;
    std::size_t next;
};

enum class Kind { Other, Section, Key };

struct Parsed {
    Kind kind = Kind::Other;
    std::string_view name;       // section or key name, trimmed
    std::string_view value;      // key lines: the value, trimmed
    std::size_t valueBegin = 0;  // key lines: offset of the value within the line
};

Parsed ParseLine(std::string_view line) {
    Parsed p;
    const std::string_view t = Trim(line);
    if (t.empty() || t.front() == ';' || t.front() == '#') {
        return p;
    }
    if (t.front() == '[') {
        const std::size_t close = t.find(']');
        p.kind = Kind::Section;
        p.name =
            Trim(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
        return p;
    }
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
        return p;
    }
    p.name = Trim(line.substr(0, eq));
    if (p.name.empty()) {
        return p;
    }
    p.kind = Kind::Key;
    std::size_t v = eq + 1;
    while (v < line.size() && IsBlank(line[v])) {
        ++v;
    }
    p.valueBegin = v;
    p.value = Trim(line.substr(v));
    return p;
}

std::vector<Line> SplitLines(std::string_view content) {
    std::vector<Line> lines;
    std::size_t pos =
        content.substr(0, kByteOrderMark.size()) == kByteOrderMark ? kByteOrderMark.size() : 0;
    while (pos < content.size()) {
        std::size_t nl = content.find('\n', pos);
        const std::size_t next = nl == std::string_view::npos ? content.size() : nl + 1;
        std::size_t end = nl == std::string_view::npos ? content.size() : nl;
        if (end > pos && content[end - 1] == '\r') {
            --end;
        }
        lines.push_back({pos, end, next});
        pos = next;
    }
    return lines;
}

bool SameName(std::string_view fileName, const UString& upperName) {
    return UpperCase(FromUtf8(fileName)) == upperName;
}

// Where a key lies, or where it would go.
struct Location {
    std::optional<std::size_t> keyLine;      // the line holding the key
    std::optional<std::size_t> sectionLast;  // last header or key line of the section's
                                             // first appearance
};

Location Locate(std::string_view content, const std::vector<Line>& lines,
                std::u16string_view section, std::u16string_view key) {
    const UString upperSection = UpperCase(section);
    const UString upperKey = UpperCase(key);
    Location where;
    bool inSection = false;
    bool firstAppearance = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view text = content.substr(lines[i].begin, lines[i].end - lines[i].begin);
        const Parsed p = ParseLine(text);
        if (p.kind == Kind::Section) {
            inSection = SameName(p.name, upperSection);
            firstAppearance = inSection && !where.sectionLast;
            if (firstAppearance) {
                where.sectionLast = i;
            }
        } else if (p.kind == Kind::Key && inSection) {
            if (firstAppearance) {
                where.sectionLast = i;
            }
            if (SameName(p.name, upperKey)) {
                where.keyLine = i;
                return where;
            }
        }
    }
    return where;
}

// What completes the last line of `content`: nothing when it ends with LF (or there is
// no content), LF after a lone CR, else the file's line end.
std::string_view LineEndAfter(std::string_view content, std::string_view eol) {
    if (content.empty() || content.back() == '\n') {
        return {};
    }
    return content.back() == '\r' ? std::string_view("\n") : eol;
}

void CheckName(std::u16string_view name, bool isKey) {
    const auto bad = [&] { throw std::invalid_argument("not a valid initialization-file name"); };
    if (!name.empty() && (IsBlank16(name.front()) || IsBlank16(name.back()))) {
        bad();
    }
    if (isKey &&
        (name.empty() || name.front() == u';' || name.front() == u'#' || name.front() == u'[')) {
        bad();
    }
    for (char16_t c : name) {
        if (c == u'\r' || c == u'\n' || (isKey && c == u'=') || (!isKey && c == u']')) {
            bad();
        }
    }
}

void CheckValue(std::u16string_view value) {
    if ((!value.empty() && (IsBlank16(value.front()) || IsBlank16(value.back()))) ||
        value.find_first_of(u"\r\n") != std::u16string_view::npos) {
        throw std::invalid_argument("not a valid initialization-file value");
    }
}

// The whole file; std::nullopt when there is none. Raises FileError when it cannot be read.
std::optional<std::string> ReadWhole(const std::string& path) {
    // Without blocking, so that a pipe standing at the path cannot stop the program.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        throw FileError(errno, path);
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        throw FileError(errno, path);
    }
    if (S_ISDIR(st.st_mode)) {
        throw FileError(EISDIR, path);
    }
    if (!S_ISREG(st.st_mode)) {
        throw FileError(EINVAL, path);
    }
    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw FileError(errno, path);
        }
        if (n == 0) {
            break;
        }
        content.append(buffer, static_cast<std::size_t>(n));
        if (content.size() > kProfileFileLimit) {
            throw FileError(EFBIG, path);
        }
    }
    return content;
}

}  // namespace

std::optional<UString> FindProfileValue(std::string_view content, std::u16string_view section,
                                        std::u16string_view key) {
    const std::vector<Line> lines = SplitLines(content);
    const Location where = Locate(content, lines, section, key);
    if (!where.keyLine) {
        return std::nullopt;
    }
    const Line& line = lines[*where.keyLine];
    return FromUtf8(ParseLine(content.substr(line.begin, line.end - line.begin)).value);
}

std::string SetProfileValue(std::string_view content, std::u16string_view section,
                            std::u16string_view key, std::u16string_view value) {
    CheckName(section, false);
    CheckName(key, true);
    CheckValue(value);
    const std::string eol = content.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    const std::vector<Line> lines = SplitLines(content);
    const Location where = Locate(content, lines, section, key);
    std::string result;
    if (where.keyLine) {
        // Keep the line's own spelling of the key and its blanks; change only the value.
        const Line& line = lines[*where.keyLine];
        const Parsed p = ParseLine(content.substr(line.begin, line.end - line.begin));
        result.append(content.substr(0, line.begin + p.valueBegin));
        result.append(ToUtf8(value));
        result.append(content.substr(line.end));
        return result;
    }
    std::string keyLine = ToUtf8(key);
    keyLine += '=';
    keyLine += ToUtf8(value);
    if (where.sectionLast) {
        const Line& line = lines[*where.sectionLast];
        const std::string_view lineEnd = content.substr(line.end, line.next - line.end);
        if (lineEnd.find('\n') != std::string_view::npos) {
            // The new line ends as the one before it.
            result.append(content.substr(0, line.next));
            result.append(keyLine);
            result.append(lineEnd);
            result.append(content.substr(line.next));
            return result;
        }
        // The last line of the file, without a line end or with a lone CR: it is completed
        // first, or the new key would be glued to it.
        result.append(content);
        result.append(LineEndAfter(content, eol));
        result.append(keyLine);
        return result;
    }
    result.assign(content);
    bool hasText = false;
    for (const Line& line : lines) {
        if (!Trim(content.substr(line.begin, line.end - line.begin)).empty()) {
            hasText = true;
        }
    }
    result += LineEndAfter(result, eol);
    if (hasText && !lines.empty() &&
        !Trim(content.substr(lines.back().begin, lines.back().end - lines.back().begin)).empty()) {
        result += eol;  // a blank line between sections
    }
    result += '[';
    result += ToUtf8(section);
    result += ']';
    result += eol;
    result += keyLine;
    result += eol;
    return result;
}

UString ReadProfileString(const std::string& path, std::u16string_view section,
                          std::u16string_view key, std::u16string_view fallback) {
    std::optional<UString> value;
    try {
        if (const auto content = ReadWhole(path)) {
            value = FindProfileValue(*content, section, key);
        }
    } catch (const FileError&) {
        value.reset();
    }
    UString result = value ? std::move(*value) : UString(fallback);
    if (result.size() > kProfileValueLimit) {
        result.resize(kProfileValueLimit);
    }
    return result;
}

void WriteProfileString(const std::string& path, std::u16string_view section,
                        std::u16string_view key, std::u16string_view value) {
    // A link stays a link: its target is what gets rewritten, and what gets locked.
    const std::string target = FollowLinks(path);
    // Two running copies may write at the same moment. Each write reads the whole file
    // and puts a new one in its place; unguarded, the later of two overlapping writes
    // would put back the old value of the key the earlier one had just set.
    const FolderLock lock(target);
    const std::optional<std::string> old = ReadWhole(target);
    const std::string content = SetProfileValue(old.value_or(std::string()), section, key, value);
    if (old && *old == content) {
        return;
    }
    // Owner, group and permissions are kept, and a read-only file is refused; a file the
    // user may write in a folder they may not is rewritten where it stands.
    OutputFile file(target, OutputFile::ClosedFolder::WriteInPlace);
    file.Write(content.data(), content.size());
    file.Commit();
}

}  // namespace nyanso
