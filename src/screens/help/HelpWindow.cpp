// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/HelpWindow.h"

#include "widgets/Layout.h"
#include "widgets/WindowIcon.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kelvoran {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("ケルヴォランの遊び方"));
    setWindowIcon(WindowIcon());
    auto* text = new QLabel(Text(), this);
    text->setObjectName(QStringLiteral("lblHelp"));
    text->setTextFormat(Qt::PlainText);
    text->setFont(ScreenFont(13, false));
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->setContentsMargins(16, 12, 16, 12);
}

QString HelpWindow::Text() {
    return QStringLiteral(
        "■ ゲームの目的\n"
        "50×50マスの盤で、あなたの青いセルと敵の赤いセルが戦います。盤の上下と左右の端は"
        "つながっています。\n"
        "赤がいなくなれば勝ち、赤が盤を埋め尽くせば負けです。\n"
        "\n"
        "■ セルの置き方\n"
        "盤の空いたマスを押すと、手持ちセルを1つ使って緑のセルを置きます。緑のセルを"
        "もう一度押すと取り消せます。\n"
        "赤いセルのすぐそば（まわり1マス以内）には置くことも取り消すこともできません。\n"
        "緑のセルは次の世代で青になります。盤を押すと、ゲームは一時停止します。\n"
        "\n"
        "■ 世代の進み方（まわりの8マスで決まります）\n"
        "・青がちょうど3つ：そのマスは青になります（赤のセルも青に変わります）。ただし、"
        "青のセルでとなりに赤があれば消えます。\n"
        "・青がちょうど2つで赤がない：そのマスはそのままです。\n"
        "・そうでなく赤がちょうど3つ：そのマスは赤になります（青のセルも赤に変わります）。"
        "ただし、赤のセルでとなりに青があれば消えます。\n"
        "・赤がちょうど2つで青がない：そのマスはそのままです。\n"
        "・制限時間を過ぎると、赤が5つ以上のマスも赤になります。\n"
        "・それ以外のマスは空きになります。\n"
        "手持ちセルと赤は、設定した時間ごとに増えます。\n"
        "\n"
        "■ コンピューターの手助け\n"
        "Ctrl+H（ヒント）：コンピューターがいま置く場所を、盤の上に少しの間黄色の枠で示します。"
        "次の世代に進むか盤を押すと消えます。置かないほうがよいときや手持ちセルが足りないときは"
        "何も示しません。\n"
        "Ctrl+"
        "D（自動）：コンピューターが青を打ちます。もう一度押すか、ゲームが終わると止まります。\n"
        "\n"
        "■ キー\n"
        "Alt+R　リトライ　　　　　Alt+B　メニューに戻る\n"
        "Alt+E　終了する　　　　　Alt+L　ロード\n"
        "Alt+S　セーブ　　　　　　Alt+I　開始/一時停止\n"
        "Alt+K　コマ送り　　　　　Ctrl+G　推移グラフ（開く・閉じる）\n"
        "Ctrl+H　ヒント　　　　　 Ctrl+D　自動（もう一度押すと止まる）\n"
        "F1　このヘルプ\n"
        "設定画面では、Alt+S　ゲーム開始、Alt+E　終了する。");
}

} // namespace kelvoran
