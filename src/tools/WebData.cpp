// SPDX-License-Identifier: GPL-3.0-or-later
// Writes what the web page shows of both screens, for the page's build: as JSON, the layout
// tables with every position, size, caption, colour, font and tab stop, the texts of the
// boxes and messages and what assistive technology is told, the speed bar, the chart's look,
// the hint's marks, the help in every language, the icon, and the translations of the Qt
// Linguist files given; and the ring icon in the sizes a web app's manifest names. The page is
// built from this, so that it shows what the desktop shows without a caption typed twice.
//
//     kelvoran-web-data FOLDER [TRANSLATIONS.ts ...]
//
// writes FOLDER/screens.json and FOLDER/icon-SIDE.png for each side of ManifestIconSides.

#include "core/savegame/WholeFile.h"
#include "pictures/IconImages.h"
#include "pictures/Tiles.h"
#include "screens/chart/ChartWindow.h"
#include "screens/game/GameScreen.h"
#include "screens/game/GameScreenLayout.h"
#include "screens/game/GameScreenTexts.h"
#include "screens/game/HintMarks.h"
#include "screens/help/HelpWindow.h"
#include "screens/settings/SettingsScreen.h"
#include "screens/settings/SettingsScreenLayout.h"
#include "screens/widgets/QtPixels.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTranslator>
#include <QXmlStreamReader>

#include <array>
#include <cstdio>
#include <span>
#include <vector>

namespace kelvoran {
namespace {

// The sides of the icons the manifest names: what a phone's home screen and an installed
// app's window and splash screen take.
constexpr std::array<int, 3> ManifestIconSides{48, 192, 512};

// The tables hold their texts as narrow UTF-8 strings, and each of them passes through here on its
// way into JSON. Nothing is translated: the source text itself is written. A null pointer would
// come out as an empty string, so callers that must tell "no text" from "empty text" test the
// pointer first, as CounterBindingsJson does.
QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

// Gives an array of red, green and blue, or JSON null when there is no colour, which keeps "none
// set" apart from black: {0, 192, 192} becomes [0,192,192], black [0,0,0]. A plain Rgb converts to
// the optional by itself, so fixed colours can be passed directly.
QJsonValue Colour(const std::optional<Rgb>& colour) {
    if (!colour) {
        return QJsonValue::Null;
    }
    return QJsonArray{colour->Red, colour->Green, colour->Blue};
}

// The names are part of the format of screens.json, so changing one here changes what its reader
// must look for. The switch has no default, which lets a compiler that checks switches point out a
// kind without a case; such a kind would be written as an empty string.
QString KindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::Button:
        return QStringLiteral("Button");
    case ControlKind::CaptionLabel:
        return QStringLiteral("CaptionLabel");
    case ControlKind::LeadingLabel:
        return QStringLiteral("LeadingLabel");
    case ControlKind::ValueLabel:
        return QStringLiteral("ValueLabel");
    case ControlKind::FixedLabel:
        return QStringLiteral("FixedLabel");
    case ControlKind::ScrollBar:
        return QStringLiteral("ScrollBar");
    case ControlKind::Picture:
        return QStringLiteral("Picture");
    case ControlKind::TextBox:
        return QStringLiteral("TextBox");
    case ControlKind::List:
        return QStringLiteral("List");
    }
    return {};
}

// Turns one layout table into an object, with its controls as an array in table order, so a
// control's position there is its index in the table. Both screens get the same title, GameTitle;
// the name passed in is what tells them apart.
QJsonObject ScreenData(const char* name, QSize size, Rgb ground,
                       std::span<const ControlSpec> table) {
    QJsonArray controls;
    for (const ControlSpec& control : table) {
        // Captions go out as source texts, the same strings that key each language's Texts, so a
        // caption can be looked up there as it stands. A missing text colour or background stays
        // null.
        controls.append(QJsonObject{
            {QStringLiteral("name"), Utf8(control.Name)},
            {QStringLiteral("kind"), KindName(control.Kind)},
            {QStringLiteral("x"), control.Rect.x()},
            {QStringLiteral("y"), control.Rect.y()},
            {QStringLiteral("width"), control.Rect.width()},
            {QStringLiteral("height"), control.Rect.height()},
            {QStringLiteral("caption"), Utf8(control.Caption)},
            {QStringLiteral("textColour"), Colour(control.TextColour)},
            {QStringLiteral("background"), Colour(control.Background)},
            {QStringLiteral("fontPixels"), control.FontPixels},
            {QStringLiteral("bold"), control.Bold},
            {QStringLiteral("tabOrder"), control.TabOrder},
            {QStringLiteral("framed"), control.Framed},
            {QStringLiteral("visible"), control.Visible},
        });
    }
    return {
        {QStringLiteral("name"), Utf8(name)},           {QStringLiteral("title"), Utf8(GameTitle)},
        {QStringLiteral("width"), size.width()},        {QStringLiteral("height"), size.height()},
        {QStringLiteral("background"), Colour(ground)}, {QStringLiteral("controls"), controls},
    };
}

// Works as KindName does: fixed names for the output, and an empty string for a value without a
// case.
QString FeatureName(MatchFeature feature) {
    switch (feature) {
    case MatchFeature::TimeLimit:
        return QStringLiteral("TimeLimit");
    case MatchFeature::CellGain:
        return QStringLiteral("CellGain");
    case MatchFeature::RedGain:
        return QStringLiteral("RedGain");
    }
    return {};
}

// Joins each binding to its label: binding.Label is an index into GameScreenLayout, and the name
// found there equals the one ScreenData writes for the same control, so the two lists can be
// matched by name.
QJsonArray CounterBindingsJson() {
    QJsonArray bindings;
    for (const CounterBinding& binding : CounterBindings) {
        // Group and spoken text may be absent and are then written as null. The present values are
        // wrapped in QJsonValue because both sides of the conditional need a common type, which a
        // QString and QJsonValue::Null do not have.
        bindings.append(QJsonObject{
            {QStringLiteral("name"), Utf8(GameScreenLayout[binding.Label].Name)},
            // The page finds the label's caption by this number among those the game gives.
            {QStringLiteral("caption"), static_cast<int>(binding.Caption)},
            {QStringLiteral("group"),
             binding.Group ? QJsonValue(FeatureName(*binding.Group)) : QJsonValue::Null},
            {QStringLiteral("spoken"),
             binding.Spoken ? QJsonValue(Utf8(binding.Spoken)) : QJsonValue::Null},
        });
    }
    return bindings;
}

// Describes the input fields of the settings screen by the names of their controls, which are
// those ScreenData writes for SettingsScreenLayout. Limits come from the field itself, controls
// from ControlsOf.
QJsonArray SettingsFields() {
    QJsonArray fields;
    for (const SettingsField& field : SettingsFieldTable) {
        const SettingControls& controls = ControlsOf(field);
        // Input and Label are used directly as indexes, but the range and note labels are
        // optional. This looks the name up only when there is one, and gives null otherwise.
        const auto name = [](std::optional<SettingsControl> control) {
            return control ? QJsonValue(Utf8(SettingsScreenLayout[*control].Name))
                           : QJsonValue::Null;
        };
        // An input kind other than TextBox is written as List, so a third kind would need its own
        // case here.
        fields.append(QJsonObject{
            {QStringLiteral("control"), Utf8(SettingsScreenLayout[controls.Input].Name)},
            {QStringLiteral("label"), Utf8(SettingsScreenLayout[controls.Label].Name)},
            {QStringLiteral("kind"),
             field.Kind == InputKind::TextBox ? QStringLiteral("TextBox") : QStringLiteral("List")},
            {QStringLiteral("lowest"), field.Lowest},
            {QStringLiteral("highest"), field.Highest},
            // The labels beside it that tell its range and what 0 means.
            {QStringLiteral("range"), name(controls.Range)},
            {QStringLiteral("note"), name(controls.Note)},
        });
    }
    return fields;
}

// These names become the keys of stepTexts. A step without a case would get the empty key, and a
// second such step would replace the first.
QString StepName(FileStep step) {
    switch (step) {
    case FileStep::Open:
        return QStringLiteral("Open");
    case FileStep::Find:
        return QStringLiteral("Find");
    case FileStep::NotAFile:
        return QStringLiteral("NotAFile");
    case FileStep::ReadOnlyFile:
        return QStringLiteral("ReadOnlyFile");
    case FileStep::ReadOnlyFolder:
        return QStringLiteral("ReadOnlyFolder");
    case FileStep::Create:
        return QStringLiteral("Create");
    case FileStep::Permissions:
        return QStringLiteral("Permissions");
    case FileStep::Read:
        return QStringLiteral("Read");
    case FileStep::Write:
        return QStringLiteral("Write");
    case FileStep::Flush:
        return QStringLiteral("Flush");
    case FileStep::Close:
        return QStringLiteral("Close");
    case FileStep::Rename:
        return QStringLiteral("Rename");
    }
    return {};
}

// The step texts become an object keyed by step name, so the order of FileStepTexts does not
// matter. The counter names stay an array, because there the position is all that says which
// counter a name belongs to.
QJsonObject FileTexts() {
    QJsonObject steps;
    // Inserting under an existing key replaces its value: if a step stood in the table twice, the
    // later text would win.
    for (const StepText& text : FileStepTexts) {
        steps.insert(StepName(text.Step), Utf8(text.Text));
    }
    QJsonArray counters;
    for (const char* name : CounterNames) {
        counters.append(Utf8(name));
    }
    // The size limit is cast to qint64 to select QJsonValue's 64-bit integer constructor, whatever
    // integer type the constant has.
    return {
        {QStringLiteral("filterDescription"), Utf8(FilterDescription)},
        {QStringLiteral("filterPattern"), Utf8(FilterPattern)},
        {QStringLiteral("messageTitle"), Utf8(MessageTitle)},
        {QStringLiteral("saveFailed"), Utf8(SaveFailed)},
        {QStringLiteral("loadFailed"), Utf8(LoadFailed)},
        {QStringLiteral("stepTexts"), steps},
        {QStringLiteral("endsEarly"), Utf8(EndsEarlyText)},
        {QStringLiteral("invalidNumber"), Utf8(InvalidNumberText)},
        {QStringLiteral("unreadableCounter"), Utf8(UnreadableCounterText)},
        {QStringLiteral("titleName"), Utf8(TitleName)},
        {QStringLiteral("rowName"), Utf8(RowName)},
        {QStringLiteral("counterNames"), counters},
        {QStringLiteral("largestFileRead"), static_cast<qint64>(LargestFileRead)},
    };
}

QJsonObject EndBoxJson(const EndBox& box) {
    return {{QStringLiteral("text"), Utf8(box.Text)}, {QStringLiteral("title"), Utf8(box.Title)}};
}

// The start size comes from ChartWindow, the rest from ChartLook. The titles and legend entries
// are source texts, like the captions of the screens.
QJsonObject ChartJson() {
    return {
        {QStringLiteral("title"), Utf8(ChartLook::Title)},
        {QStringLiteral("width"), ChartWindow::StartSize.width()},
        {QStringLiteral("height"), ChartWindow::StartSize.height()},
        {QStringLiteral("blue"), Colour(ChartLook::Blue)},
        {QStringLiteral("red"), Colour(ChartLook::Red)},
        {QStringLiteral("ground"), Colour(ChartLook::Ground)},
        {QStringLiteral("axis"), Colour(ChartLook::Axis)},
        {QStringLiteral("limitMark"), Colour(ChartLook::LimitMark)},
        {QStringLiteral("reinforcementMark"), Colour(ChartLook::ReinforcementMark)},
        {QStringLiteral("margin"), ChartLook::Margin},
        {QStringLiteral("fontPixels"), ChartLook::FontPixels},
        {QStringLiteral("smallestCountTop"), ChartLook::SmallestCountTop},
        {QStringLiteral("textHeight"), ChartLook::TextHeight},
        {QStringLiteral("legendSample"), ChartLook::LegendSample},
        {QStringLiteral("legendGap"), ChartLook::LegendGap},
        {QStringLiteral("countTitle"), Utf8(ChartLook::CountTitle)},
        {QStringLiteral("generationTitle"), Utf8(ChartLook::GenerationTitle)},
        {QStringLiteral("blueEntry"), Utf8(ChartLook::BlueEntry)},
        {QStringLiteral("redEntry"), Utf8(ChartLook::RedEntry)},
        {QStringLiteral("limitEntry"), Utf8(ChartLook::LimitEntry)},
        {QStringLiteral("reinforcementEntry"), Utf8(ChartLook::ReinforcementEntry)},
    };
}

// The mark's colour is a QColor, which Colour does not take, so it is split by hand into the same
// red, green, blue array. Its alpha is not written.
QJsonObject HintJson() {
    const QColor& colour = HintMarkStyle.Colour;
    return {
        {QStringLiteral("colour"), QJsonArray{colour.red(), colour.green(), colour.blue()}},
        {QStringLiteral("inset"), HintMarkStyle.Inset},
        {QStringLiteral("shownFor"), HintMarkStyle.ShownFor},
    };
}

// The cell code names keep the order of CellCodeNames, since the array carries no other key for
// them.
QJsonObject AccessibilityJson() {
    QJsonArray codes;
    for (const char* name : CellCodeNames) {
        codes.append(Utf8(name));
    }
    return {
        {QStringLiteral("speedName"), Utf8(SpeedName)},
        {QStringLiteral("speedDescription"), Utf8(SpeedDescription)},
        {QStringLiteral("boardDescription"), Utf8(BoardDescription)},
        {QStringLiteral("boardCounts"), Utf8(BoardCounts)},
        {QStringLiteral("cursorPlace"), Utf8(CursorPlace)},
        {QStringLiteral("cellCodeNames"), codes},
    };
}

// Encodes the icon as PNG in memory and returns it as a data URL, so it travels inside
// screens.json and needs no file of its own. The buffer writes into png, which is declared first
// and so outlives it. Base64 is plain ASCII, so reading it as Latin-1 loses nothing.
QString IconDataUrl() {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ToQImage(WindowIconImage()).save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// The finished translations of a Qt Linguist file: by source text, as the page looks them
// up, and by context and source text, as Qt does; and the language it is for ("en" of
// "en_GB" as well as the whole name).
struct Translation {
    // The whole language attribute with "_" turned into "-": a file for en_GB is kept as en-GB.
    QString Language;
    // Keyed by source text alone, so when two contexts translate the same source differently, the
    // one later in the file stays.
    QJsonObject Texts;
    // Keyed by ContextKey, which keeps such texts apart.
    QHash<QString, QString> InContext;
};

// The separator U+0004 may not occur in XML 1.0 text, so it cannot be part of a context or source
// read from a file. Without it, context "AB" with source "C" and context "A" with source "BC"
// would share the key "ABC".
QString ContextKey(const QString& context, const QString& source) {
    return context + QChar(4) + source;
}

// A translation file's texts as Qt's translator would give them, so that the help the
// desktop writes in a language can be written here from the same file, piece by piece.
class FileTranslator final : public QTranslator {
public:
    // Keeps a reference, not a copy: the translation must outlive the translator and stay where it
    // is in memory.
    explicit FileTranslator(const Translation& translation) : translation_(translation) {}

    // A text not in the table gives a null string, which Qt takes as "not found" and answers with
    // the source text. The disambiguation and the plural number are ignored, so texts that differ
    // only in those share one entry.
    QString translate(const char* context, const char* source, const char*, int) const override {
        return translation_.InContext.value(
            ContextKey(QString::fromUtf8(context), QString::fromUtf8(source)));
    }
    // The base class answers for a loaded .qm file, and none is loaded here, so it would call this
    // translator empty. The answer has to come from the table instead.
    bool isEmpty() const override { return translation_.InContext.isEmpty(); }

private:
    const Translation& translation_;
};

// The help as the desktop shows it, in Japanese and in each language of the translations,
// by the language's name among them.
QJsonObject HelpJson(const std::vector<Translation>& translations) {
    // Made while no translator is installed, so this is the source text, Japanese. It must come
    // before the loop; a translation file for "ja" would replace it.
    QJsonObject html{{QStringLiteral("ja"), HelpWindow::Html()}};
    for (const Translation& translation : translations) {
        FileTranslator translator(translation);
        // One translator is installed at a time, around one call of Html. A text that a language
        // lacks thus falls back to the Japanese source and not to another language's translation.
        QCoreApplication::installTranslator(&translator);
        html.insert(translation.Language, HelpWindow::Html());
        QCoreApplication::removeTranslator(&translator);
    }
    return {{QStringLiteral("title"), Utf8(HelpWindow::Title)}, {QStringLiteral("html"), html}};
}

// Reads the file in one pass, remembering the latest context and source, and files each
// translation under them. This relies on the order of a Linguist file: the name before its
// messages, and the source before its translation. Returns nothing, after saying why on stderr, if
// the file cannot be opened, is not well-formed or names no language.
std::optional<Translation> ReadTranslation(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "kelvoran-web-data: cannot read %s\n", qPrintable(path));
        return std::nullopt;
    }
    Translation translation;
    QXmlStreamReader xml(&file);
    QString source;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QStringLiteral("context")) {
            // Emptying the context is what lets the next name element through: only the first
            // non-empty name after a context's start is taken.
            context.clear();
        } else if (xml.name() == QStringLiteral("name") && context.isEmpty()) {
            context = xml.readElementText();
        } else if (xml.name() == QStringLiteral("TS")) {
            translation.Language = xml.attributes().value(QStringLiteral("language")).toString();
        } else if (xml.name() == QStringLiteral("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QStringLiteral("translation")) {
            // What the translator has not finished, or what the program no longer says, the
            // desktop does not show either.
            const bool done = xml.attributes().value(QStringLiteral("type")).isEmpty();
            // By default a child element here would be an error and the whole file would be
            // refused. Plural translations have such children, numerusform, and their text is
            // taken in instead.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (done && !text.isEmpty() && !source.isEmpty()) {
                translation.Texts.insert(source, text);
                translation.InContext.insert(ContextKey(context, source), text);
            }
        }
    }
    // Two cases: broken or truncated XML sets the reader's error, while well-formed XML of another
    // kind leaves the language empty.
    if (xml.hasError() || translation.Language.isEmpty()) {
        std::fprintf(stderr, "kelvoran-web-data: %s is no translation file: %s\n", qPrintable(path),
                     qPrintable(xml.errorString()));
        return std::nullopt;
    }
    // Web language tags are written with hyphens. It is done once here, so the keys of the
    // translations and of the help agree.
    translation.Language.replace(QLatin1Char('_'), QLatin1Char('-'));
    return translation;
}

} // namespace
} // namespace kelvoran

// Gathers everything in memory first and writes last, so a bad translation file leaves the folder
// untouched. Exits with 2 for wrong usage, 1 when a file cannot be read or written, and 0 when all
// is written.
int main(int argc, char* argv[]) {
    using namespace kelvoran;
    // Needed for installing translators and for the decoded arguments. No GUI application is
    // needed, as the icons are drawn as QImage, which works without a display.
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The program's own name counts as one, so the folder alone makes 2 and is enough; translation
    // files are optional.
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: kelvoran-web-data FOLDER [TRANSLATIONS.ts ...]\n");
        return 2;
    }

    std::vector<Translation> read;
    QJsonObject translations;
    for (const QString& path : arguments.mid(2)) {
        std::optional<Translation> translation = ReadTranslation(path);
        if (!translation) {
            return 1;
        }
        // The insertion must come before the move, which may leave the translation empty. Of two
        // files for the same language, the later one replaces the earlier, here and in the help.
        translations.insert(translation->Language, translation->Texts);
        read.push_back(std::move(*translation));
    }

    QJsonArray levels;
    for (const char* text : LevelTexts) {
        levels.append(Utf8(text));
    }
    QJsonArray fonts;
    for (const char* family : ScreenFontFamilies) {
        fonts.append(Utf8(family));
    }

    // HelpJson installs and removes its translators while this object is being built. The other
    // texts pass through Utf8 and stay in the source language regardless.
    const QJsonObject data{
        {QStringLiteral("fontFamilies"), fonts},
        {QStringLiteral("game"),
         ScreenData("Form1", GameScreen::ClientSize, GameScreenGround, GameScreenLayout)},
        {QStringLiteral("settings"), ScreenData("Form2", SettingsScreen::ClientSize,
                                                SettingsScreenGround, SettingsScreenLayout)},
        // The game screen's title while the computer plays blue.
        {QStringLiteral("autoTitle"), Utf8(AutoTitle)},
        // Its titles while a challenge is played (%1, its code), the same while the computer
        // plays it, and while a replay is shown.
        {QStringLiteral("challengeTitle"), Utf8(ChallengeTitle)},
        {QStringLiteral("challengeAutoTitle"), Utf8(ChallengeAutoTitle)},
        {QStringLiteral("replayTitle"), Utf8(ReplayTitle)},
        {QStringLiteral("counterBindings"), CounterBindingsJson()},
        {QStringLiteral("counterTexts"),
         QJsonObject{{QStringLiteral("periodPrefix"), Utf8(PeriodPrefix)},
                     {QStringLiteral("amountOpen"), Utf8(AmountOpen)},
                     {QStringLiteral("amountClose"), Utf8(AmountClose)},
                     {QStringLiteral("levelOpen"), Utf8(LevelOpen)},
                     {QStringLiteral("levelClose"), Utf8(LevelClose)},
                     {QStringLiteral("spokenLevel"), Utf8(SpokenLevel)}}},
        {QStringLiteral("levelTexts"), levels},
        {QStringLiteral("settingsFields"), SettingsFields()},
        {QStringLiteral("speed"), QJsonObject{{QStringLiteral("fastest"), FastestInterval},
                                              {QStringLiteral("slowest"), SlowestInterval},
                                              {QStringLiteral("step"), IntervalStep},
                                              {QStringLiteral("page"), IntervalPage},
                                              {QStringLiteral("first"), FirstInterval}}},
        {QStringLiteral("endBoxes"), QJsonObject{{QStringLiteral("Won"), EndBoxJson(WonBox)},
                                                 {QStringLiteral("Lost"), EndBoxJson(LostBox)}}},
        {QStringLiteral("files"), FileTexts()},
        {QStringLiteral("chart"), ChartJson()},
        {QStringLiteral("hint"), HintJson()},
        {QStringLiteral("accessibility"), AccessibilityJson()},
        {QStringLiteral("help"), HelpJson(read)},
        {QStringLiteral("icon"), IconDataUrl()},
        {QStringLiteral("translations"), translations},
    };

    const QString folder = arguments.at(1);
    const auto cannotWrite = [](const QString& path) {
        std::fprintf(stderr, "kelvoran-web-data: cannot write %s\n", qPrintable(path));
        return 1;
    };
    // Creates missing parent folders too, and also succeeds when the folder is already there.
    if (!QDir().mkpath(folder)) {
        return cannotWrite(folder);
    }
    const QString json = folder + QStringLiteral("/screens.json");
    // QSaveFile writes to a temporary file and puts it in place on commit. Returning before that
    // leaves an earlier screens.json as it was.
    QSaveFile out(json);
    // The order matters: open, write, then commit, each tried only if the one before succeeded. A
    // failed write returns -1.
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(QJsonDocument(data).toJson(QJsonDocument::Compact)) < 0 || !out.commit()) {
        return cannotWrite(json);
    }
    // With the folder "web", the first round writes web/icon-48.png. Each file is committed by
    // itself, so a failure here leaves screens.json and the icons before it in place.
    for (const int side : ManifestIconSides) {
        const QString path = QStringLiteral("%1/icon-%2.png").arg(folder).arg(side);
        QSaveFile icon(path);
        if (!icon.open(QIODevice::WriteOnly) || !ToQImage(IconImage(side)).save(&icon, "PNG") ||
            !icon.commit()) {
            return cannotWrite(path);
        }
    }
    return 0;
}
