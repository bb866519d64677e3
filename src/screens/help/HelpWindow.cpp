// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/help/HelpWindow.h"

#include "screens/game/GameScreenKeys.h"
#include "screens/game/GameScreenLayout.h"
#include "screens/settings/SettingsScreenLayout.h"
#include "screens/widgets/Layout.h"
#include "screens/widgets/WindowIcon.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <span>

namespace kelvoran {

namespace {

// Builds the help as one rich-text string and shows it in a read-only browser. HelpText collects
// the HTML, HelpWindow::Html fills it from translated texts and from the key and layout tables of
// the screens, and the constructor hands the result to the browser. Text turns the same HTML into
// plain text, so the two can't differ in content. Html and Text are static and need no window,
// while ShowSection relies on the browser the constructor made.
constexpr QSize StartSize{600, 640};

// How the help names a key of the game screen: a shortcut as keyboards have it, any other
// key in words.
QString KeyName(const GameKey& key) {
    // PortableText gives the same spelling on every platform and in every language, such as
    // "Ctrl+H", which is also how the help's paragraphs write the keys. A name in words is looked
    // up in HelpWindow's own translation context.
    if (key.Shortcut) {
        return QKeySequence(*key.Shortcut).toString(QKeySequence::PortableText);
    }
    return HelpWindow::tr(key.Name);
}

// The help in rich text, built a piece at a time; every text is escaped on its way in.
class HelpText {
public:
    void Heading(const QString& text) { html_ += Tagged("h3", text); }
    void Paragraph(const QString& text) { html_ += Tagged("p", text); }
    void List(std::initializer_list<QString> items) {
        html_ += QStringLiteral("<ul>");
        for (const QString& item : items) {
            html_ += Tagged("li", item);
        }
        html_ += QStringLiteral("</ul>");
    }

    // Rows and sections are only valid between this and EndTable, which writes the closing tag.
    // The table has two columns, so a section heading spans both.
    void BeginTable(const QString& keyHeading, const QString& whatHeading) {
        html_ += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\"><tr>") +
                 Tagged("th", keyHeading) + Tagged("th", whatHeading) + QStringLiteral("</tr>");
    }
    // A section of the table, with the anchor it is opened at when one is given.
    void Section(const QString& text, const QString& anchor = QString()) {
        // The heading is escaped before the anchor goes in front of it, or the anchor's tag would
        // be shown as text. The anchor itself goes in unescaped, so it must be a plain name
        // without quotes or markup.
        QString heading = text.toHtmlEscaped();
        if (!anchor.isEmpty()) {
            heading = QStringLiteral("<a name=\"") + anchor + QStringLiteral("\"></a>") + heading;
        }
        html_ += QStringLiteral("<tr><th colspan=\"2\" align=\"left\">") + heading +
                 QStringLiteral("</th></tr>");
    }
    void Row(const QString& key, const QString& what) {
        html_ += QStringLiteral("<tr>") + Tagged("td", key) + Tagged("td", what) +
                 QStringLiteral("</tr>");
    }
    // A row for each button of a screen: its access key with Alt, and the command it gives.
    void ButtonRows(std::span<const ControlSpec> layout, const char* context) {
        for (const ControlSpec& control : layout) {
            if (control.Kind != ControlKind::Button) {
                continue;
            }
            // The caption is translated first, in the screen's own context, because the access key
            // is taken from the translated caption and can differ between languages. A button
            // whose caption has no access key gets no row.
            const QString caption = QCoreApplication::translate(context, control.Caption);
            if (const std::optional<QChar> key = AccessKeyOf(caption)) {
                Row(QStringLiteral("Alt+") + *key, WithoutAccessKey(caption));
            }
        }
    }
    void EndTable() { html_ += QStringLiteral("</table>"); }

    const QString& Html() const { return html_; }

private:
    // Escapes the text but not the tag: "p" with "a<b" gives "<p>a&lt;b</p>". Markup passed as
    // text is therefore shown literally.
    static QString Tagged(const char* tag, const QString& text) {
        const QString name = QString::fromLatin1(tag);
        return QLatin1Char('<') + name + QLatin1Char('>') + text.toHtmlEscaped() +
               QStringLiteral("</") + name + QLatin1Char('>');
    }

    QString html_;
};

} // namespace

// Qt::Window makes this a window of its own even with a parent, which still owns it and deletes
// it.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(tr(Title));
    setWindowIcon(WindowIcon());
    resize(StartSize);
    auto* text = new QTextBrowser(this);
    // ShowSection finds the browser by this name, so the two must change together.
    text->setObjectName(QStringLiteral("txtHelp"));
    text->setFont(ScreenFont(13, false));
    text->setOpenLinks(false);
    text->setHtml(Html());
    // Takes the title set above, so setWindowTitle has to come first.
    text->setAccessibleName(windowTitle());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->setContentsMargins(8, 8, 8, 8);
    // The first key is wrapped so that both list entries have the same type. The shortcuts belong
    // to the window and so work while the browser has the focus.
    for (const QKeyCombination key : {QKeyCombination(Qt::Key_Escape), Qt::CTRL | Qt::Key_W}) {
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this,
                &QWidget::close);
    }
}

void HelpWindow::ShowSection(const char* anchor) {
    auto* text = findChild<QTextBrowser*>(QStringLiteral("txtHelp"));
    // An anchor that isn't in the text leaves the view where it is.
    text->scrollToAnchor(QString::fromLatin1(anchor));
}

QString HelpWindow::Html() {
    HelpText help;
    help.Heading(tr("ゲームの目的"));
    help.Paragraph(tr("50×50マスの盤で、あなたの青いセルと敵の赤いセルが戦います。"
                      "盤の上下と左右の端はつながっています。"));
    help.Paragraph(tr("赤がいなくなれば勝ち、赤が盤を埋め尽くせば負けです。"));

    help.Heading(tr("セルの置き方"));
    help.Paragraph(tr("盤の空いたマスを押すと、手持ちセルを1つ使って緑のセルを置きます。"
                      "緑のセルをもう一度押すと取り消せます。"));
    help.Paragraph(
        tr("赤いセルのすぐそば（まわり1マス以内）には置くことも取り消すこともできません。"));
    help.Paragraph(tr("緑のセルは次の世代で青になります。盤を押すと、ゲームは一時停止します。"));
    help.Paragraph(tr("キーボードでも遊べます。盤を選んで矢印キーでカーソルを動かし、"
                      "スペースキーかEnterキーでカーソルの場所を押します。"));

    help.Heading(tr("世代の進み方（まわりの8マスで決まります）"));
    help.List({
        tr("青がちょうど3つ：そのマスは青になります（赤のセルも青に変わります）。"
           "ただし、青のセルでとなりに赤があれば消えます。"),
        tr("青がちょうど2つで赤がない：そのマスはそのままです。"),
        tr("そうでなく赤がちょうど3つ：そのマスは赤になります（青のセルも赤に変わります）。"
           "ただし、赤のセルでとなりに青があれば消えます。"),
        tr("赤がちょうど2つで青がない：そのマスはそのままです。"),
        tr("制限時間を過ぎると、赤が5つ以上のマスも赤になります。"),
        tr("それ以外のマスは空きになります。"),
    });
    help.Paragraph(tr("手持ちセルと赤は、設定した時間ごとに増えます。"));

    help.Heading(tr("コンピューターの手助け"));
    help.Paragraph(tr("Ctrl+H（ヒント）：コンピューターがいま置く場所を、盤の上に白い点で"
                      "示します（黄色の枠はキーボードのカーソルです）。点を押すとそこにセルを置き、"
                      "残りの点はそのまま残ります。点は、次の世代に進むか、ほかの場所を押すか、"
                      "しばらくたつと消えます。速く進めていても、少しの間は残ります。"));
    help.Paragraph(tr("置かないほうがよいときや手持ちセルが足りないときは、盤の中ほどにそう"
                      "書きます。"));
    help.Paragraph(tr("Ctrl+D（自動）：コンピューターが青を打ちます。そのあいだ、ウィンドウの"
                      "タイトルに「（自動）」と出ます。もう一度押すか、ゲームが終わるか、"
                      "リトライやロードで別のゲームになると止まります。"));

    help.Heading(tr("挑戦とリプレイ"));
    help.Paragraph(tr("挑戦は、設定と赤の出方を決める短いコードです。同じコードなら、"
                      "だれが遊んでも同じ赤が現れます。Ctrl+J でコードを入力するとその挑戦が"
                      "始まり、タイトルに「（挑戦 コード）」と出ます。挑戦が終わると、同じ挑戦を"
                      "コンピューターが遊んだ結果も出ます。リトライで普通のゲームに戻ります。"));
    help.Paragraph(tr("Ctrl+R で、いまの試合の記録をリプレイ（.kvr）としてセーブします。"
                      "ロードでリプレイを開くと、盤の上で試合がもう一度進みます。開始/一時停止で"
                      "進めたり止めたり、コマ送りで1世代ずつ進め、速さのバーで速さを変えます。"
                      "Ctrl+P を押すと、表示している世代から続きを自分で遊べます。"
                      "リプレイのあいだ、盤を押しても何も起きません。"));

    help.Heading(tr("キー"));
    help.BeginTable(tr("キー"), tr("はたらき"));
    help.Section(tr("ゲーム画面"));
    // Button rows come from the same layout tables that describe the screens' controls, so a
    // changed caption or access key shows up here by itself.
    help.ButtonRows(GameScreenLayout, GameScreenContext);
    for (const GameKey& key : GameScreenKeys) {
        help.Row(KeyName(key), tr(key.Does));
    }
    // This anchor is what ShowSection needs to reach the settings keys.
    help.Section(tr("設定画面"), QString::fromLatin1(SettingsSection));
    help.ButtonRows(SettingsScreenLayout, SettingsScreenContext);
    // The rows with literal keys are not drawn from a table: a change to the shortcuts in the
    // constructor must be repeated here by hand.
    help.Row(QStringLiteral("Tab"), tr("次の設定へ"));
    help.Row(QStringLiteral("F1"), tr("このヘルプの設定画面の節"));
    help.Section(tr("推移グラフとヘルプ"));
    help.Row(QStringLiteral("Esc"), tr("推移グラフかヘルプを閉じる"));
    help.Row(QStringLiteral("Ctrl+W"), tr("ヘルプを閉じる"));
    help.EndTable();
    return help.Html();
}

QString HelpWindow::Text() {
    // Parsing the HTML in a document drops the tags and turns escaped characters back into plain
    // ones.
    QTextDocument document;
    document.setHtml(Html());
    return document.toPlainText();
}

} // namespace kelvoran
