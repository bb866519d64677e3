// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartUp.h"

#include "screens/game/ChallengeWords.h"
#include "screens/language/Translations.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <variant>

namespace kelvoran {

namespace {

constexpr std::string_view HelpText =
    R"(Usage: kelvoran [--challenge CODE] [QT-OPTION]...

ケルヴォラン (Kelvoran): a two-colour cellular automaton played as a battle, with a
Japanese interface. The game opens its windows and plays; F1 in the game shows the rules
and every key. kelvoran-cli plays saved games without a window.

  --challenge CODE  Starts with the challenge of a code: its settings and the red
                    of its seed (Ctrl+J in the game asks for one).
  -h, --help        Shows this text.
  -v, --version     Shows the version.

The options every Qt program takes are taken as well, such as -platform NAME and
-style STYLE. QT_QPA_PLATFORM=offscreen runs the game without a display.

Exit status: 0 when the game was quit, or after --help or --version; 1 when there is no
display to open the windows on; 2 when the command line is wrong. Each failure is one
line on standard error.
)";

// The options that QApplication takes out of the command line for itself: those followed by
// a value, and those that stand alone.
constexpr const char* QtValueOptions[] = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "style",         "stylesheet",
};
constexpr const char* QtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Writes a whole text to a standard stream and answers whether it got there.
bool Print(std::FILE* stream, std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
           std::fflush(stream) == 0;
}

void Problem(const std::string& problem) {
    Print(stderr, "kelvoran: " + problem + "\n");
}

int Shown(std::string_view text) {
    errno = 0;
    if (Print(stdout, text)) {
        return 0;
    }
    Problem(std::string("standard output: cannot write: ") +
            (errno != 0 ? std::strerror(errno) : "an input or output error"));
    return 1;
}

// The challenge of a code given on the command line, or the status 2 after one line that
// says why the code is none, as the game says it in the interface language: the translations
// need an application, and one without windows needs no display.
std::optional<int> ReadChallenge(const std::string& code, int argc, char* argv[],
                                 std::optional<Challenge>& challenge) {
    std::variant<Challenge, ChallengeCodeFailure> read = ReadChallengeCode(code);
    if (auto* found = std::get_if<Challenge>(&read)) {
        challenge = *found;
        return std::nullopt;
    }
    const QCoreApplication words(argc, argv);
    const Translations translations(LanguageOfEnvironment(TranslatedLanguages()));
    Problem("--challenge '" + code +
            "': " + WhyNoChallengeCode(std::get<ChallengeCodeFailure>(read), code).toStdString());
    return ExitUsage;
}

bool Unset(const char* variable) {
    const char* value = std::getenv(variable);
    return value == nullptr || *value == '\0';
}

} // namespace

std::optional<int> ReadCommandLine(int argc, char* argv[], StartRequest& request) {
    QStringList arguments;
    for (int at = 0; at < argc; ++at) {
        arguments << QString::fromLocal8Bit(argv[at]);
    }
    QCommandLineParser parser;
    // Qt's options are words after a single dash (-platform), and so are ours (-help).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption challenge(QStringLiteral("challenge"), QString(),
                                       QStringLiteral("code"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(challenge);
    QCommandLineOption platform(QStringLiteral("platform"));
    for (const char* name : QtValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        parser.addOption(option);
        if (std::string_view(name) == "platform") {
            platform = option;
        }
    }
    for (const char* name : QtFlagOptions) {
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));
    }

    if (!parser.parse(arguments)) {
        // Qt's words ("Unknown option 'x'."), as a line of ours.
        std::string problem = parser.errorText().toStdString();
        if (problem.ends_with('.')) {
            problem.pop_back();
        }
        if (!problem.empty() && problem[0] >= 'A' && problem[0] <= 'Z') {
            problem[0] = static_cast<char>(problem[0] - 'A' + 'a');
        }
        Problem(problem + " (kelvoran --help tells more)");
        return ExitUsage;
    }
    if (!parser.positionalArguments().isEmpty()) {
        Problem("unexpected argument '" + parser.positionalArguments().front().toStdString() +
                "' (kelvoran --help tells more)");
        return ExitUsage;
    }
    if (parser.isSet(help)) {
        return Shown(HelpText);
    }
    if (parser.isSet(version)) {
        return Shown("kelvoran " KELVORAN_VERSION "\n");
    }
    if (parser.isSet(challenge)) {
        if (const std::optional<int> status =
                ReadChallenge(parser.value(challenge).toStdString(), argc, argv, request.Played)) {
            return status;
        }
    }
    // Without a platform named, Qt opens the windows on the X or Wayland display of the
    // session; with neither, there is nothing to open them on.
    if (!parser.isSet(platform) && Unset("QT_QPA_PLATFORM") && Unset("DISPLAY") &&
        Unset("WAYLAND_DISPLAY")) {
        Problem("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        return ExitNoDisplay;
    }
    return std::nullopt;
}

namespace {

// What Qt said while the display check watched, in order.
struct HeldMessage {
    QtMsgType Type;
    std::string Category;
    QString Text;
};
std::vector<HeldMessage> HeldMessages;

void WatchStart(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        HeldMessages.push_back({type, context.category ? context.category : "", text});
        return;
    }
    // Qt says first what went wrong with the display (the X platform: "could not connect to
    // display :0"), then that no platform could be started at all, over several lines.
    QString reason = text.section(QLatin1Char('\n'), 0, 0);
    for (const HeldMessage& held : HeldMessages) {
        if (held.Category.starts_with("qt.qpa")) {
            reason = held.Text.section(QLatin1Char('\n'), 0, 0);
            break;
        }
    }
    Problem("no display: " + reason.trimmed().toStdString());
    std::_Exit(ExitNoDisplay);
}

} // namespace

DisplayCheck::DisplayCheck() : previous_(qInstallMessageHandler(WatchStart)) {}

DisplayCheck::~DisplayCheck() {
    Started();
}

void DisplayCheck::Started() {
    if (!watching_) {
        return;
    }
    watching_ = false;
    qInstallMessageHandler(previous_);
    for (const HeldMessage& held : HeldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.Category.c_str());
        qt_message_output(held.Type, context, held.Text);
    }
    HeldMessages.clear();
}

} // namespace kelvoran
