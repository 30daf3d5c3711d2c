// The settings file as a person may leave it after editing it by hand: any bytes at all.
// Every read answers either what the file holds for the key (cut to 2047 characters) or
// its default, and leaves the file alone; a write changes its own key and no other.

#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "platform/CharCase.h"
#include "platform/ExePath.h"
#include "platform/ProfileFile.h"
#include "platform/TextConvert.h"
#include "toolz/INIToolz.h"
#include "toolz/Toolz.h"

using namespace nyanso;
using namespace nyanso::fuzz;

namespace {

namespace fs = std::filesystem;

// A folder of this run's own, with the executable's path pointed into it.
struct Workplace {
    Workplace() {
        // In memory where there is such a folder: the file is written on every run.
        std::error_code error;
        const fs::path base =
            fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "nyanso-fuzz-XXXXXX").string();
        FUZZ_CHECK(::mkdtemp(pattern.data()) != nullptr);
        dir = pattern;
        SetModuleFileNameOverride(FromUtf8((dir / "nyanso").string()));
        file = (dir / "nyanso.INI").string();
    }
    ~Workplace() {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    fs::path dir;
    std::string file;
};

const Workplace& Place() {
    static const Workplace place;
    return place;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A name from the program's own, or one the input makes up.
UString PickName(FuzzedDataProvider& input, const std::vector<UString>& usual) {
    const std::size_t choice = input.ConsumeIntegralInRange<std::size_t>(0, usual.size());
    if (choice < usual.size()) {
        return usual[choice];
    }
    return FromUtf8(input.ConsumeRandomLengthString(24));
}

UString Cut(UString text) {
    if (text.size() > kProfileValueLimit) {
        text.resize(kProfileValueLimit);
    }
    return text;
}

void CheckReads(const std::string& content, const UString& section, const UString& key,
                const UString& fallback, std::int32_t number) {
    const std::optional<UString> stored = FindProfileValue(content, section, key);

    const UString raw = ReadProfileString(Place().file, section, key, fallback);
    FUZZ_CHECK(raw.size() <= kProfileValueLimit);
    FUZZ_CHECK(raw == Cut(stored.value_or(fallback)));

    const UString text = IniReadString(section, key, fallback);
    FUZZ_CHECK(text.size() <= (kProfileValueLimit + 3) / 4);
    if (stored) {
        FUZZ_CHECK(text == HexDecodeText(Cut(*stored)));
    } else if (fallback.size() <= kProfileValueLimit / 4) {
        FUZZ_CHECK(text == fallback);
    }

    const std::optional<std::int32_t> converted =
        stored ? IniTextToInteger(Cut(*stored)) : std::nullopt;
    FUZZ_CHECK(IniReadInteger(section, key, number) == converted.value_or(number));
    for (const bool flag : {false, true}) {
        FUZZ_CHECK(IniReadBool(section, key, flag) == (converted ? *converted != 0 : flag));
    }
}

// The same key in other letter case counts as the same key.
bool SameName(const UString& a, const UString& b) {
    return UpperCase(a) == UpperCase(b);
}

void CheckWrite(const std::string& content, const UString& section, const UString& key,
                const UString& value, const UString& otherSection, const UString& otherKey) {
    std::string after;
    try {
        after = SetProfileValue(content, section, key, value);
    } catch (const std::invalid_argument&) {
        return;  // a name or value the format cannot hold is refused, and nothing changes
    }
    FUZZ_CHECK(FindProfileValue(after, section, key) == value);
    // Every other key keeps what it had: one in the same section, and one elsewhere.
    if (!SameName(otherKey, key)) {
        FUZZ_CHECK(FindProfileValue(after, section, otherKey) ==
                   FindProfileValue(content, section, otherKey));
    }
    if (!SameName(otherSection, section)) {
        FUZZ_CHECK(FindProfileValue(after, otherSection, otherKey) ==
                   FindProfileValue(content, otherSection, otherKey));
    }
    // Writing the same value again changes nothing.
    FUZZ_CHECK(SetProfileValue(after, section, key, value) == after);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::vector<UString> sections = {u"Main", u"main", u"MAIN"};
    const std::vector<UString> keys = {u"Width",    u"Height", u"StartColor",
                                       u"EndColor", u"Format", u"Horizontal"};
    const UString section = PickName(input, sections);
    const UString key = PickName(input, keys);
    const UString otherSection = PickName(input, sections);
    const UString otherKey = PickName(input, keys);
    const UString fallback = FromUtf8(input.ConsumeRandomLengthString(600));
    const UString value = FromUtf8(input.ConsumeRandomLengthString(64));
    const std::int32_t number = input.ConsumeIntegral<std::int32_t>();
    const std::string content = input.ConsumeRemainingBytesAsString();

    {
        std::ofstream out(Place().file, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
    }
    CheckReads(content, section, key, fallback, number);
    FUZZ_CHECK(ReadAll(Place().file) == content);  // reading leaves the file as it was
    CheckWrite(content, section, key, value, otherSection, otherKey);
    return 0;
}
