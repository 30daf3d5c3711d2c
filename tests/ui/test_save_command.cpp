// The save command from the window: the size checks, the dialog, a save in each format
// and direction, and every way a save can fail without losing the file that was there.

#include <QRegularExpression>

#include "SaveFixture.h"
#include "platform/NumberFormat.h"
#include "tests/support/FullDiskTarget.h"

namespace nyanso::uitest {
namespace {

// ---- The size checks ----------------------------------------------------------------------

struct CheckCase {
    // Drives the window's Save button through the SaveTest fixture. The fixture records
    // save-dialog runs, message boxes and cursor calls, and lets a test choose the path the dialog
    // answers. A missing format or an invalid size is reported before the dialog ever runs. After
    // the dialog comes the write, followed by an information box with the seconds taken or an
    // error box. The failure cases prepare a path or condition that makes the write fail, then
    // check that the error is reported, the window is restored, and the folder's entry count and
    // any older file stay as they were.
    std::string name;
    UString width;
    UString height;
    UString message;  // empty: accepted, the dialog runs
};

class SizeCheckOnSave : public SaveTest, public ::testing::WithParamInterface<CheckCase> {};

// The checks run in order: width text, height text, width range, height range. So "0" with an
// empty height reports the height text, and "8193" with "0" reports the width range. A leading
// blank is no integer, an eleven-digit width is a range error, and leading zeros are accepted.
TEST_P(SizeCheckOnSave, ShowsTheFirstFailingCheckOrOpensTheDialog) {
    SetSize(GetParam().width, GetParam().height);
    ClickSave();
    const bool accepted = GetParam().message.empty();
    EXPECT_EQ(dialogs.saveRuns().size(), accepted ? 1u : 0u);
    if (accepted) {
        EXPECT_TRUE(boxes.empty());
    } else {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, GetParam().message);
        // Masking with 0xF0 keeps only the icon bits of the box style.
        EXPECT_EQ(boxes[0].style & 0xF0, MB_ICONERROR);
    }
    // A refused size never touches the cursor or disables any control.
    EXPECT_TRUE(cursorDesktop.calls.empty());
    EXPECT_TRUE(StateOf(Form()).AllEnabled());
}

const UString kWidthInteger = u"Enter an integer for the width.";
const UString kHeightInteger = u"Enter an integer for the height.";
const UString kWidthRange = u"Enter a value between 1 and 8192 for the width.";
const UString kHeightRange = u"Enter a value between 1 and 8192 for the height.";

INSTANTIATE_TEST_SUITE_P(
    Checks, SizeCheckOnSave,
    ::testing::Values(CheckCase{"EmptyWidth", u"", u"100", kWidthInteger},
                      CheckCase{"LetterInWidth", u"12a", u"100", kWidthInteger},
                      CheckCase{"BlankBeforeWidth", u" 12", u"100", kWidthInteger},
                      CheckCase{"WidthTextBeforeHeightText", u"x", u"y", kWidthInteger},
                      CheckCase{"EmptyHeight", u"100", u"", kHeightInteger},
                      CheckCase{"HeightTextBeforeWidthRange", u"0", u"", kHeightInteger},
                      CheckCase{"ZeroWidth", u"0", u"100", kWidthRange},
                      CheckCase{"WidthAboveMaximum", u"8193", u"100", kWidthRange},
                      CheckCase{"WidthRangeBeforeHeightRange", u"8193", u"0", kWidthRange},
                      CheckCase{"ElevenDigitWidth", u"12345678901", u"100", kWidthRange},
                      CheckCase{"ZeroHeight", u"100", u"0", kHeightRange},
                      CheckCase{"HeightAboveMaximum", u"100", u"8193", kHeightRange},
                      CheckCase{"MaximumBoth", u"8192", u"8192", u""},
                      CheckCase{"LeadingZeros", u"0100", u"0001", u""}),
    [](const auto& info) { return info.param.name; });

TEST_F(SaveTest, SizeMessagesAreSwedishInASwedishWindow) {
    ReopenInSwedish();
    SetSize(u"1", u"9000");
    ClickSave();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Ange ett värde mellan 1 och 8192 för höjden.");
}

// ---- Cancel -------------------------------------------------------------------------------

TEST_F(SaveTest, CancelInTheDialogChangesNothing) {
    SetSize(u"40", u"30");
    // The progress picture's cache key is kept to show that a cancel draws nothing on the bar.
    const qint64 bar = Form().ImageProgress->Picture().cacheKey();
    const WindowState before = StateOf(Form());
    ClickSave();
    ASSERT_EQ(dialogs.saveRuns().size(), 1u);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(cursorDesktop.calls.empty());
    EXPECT_EQ(StateOf(Form()).enabled, before.enabled);
    EXPECT_EQ(Form().ImageProgress->Picture().cacheKey(), bar);
    EXPECT_EQ(Form().ImageProgress->Tag, 0);
    // No entry appears in the folder, so nothing was written.
    EXPECT_EQ(EntryCount(), 0u);
}

// ---- A save in each format and direction --------------------------------------------------

struct SaveCase {
    std::string name;
    int format;
    bool horizontal;
    bool swedish;
};

class SuccessfulSave : public SaveTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SuccessfulSave, WritesTheWritersBytesAndReportsTheSeconds) {
    const SaveCase& c = GetParam();
    if (c.swedish) {
        ReopenInSwedish();
    }
    TfrmMain& form = Form();
    // The decimal separator comes from the locale set here, which is what the two regular
    // expressions below expect.
    ScopedNumberSeparators separators(NumberSeparatorsForLocale(c.swedish ? "sv_SE" : "en_US"));
    // "0023" is taken as 23.
    SetSize(u"37", u"0023");
    form.txtStartColor->SetText(u"#12ab34");
    // Colour texts keep red in the low byte of the expected values: "#12ab34" becomes 0x34AB12 and
    // "#FEDCBA" becomes 0xBADCFE.
    form.txtEndColor->SetText(u"#FEDCBA");
    form.cbFormat->setCurrentIndex(c.format);
    form.cbHorizontal->setChecked(c.horizontal);
    const fs::path path = Folder() / (c.format == kFormatPng ? "out.PNG" : "out.BMP");
    Choose(path);

    ClickSave();

    ASSERT_EQ(dialogs.saveRuns().size(), 1u);
    const auto& run = dialogs.saveRuns()[0];
    EXPECT_EQ(run.owner, form.Handle());
    // The dialog starts with no file name. Its default extension and filter follow the chosen
    // format and the window's language.
    EXPECT_EQ(run.fileName, u"");
    if (c.format == kFormatPng) {
        EXPECT_EQ(run.defaultExt, u"PNG");
        EXPECT_EQ(run.filter, c.swedish ? u"PNG-filer (*.PNG)|*.PNG" : u"PNG Files (*.PNG)|*.PNG");
    } else {
        EXPECT_EQ(run.defaultExt, u"BMP");
        EXPECT_EQ(run.filter, c.swedish ? u"BMP-filer (*.BMP)|*.BMP" : u"BMP Files (*.BMP)|*.BMP");
    }
    EXPECT_EQ(Read(path), ExpectedFile(c.format, 37, 23, 0x34AB12, 0xBADCFE, c.horizontal));
    // Exactly one entry means no other file was left next to the image.
    EXPECT_EQ(EntryCount(), 1u);

    ExpectRestored();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].style & 0xF0, MB_ICONINFORMATION);
    const QString text = QString::fromStdU16String(boxes[0].text);
    // The seconds always have two decimals after the separator.
    const QRegularExpression done(
        c.swedish ? QStringLiteral("^Klart! Det tog \\d+,\\d\\d sekund\\(er\\)\\.$")
                  : QStringLiteral("^Done! That took \\d+\\.\\d\\d second\\(s\\)\\.$"));
    EXPECT_TRUE(done.match(text).hasMatch()) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Saves, SuccessfulSave,
    ::testing::Values(SaveCase{"PngHorizontalEnglish", kFormatPng, true, false},
                      SaveCase{"PngVerticalSwedish", kFormatPng, false, true},
                      SaveCase{"BmpHorizontalSwedish", kFormatBmp, true, true},
                      SaveCase{"BmpVerticalEnglish", kFormatBmp, false, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(SaveTest, TheSeparatorsAreTheLocalesEvenInAnEnglishWindow) {
    ScopedNumberSeparators separators(NumberSeparatorsForLocale("sv_SE"));
    SetSize(u"8", u"8");
    Choose(Folder() / "a.PNG");
    ClickSave();
    ASSERT_EQ(boxes.size(), 1u);
    const QString text = QString::fromStdU16String(boxes[0].text);
    // The window is English, but the locale is Swedish, so the message has English words with a
    // comma separator.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Done! That took \\d+,\\d\\d second\\(s\\)\\.$"))
                    .match(text)
                    .hasMatch())
        << text.toStdString();
}

TEST_F(SaveTest, AnExistingFileIsReplacedByTheNewImage) {
    const fs::path path = Folder() / "old.BMP";
    std::ofstream(path, std::ios::binary) << "an older picture";
    SetSize(u"5", u"4");
    Form().cbFormat->setCurrentIndex(kFormatBmp);
    Choose(path);
    ClickSave();
    // The whole old content is replaced. The colours are the ones the window opens with, since
    // this test sets none.
    EXPECT_EQ(Read(path), ExpectedFile(kFormatBmp, 5, 4, 0xFF0000, 0x000000, true));
    EXPECT_EQ(EntryCount(), 1u);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].style & 0xF0, MB_ICONINFORMATION);
}

TEST_F(SaveTest, AGroupReadableFileStaysGroupReadable) {
    const fs::path path = Folder() / "shared.PNG";
    std::ofstream(path, std::ios::binary) << "an older picture";
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    SetSize(u"5", u"4");
    Form().cbFormat->setCurrentIndex(kFormatPng);
    Choose(path);
    ClickSave();
    EXPECT_EQ(Read(path), ExpectedFile(kFormatPng, 5, 4, 0xFF0000, 0x000000, true));
    // The old owner-read, owner-write, group-read mode must survive the replacement.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(EntryCount(), 1u);
}

// ---- Failures -----------------------------------------------------------------------------

const std::string kOld = "the picture the user had";

struct FailureCase {
    std::string name;
    // Prepares the folder and answers the path the user chooses.
    fs::path (*path)(const fs::path& folder);
};

class FailedSave : public SaveTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailedSave, ReportsTheFailureRestoresTheWindowAndLeavesNoFile) {
    // The case's function may create entries in the folder, so the count is taken after it and
    // must not change.
    const fs::path path = GetParam().path(Folder());
    if (path == "/dev/full" && !fs::exists(path)) {
        // /dev/full exists only on some systems; without it the case is skipped.
        GTEST_SKIP() << "no /dev/full here";
    }
    const std::size_t entries = EntryCount();
    SetSize(u"64", u"48");
    Choose(path);
    ClickSave();
    ExpectFailureReported();
    ExpectRestored();
    EXPECT_EQ(EntryCount(), entries);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, FailedSave,
    ::testing::Values(FailureCase{"FolderWithoutTheParent",
                                  [](const fs::path& d) { return d / "missing" / "a.PNG"; }},
                      FailureCase{"FolderStandingAtThePath",
                                  [](const fs::path& d) {
                                      fs::create_directory(d / "a.PNG");
                                      return d / "a.PNG";
                                  }},
                      FailureCase{"PathThroughAFile",
                                  [](const fs::path& d) {
                                      std::ofstream(d / "plain") << "x";
                                      return d / "plain" / "a.PNG";
                                  }},
                      FailureCase{"FullDevice",
                                  [](const fs::path&) { return fs::path("/dev/full"); }}),
    [](const auto& info) { return info.param.name; });

TEST_F(SaveTest, ADiskFillingUpDuringTheWriteKeepsTheOldFile) {
    const fs::path path = Folder() / "a.PNG";
    std::ofstream(path, std::ios::binary) << kOld;
    // Armed before the click, so the failure strikes while this 300×200 picture is being written.
    nyanso::testing::FillTheDiskAfter(100);
    SetSize(u"300", u"200");
    Choose(path);
    ClickSave();
    ExpectFailureReported();
    ExpectRestored();
    // The old bytes must survive and no second entry may be left.
    EXPECT_EQ(Read(path), kOld);
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(SaveTest, NoMemoryForTheImageIsAFailureAndWritesNothing) {
    const fs::path path = Folder() / "a.BMP";
    std::ofstream(path, std::ios::binary) << kOld;
    Form().cbFormat->setCurrentIndex(kFormatBmp);
    SetSize(u"16", u"16");
    Choose(path);
    {
        // The allocation failure lasts only for the click, so the checks afterwards run normally.
        ScopedBitmapAllocFailure noMemory;
        ClickSave();
    }
    ExpectFailureReported();
    ExpectRestored();
    EXPECT_EQ(Read(path), kOld);
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(SaveTest, WithoutAFormatTheSaveIsRefusedBeforeTheDialogAndAsksForOne) {
    // Index −1 leaves no format selected, so the save is refused before the dialog, with no cursor
    // change and no file.
    Form().cbFormat->setCurrentIndex(-1);
    SetSize(u"16", u"16");
    Choose(Folder() / "a.PNG");
    ClickSave();
    EXPECT_TRUE(dialogs.saveRuns().empty());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Choose a file format.");
    EXPECT_EQ(boxes[0].style & 0xF0, MB_ICONERROR);
    EXPECT_TRUE(cursorDesktop.calls.empty());
    EXPECT_EQ(EntryCount(), 0u);
}

TEST_F(SaveTest, WithoutAFormatASwedishWindowAsksForOneInSwedish) {
    ReopenInSwedish();
    Form().cbFormat->setCurrentIndex(-1);
    SetSize(u"16", u"16");
    ClickSave();
    EXPECT_TRUE(dialogs.saveRuns().empty());
    ASSERT_EQ(boxes.size(), 1u);
    // The same refusal comes in Swedish in a Swedish window.
    EXPECT_EQ(boxes[0].text, u"Välj ett filformat.");
}

}  // namespace
}  // namespace nyanso::uitest
