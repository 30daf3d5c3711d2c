/*
 * Handles what runs before the window exists. InformationRequest scans the arguments for --help or
 * --version and returns the text to print. DisplayStartGuard wraps the creation of the application
 * object: its constructor installs HoldMessage as Qt's message handler, which stores each message
 * in the shared Watch. On a fatal message it calls GiveUp, which prints NoDisplayMessage or Qt's
 * own words and exits with status 1. Started, called once the object exists (or by the
 * destructor), puts the previous handler back and replays the held messages in arrival order.
 */
#include "ui/ProgramStart.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "Version.h"
#include "platform/TextConvert.h"
#include "toolz/Toolz.h"

namespace nyanso {

namespace {

// Picks the Swedish or the English text by IsSwedish() and converts it to UTF-8 for printing
// through stdio.
std::string Text(const UString& swedish, const UString& english) {
    return ToUtf8(PickText(IsSwedish(), swedish, english));
}

// The value of an environment variable, empty when it is unset.
std::string Env(const char* name) {
    // getenv gives a null pointer for an unset variable, and building a std::string from null is
    // undefined, so null becomes the empty string here.
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A message Qt sent while the application object was being made, kept with copies of the
// texts its context points to.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    std::string file;
    std::string function;
    int line;
    QString text;
};

// State shared by the guard and the handler. active tells Started whether there is anything to
// undo, previous is the handler to put back, and held keeps the messages in arrival order.
struct Watch {
    bool active = false;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
};

// A function-local static, because HoldMessage is a plain function pointer that gets no user data
// and can only reach shared state this way.
Watch& TheWatch() {
    static Watch watch;
    return watch;
}

// Qt's xcb platform says this when the X server cannot be reached.
bool IsUnreachableDisplay(const HeldMessage& m) {
    // Matched as a substring of the message text, so a single held message containing it is
    // enough.
    return m.text.contains(QLatin1String("could not connect to display"));
}

[[noreturn]] void GiveUp(const QString& fatal) {
    Watch& watch = TheWatch();
    bool unreachable = false;
    // Only the messages held before the fatal one are searched; the fatal text itself is never
    // stored.
    for (const HeldMessage& m : watch.held) {
        unreachable = unreachable || IsUnreachableDisplay(m);
    }
    std::string out;
    if (unreachable) {
        out = NoDisplayMessage() + "\n";
    } else {
        // Something else kept Qt from starting (a broken installation, say): its own words
        // are the only clue.
        out = "nyanso: " +
              Text(u"fönstret kan inte visas; Qt säger:", u"the window cannot be shown; Qt says:") +
              "\n";
        for (const HeldMessage& m : watch.held) {
            out += m.text.toStdString() + "\n";
        }
        // The fatal message comes last because it arrived last.
        out += fatal.toStdString() + "\n";
    }
    std::fputs(out.c_str(), stderr);
    // _Exit is not required to flush stdio buffers, so the text is flushed first or it could be
    // lost.
    std::fflush(stderr);
    // Nothing has been stored yet, and the half-made application object must not be torn
    // down: leave at once.
    std::_Exit(1);
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // After the handler returns from a QtFatalMsg, Qt aborts. GiveUp exits before that can happen.
    if (type == QtFatalMsg) {
        GiveUp(text);
    }
    // A context's pointers may be null; they become empty strings because std::string cannot be
    // built from null.
    TheWatch().held.push_back({type, context.category ? context.category : "",
                               context.file ? context.file : "",
                               context.function ? context.function : "", context.line, text});
}

}  // namespace

// Looks only at argv[1] onward, and only exact matches count. The first match wins, so "nyanso
// --version --help" returns the version line.
std::optional<std::string> InformationRequest(int argc, const char* const* argv,
                                              const UString& settingsFile) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            return WindowUsage(settingsFile);
        }
        if (arg == "--version") {
            return WindowVersion();
        }
    }
    return std::nullopt;
}

std::string WindowUsage(const UString& settingsFile) {
    std::string text = Text(
        u"Användning: nyanso [/SWEDISH | /ENGLISH] [/LINES]\n"
        u"Öppnar Nyansos fönster: ritar en tvåfärgad toning och sparar den som PNG eller "
        u"BMP.\n\n"
        u"  /SWEDISH   svenskt gränssnitt, vilket språk systemet än har\n"
        u"  /ENGLISH   engelskt gränssnitt, vilket språk systemet än har\n"
        u"  /LINES     en räfflad ram och etsade linjer runt kontrollerna\n"
        u"  --help     visa den här texten och avsluta\n"
        u"  --version  visa versionen och avsluta\n",
        u"Usage: nyanso [/SWEDISH | /ENGLISH] [/LINES]\n"
        u"Opens the Nyanso window: renders a two-colour gradient and saves it as PNG or "
        u"BMP.\n\n"
        u"  /SWEDISH   Swedish interface, whatever the system's language\n"
        u"  /ENGLISH   English interface, whatever the system's language\n"
        u"  /LINES     a grooved frame and etched lines round the controls\n"
        u"  --help     show this text and exit\n"
        u"  --version  show the version and exit\n");
    // With an empty settingsFile the note about where settings are kept is left out.
    if (!settingsFile.empty()) {
        text += "\n" + Text(u"Inställningarna sparas i ", u"Settings are kept in ") +
                ToUtf8(settingsFile) + "\n";
    }
    return text;
}

std::string WindowVersion() {
    return std::string("Nyanso ") + kVersionText + "\n";
}

std::string NoDisplayMessage() {
    // An unset DISPLAY and an empty one are treated alike. DISPLAY=":1" gives "(cannot connect to
    // DISPLAY=:1)".
    const std::string display = Env("DISPLAY");
    const std::string reason =
        display.empty()
            ? Text(u"DISPLAY är inte satt", u"DISPLAY is not set")
            : Text(u"kan inte ansluta till DISPLAY=", u"cannot connect to DISPLAY=") + display;
    return "nyanso: " +
           Text(u"ingen skärm att visa fönstret på (", u"no display to show the window on (") +
           reason +
           Text(u"). Starta det från en skrivbordssession, eller under xvfb-run.",
                u"). Start it from a desktop session, or under xvfb-run.");
}

DisplayStartGuard::DisplayStartGuard() {
    Watch& watch = TheWatch();
    // Cleared so that messages left from an earlier watch are not replayed.
    watch.held.clear();
    watch.active = true;
    watch.previous = qInstallMessageHandler(HoldMessage);
}

DisplayStartGuard::~DisplayStartGuard() {
    // Ends the watch even when Started was never called. Calling both is harmless, because Started
    // returns early once active is false.
    Started();
}

void DisplayStartGuard::Started() {
    Watch& watch = TheWatch();
    if (!watch.active) {
        return;
    }
    watch.active = false;
    // The old handler goes back before the replay, so the replayed messages reach it instead of
    // landing in held again.
    qInstallMessageHandler(watch.previous);
    std::vector<HeldMessage> held;
    // The swap empties the shared list before the replay starts.
    held.swap(watch.held);
    for (const HeldMessage& m : held) {
        // The context points into the copies in held, which live until the loop ends.
        const QMessageLogContext context(m.file.c_str(), m.line, m.function.c_str(),
                                         m.category.c_str());
        qt_message_output(m.type, context, m.text);
    }
}

}  // namespace nyanso
