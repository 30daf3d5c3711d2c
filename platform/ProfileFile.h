#pragma once

// Initialization files: "[Section]" lines, each followed by "Key=Value" lines. Section and
// key names are matched without regard to letter case; blanks around names and values do
// not count; lines starting with ";" or "#" are comments. The file is UTF-8 (a byte-order
// mark is allowed and kept); line ends may be LF or CR LF.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Types.h"

namespace nyanso {

// At most this many UTF-16 code units of a value are read.
constexpr std::size_t kProfileValueLimit = 2047;

// Files larger than this are not taken for initialization files.
constexpr std::size_t kProfileFileLimit = std::size_t{16} << 20;

// The value of `key` in `section` of the file content, uncut; std::nullopt when the key is
// not there. When the section or the key appears more than once, the first key found
// counts.
std::optional<UString> FindProfileValue(std::string_view content, std::u16string_view section,
                                        std::u16string_view key);

// The file content with `key` of `section` set to `value`: the first line that reading
// finds is changed in place; a new key goes after the last key of the section's first
// appearance; a new section goes to the end. Every other line stays as it was. Raises
// std::invalid_argument for names and values the file format cannot hold (line breaks,
// "=" or "]" in a name, blanks around a name or a value, empty key).
std::string SetProfileValue(std::string_view content, std::u16string_view section,
                            std::u16string_view key, std::u16string_view value);

// The value of `key` in `section` of the file at `path`, or `fallback` when the file or
// the key is missing or the file cannot be read (a folder or a pipe at the path among
// others). The answer is cut to kProfileValueLimit
// code units.
UString ReadProfileString(const std::string& path, std::u16string_view section,
                          std::u16string_view key, std::u16string_view fallback);

// Sets `key` of `section` in the file at `path` to `value`, creating the file or the
// section when missing. The file is rewritten through OutputFile: the new content is
// written beside the file and renamed into its place, so that a failure at any point
// leaves the file as it was, and the new file keeps the old one's owner, group and
// permissions; a link stays a link. When the folder takes no new file but the file itself
// may be written, it is rewritten in place. Writers in other processes wait for each
// other (a lock on the folder, given up after a short wait), so that no write undoes
// another. Raises FileError when the file cannot be read or replaced, or is read-only (no
// write permission for anyone, or none for this user); std::invalid_argument as
// SetProfileValue.
void WriteProfileString(const std::string& path, std::u16string_view section,
                        std::u16string_view key, std::u16string_view value);

}  // namespace nyanso
