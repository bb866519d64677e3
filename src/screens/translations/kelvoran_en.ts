<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>kelvoran::ChartWindow</name>
    <message>
        <source>推移グラフ</source>
        <translation>Population chart</translation>
    </message>
    <message>
        <source>セルの数</source>
        <translation>Cells</translation>
    </message>
    <message>
        <source>世代</source>
        <translation>Generation</translation>
    </message>
    <message>
        <source>青</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>赤</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>制限時間</source>
        <translation>Time limit</translation>
    </message>
    <message>
        <source>赤の増援</source>
        <translation>Red gains</translation>
    </message>
    <message>
        <source>%1：世代 %2、青 %3、赤 %4</source>
        <translation>%1: generation %2, blue %3, red %4</translation>
    </message>
    <message>
        <source>増えています</source>
        <translation>rising</translation>
    </message>
    <message>
        <source>減っています</source>
        <translation>falling</translation>
    </message>
    <message>
        <source>変わりません</source>
        <translation>steady</translation>
    </message>
    <message>
        <source>。青は%1、赤は%2</source>
        <translation>. Blue %1, red %2</translation>
    </message>
</context>
<context>
    <name>kelvoran::GameScreen</name>
    <message>
        <source>敵がいなくなりました！</source>
        <translation>No enemy is left!</translation>
    </message>
    <message>
        <source>ゲームクリア</source>
        <translation>You win</translation>
    </message>
    <message>
        <source>敵に埋め尽くされました</source>
        <translation>The enemy has filled the board.</translation>
    </message>
    <message>
        <source>ゲームオーバー</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>ケルヴォラン</source>
        <translation>Kelvoran</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>世代から世代までの時間（ミリ秒）。左ほど速く、右ほど遅くなります。</source>
        <translation>The time from one generation to the next, in milliseconds: faster to the left, slower to the right.</translation>
    </message>
    <message>
        <source>矢印キーでカーソルを動かし、スペースキーかEnterキーでその場所を押します。</source>
        <translation>Move the cursor with the arrow keys; Space or Enter presses the place under it.</translation>
    </message>
    <message>
        <source>盤: 青 %1、赤 %2</source>
        <translation>Board: blue %1, red %2</translation>
    </message>
    <message>
        <source>空き</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>青</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>赤</source>
        <translation>red</translation>
    </message>
    <message>
        <source>緑</source>
        <translation>green</translation>
    </message>
    <message>
        <source>、カーソルは %1 列 %2 行（%3）</source>
        <translation>, cursor at column %1, row %2 (%3)</translation>
    </message>
    <message>
        <source>ﾀﾞｯﾄﾌｧｲﾙ(*.dat)</source>
        <translation>Saved games (*.dat)</translation>
    </message>
    <message>
        <source>「%1」にセーブできませんでした。
%2</source>
        <translation>Could not save to “%1”.
%2</translation>
    </message>
    <message>
        <source>「%1」をロードできませんでした。
%2</source>
        <translation>Could not load “%1”.
%2</translation>
    </message>
    <message>
        <source>ファイルを開けませんでした（%1）。</source>
        <translation>The file could not be opened (%1).</translation>
    </message>
    <message>
        <source>ファイルを読み込めませんでした（%1）。</source>
        <translation>The file could not be read (%1).</translation>
    </message>
    <message>
        <source>ファイルに書き込めませんでした（%1）。</source>
        <translation>The file could not be written (%1).</translation>
    </message>
    <message>
        <source>ファイルをディスクに書き終えられませんでした（%1）。</source>
        <translation>The system could not confirm that the file is safely on the disk (%1).</translation>
    </message>
    <message>
        <source>ファイルを閉じられませんでした（%1）。</source>
        <translation>The file could not be closed (%1).</translation>
    </message>
    <message>
        <source>前のファイルと置き換えられませんでした（%1）。</source>
        <translation>The file that was there could not be replaced (%1).</translation>
    </message>
    <message>
        <source>ファイルを作れませんでした（%1）。</source>
        <translation>The file could not be created (%1).</translation>
    </message>
    <message>
        <source>ファイルが途中で終わっていて、%1（%2番目の項目）がありません。</source>
        <translation>The file ends early: item %2 (%1) is missing.</translation>
    </message>
    <message>
        <source>%1（%2番目の項目）の数「%3」が、扱える範囲（-2147483648～2147483647）を超えています。</source>
        <translation>The number “%3” of item %2 (%1) is outside the range the game can handle (-2147483648 to 2147483647).</translation>
    </message>
    <message>
        <source>%1が %2 になっていて、セーブできる範囲（-2147483648～2147483647）を超えています。</source>
        <translation>%1 is %2, outside the range a saved game can hold (-2147483648 to 2147483647).</translation>
    </message>
    <message>
        <source>タイトル</source>
        <translation>the title</translation>
    </message>
    <message>
        <source>盤面の%1行目</source>
        <translation>row %1 of the board</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>手持ちセル</source>
        <translation>Hand cells</translation>
    </message>
    <message>
        <source>手持ち増加時間</source>
        <translation>Cell gain time</translation>
    </message>
    <message>
        <source>赤増加時間</source>
        <translation>Red gain time</translation>
    </message>
    <message>
        <source>リトライ(&amp;R)</source>
        <translation>&amp;Retry</translation>
    </message>
    <message>
        <source>メニューに戻る(&amp;B)</source>
        <translation>&amp;Back to menu</translation>
    </message>
    <message>
        <source>終了する(&amp;E)</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <source>ロード(&amp;L)</source>
        <translation>&amp;Load</translation>
    </message>
    <message>
        <source>セーブ(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>開始/一時停止(&amp;I)</source>
        <translation>Start / &amp;pause</translation>
    </message>
    <message>
        <source>コマ送り(&amp;K)</source>
        <translation>Single s&amp;tep</translation>
    </message>
    <message>
        <source>速さ：（速）</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>（遅）</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>時間：</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>青の数：</source>
        <translation>Blue:</translation>
    </message>
    <message>
        <source>手持ちセル：</source>
        <translation>Hand cells:</translation>
    </message>
    <message>
        <source>手持ち</source>
        <translation>Cell</translation>
    </message>
    <message>
        <source>増加時間：</source>
        <translation>gain:</translation>
    </message>
    <message>
        <source>赤の数：</source>
        <translation>Red:</translation>
    </message>
    <message>
        <source>赤増加時間：</source>
        <translation>Red gain:</translation>
    </message>
    <message>
        <source>制限時間</source>
        <translation>Time limit</translation>
    </message>
    <message>
        <source>青の数</source>
        <translation>Blue cells</translation>
    </message>
    <message>
        <source>手持ちセル増加量</source>
        <translation>Cell gain amount</translation>
    </message>
    <message>
        <source>手持ち増加の間隔</source>
        <translation>Cell gain period</translation>
    </message>
    <message>
        <source>赤の数</source>
        <translation>Red cells</translation>
    </message>
    <message>
        <source>赤増加量</source>
        <translation>Red gain amount</translation>
    </message>
    <message>
        <source>赤増加の間隔</source>
        <translation>Red gain period</translation>
    </message>
    <message>
        <source>ファイルの場所を確かめられませんでした（%1）。</source>
        <translation>The file there could not be examined (%1).</translation>
    </message>
    <message>
        <source>ファイルが読み取り専用のため、上書きできません（%1）。</source>
        <translation>The file is read-only and cannot be replaced (%1).</translation>
    </message>
    <message>
        <source>新しいファイルに前のファイルのアクセス権を付けられませんでした（%1）。</source>
        <translation>The new file could not be given the old one&apos;s permissions (%1).</translation>
    </message>
    <message>
        <source>フォルダー「%1」が読み取り専用のため、ファイルを作れません（%2）。</source>
        <translation>The folder “%1” is read-only, so no file can be created there (%2).</translation>
    </message>
    <message>
        <source>ディスクの空きが足りません</source>
        <translation>there is not enough space on the disk</translation>
    </message>
    <message>
        <source>ディスクの使用量が上限に達しています</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>アクセスが許可されていません</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>読み取り専用のファイルシステムです</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>ファイルまたはフォルダーが見つかりません</source>
        <translation>there is no such file or folder</translation>
    </message>
    <message>
        <source>名前が長すぎます</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>ファイルではなく、%1です。</source>
        <translation>It is %1, not a file.</translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>デバイス</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>名前付きパイプ</source>
        <translation>a named pipe</translation>
    </message>
    <message>
        <source>ソケット</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>特殊なファイル</source>
        <translation>a special file</translation>
    </message>
    <message>
        <source>%1 列 %2 行、%3</source>
        <translation>column %1, row %2, %3</translation>
    </message>
    <message>
        <source>置きました。手持ちセル残り %1</source>
        <translation>placed, %1 hand cells left</translation>
    </message>
    <message>
        <source>取り消しました。手持ちセル残り %1</source>
        <translation>taken back, %1 hand cells left</translation>
    </message>
    <message>
        <source>手持ちセルがありません</source>
        <translation>no hand cells left</translation>
    </message>
    <message>
        <source>青のセルには置けません</source>
        <translation>not on blue</translation>
    </message>
    <message>
        <source>赤の隣には置けません</source>
        <translation>not next to red</translation>
    </message>
    <message>
        <source>進行中</source>
        <translation>running</translation>
    </message>
    <message>
        <source>一時停止中</source>
        <translation>paused</translation>
    </message>
    <message>
        <source>ヒント：置く場所を盤に示しました</source>
        <translation>Hint: the places are marked on the board</translation>
    </message>
    <message>
        <source>ヒント：%1</source>
        <translation>Hint: %1</translation>
    </message>
    <message>
        <source>自動：コンピューターが青を打ちます</source>
        <translation>Auto: the computer plays blue</translation>
    </message>
    <message>
        <source>自動を止めました</source>
        <translation>Auto stopped</translation>
    </message>
    <message>
        <source>ケルヴォラン（自動）</source>
        <translation>Kelvoran (auto)</translation>
    </message>
    <message>
        <source>いまは置かないのが最善です</source>
        <translation>Best to place nothing now</translation>
    </message>
    <message>
        <source>手持ちセルが足りません（%1つ必要です）</source>
        <translation>Too few hand cells (%1 are needed)</translation>
    </message>
    <message>
        <source>シンボリックリンクが多すぎるか、輪になっています</source>
        <translation>too many symbolic links, or links that go round in a circle</translation>
    </message>
    <message>
        <source>途中の名前がフォルダーではありません</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>フォルダーです</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>ディスクの読み書きでエラーが起きました</source>
        <translation>the disk reported an error while reading or writing</translation>
    </message>
    <message>
        <source>16 MiB を超えていて、セーブデータにしては大きすぎます</source>
        <translation>it is over 16 MiB, too large to be a saved game</translation>
    </message>
    <message>
        <source>ファイルが大きくなりすぎます</source>
        <translation>the file would be larger than allowed</translation>
    </message>
    <message>
        <source>ファイルが大きすぎて扱えません</source>
        <translation>the file is too large to be handled</translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>システム全体で開いているファイルが多すぎます</source>
        <translation>too many files are open on this computer</translation>
    </message>
    <message>
        <source>メモリーが足りません</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>その装置がありません</source>
        <translation>there is no such device</translation>
    </message>
    <message>
        <source>動いているプログラムのファイルです</source>
        <translation>it is the file of a program that is running</translation>
    </message>
    <message>
        <source>ほかで使われています</source>
        <translation>it is in use</translation>
    </message>
    <message>
        <source>同じ名前のファイルがすでにあります</source>
        <translation>a file of that name exists already</translation>
    </message>
    <message>
        <source>このファイルシステムでは使えない名前か操作です</source>
        <translation>the file system does not allow this name or this operation</translation>
    </message>
    <message>
        <source>このファイルシステムでは使えない文字が名前にあります</source>
        <translation>the name has a character the file system does not allow</translation>
    </message>
    <message>
        <source>途中で中断されました</source>
        <translation>it was interrupted</translation>
    </message>
    <message>
        <source>ファイルがほかのプログラムに押さえられています</source>
        <translation>another program is holding the file</translation>
    </message>
    <message>
        <source>書き込む前に、別のファイルがその場所に置かれました</source>
        <translation>another file was put in its place before it could be written</translation>
    </message>
    <message>
        <source>ネットワーク上のファイルが変わって、もう使えません</source>
        <translation>the file on the network has changed and can no longer be used</translation>
    </message>
    <message>
        <source>リンクが多すぎます</source>
        <translation>too many links</translation>
    </message>
    <message>
        <source>別のファイルシステムにまたがっています</source>
        <translation>it spans another file system</translation>
    </message>
    <message>
        <source>フォルダーが空ではありません</source>
        <translation>the folder is not empty</translation>
    </message>
    <message>
        <source>このファイルシステムではできない操作です</source>
        <translation>the file system does not support this</translation>
    </message>
    <message>
        <source>このシステムではできない操作です</source>
        <translation>the system does not support this</translation>
    </message>
    <message>
        <source>ファイルのある場所とつながっていません</source>
        <translation>the place where the file is kept is not connected</translation>
    </message>
    <message>
        <source>ファイルのある場所から時間内に応答がありません</source>
        <translation>the place where the file is kept did not answer in time</translation>
    </message>
    <message>
        <source>思いがけないエラー %1 です</source>
        <translation>an unexpected error, %1</translation>
    </message>
    <message>
        <source>前のファイルを読み込めないため、その控えを作れず、上書きしませんでした（%1）。</source>
        <translation>The file there could not be read, so no copy of it could be kept, and it was left as it was (%1).</translation>
    </message>
    <message>
        <source>ファイルの前の内容は「%1」に残してあります。</source>
        <translation> What the file held before is kept in “%1”.</translation>
    </message>
    <message>
        <source>「%1」にセーブしましたが、ディスクに書き終えたことを確かめられませんでした（%2）。コンピューターが急に止まると、このセーブが失われることがあります。</source>
        <translation>The game was saved to “%1”, but the system could not confirm that it is safely on the disk (%2). If the computer stops suddenly, this save may be lost.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>挑戦のコードを入力してください:</source>
        <translation>Enter the code of a challenge:</translation>
    </message>
    <message>
        <source>「%1」は挑戦のコードではありません。
%2</source>
        <translation>“%1” is no challenge code.
%2</translation>
    </message>
    <message>
        <source>何も入力されていません。</source>
        <translation>Nothing was typed.</translation>
    </message>
    <message>
        <source>%1文字目の「%2」はコードに使われない文字です（コードは数字と、U 以外の英字です）。</source>
        <translation>Its character %1, “%2”, is none of a code&apos;s, which are digits and letters but U.</translation>
    </message>
    <message>
        <source>%1文字あります。コードの文字数はいつも偶数なので、1文字足りないか、1文字多すぎます。</source>
        <translation>It has %1 characters, and every code has an even number: one is missing, or one too many.</translation>
    </message>
    <message>
        <source>%1文字しかなく、いちばん短いコードの%2文字より少なくなっています。</source>
        <translation>It has %1 characters, fewer than the %2 of the shortest code.</translation>
    </message>
    <message>
        <source>確かめの文字が合いません。どこかの文字が打ち間違っているか、隣り合う2文字が入れ替わっています。</source>
        <translation>Its check characters do not match: a character is mistyped, or two neighbours are swapped.</translation>
    </message>
    <message>
        <source>このゲームより新しい版のコードです。</source>
        <translation>It is a code of a later version of the game.</translation>
    </message>
    <message>
        <source>ゲームが作るコードではありません。</source>
        <translation>It holds no challenge as the game writes one.</translation>
    </message>
    <message>
        <source>リプレイではありません（%1行目が「%2」で、「kelvoran replay 1」ではありません）。</source>
        <translation>Not a replay: line %1 is “%2”, not “kelvoran replay 1”.</translation>
    </message>
    <message>
        <source>このゲームより新しい版 %1 のリプレイです。この版が読めるのは版 %2 です。</source>
        <translation>A replay of version %1, which a later version of the game writes; this one reads version %2.</translation>
    </message>
    <message>
        <source>ファイルが途中で終わっています。%1行目「%2」に行の終わりがありません。</source>
        <translation>The file ends early: line %1, “%2”, has no line end.</translation>
    </message>
    <message>
        <source>ファイルが途中で終わっていて、%1行目の試合の終わり（won G、lost G、running G）がありません。</source>
        <translation>The file ends early: line %1, the end of the match (won G, lost G or running G), is missing.</translation>
    </message>
    <message>
        <source>%1行目「%2」が「challenge コード」ではありません。</source>
        <translation>Line %1, “%2”, is not “challenge CODE”.</translation>
    </message>
    <message>
        <source>%1行目「%2」の挑戦のコードが読めません。</source>
        <translation>Line %1, “%2”: the challenge&apos;s code cannot be read.</translation>
    </message>
    <message>
        <source>%1行目「%2」は、押した場所「G C,R」でも試合の終わり（won G、lost G、running G）でもありません。</source>
        <translation>Line %1, “%2”, is neither a press “G C,R” nor the end of the match (won G, lost G or running G).</translation>
    </message>
    <message>
        <source>%1行目「%2」の世代が 2147483647 を超えていて、ゲームが数えられる範囲を超えています。</source>
        <translation>Line %1, “%2”, names a generation beyond 2147483647, more than the game counts.</translation>
    </message>
    <message>
        <source>%1行目「%2」の世代が %3 を超えていて、リプレイの長さの上限を超えています。</source>
        <translation>Line %1, “%2”, names a generation beyond %3, more than a replay runs.</translation>
    </message>
    <message>
        <source>%1行目「%2」は盤の外を押しています（列と行は 0～49 です）。</source>
        <translation>Line %1, “%2”, presses off the board, whose columns and rows are 0 to 49.</translation>
    </message>
    <message>
        <source>%1行目「%2」が、試合の終わりの行の後にあります。</source>
        <translation>Line %1, “%2”, follows the line that ends the match.</translation>
    </message>
    <message>
        <source>ファイルが途中で終わっていて、%1行目の挑戦がありません。</source>
        <translation>The file ends early: line %1, the challenge, is missing.</translation>
    </message>
    <message>
        <source>%1行目: 試合に挑戦がありません。</source>
        <translation>Line %1: the match has no challenge to be told from.</translation>
    </message>
    <message>
        <source>%1行目: この挑戦は最初の世代に赤がなく、始まる前に勝っているため、試合がありません。</source>
        <translation>Line %1: the challenge&apos;s first generation has no red: it is won before it starts, and there is no match to tell.</translation>
    </message>
    <message>
        <source>%1行目: %2が、第%3世代の押下の後にあります。世代が逆戻りしています。</source>
        <translation>Line %1: %2 comes after one at generation %3: the generations go backwards.</translation>
    </message>
    <message>
        <source>%1行目: 試合の終わり（%2）が、第%3世代の押下より前です。</source>
        <translation>Line %1: the end (%2) comes before the press at generation %3.</translation>
    </message>
    <message>
        <source>%1行目: %2は、試合が終わった後（%3）です。</source>
        <translation>Line %1: %2 comes after the match was %3.</translation>
    </message>
    <message>
        <source>%1行目: %2をルールが認めません。%3</source>
        <translation>Line %1: %2 is refused by the rules: %3</translation>
    </message>
    <message>
        <source>%1行目: リプレイでは%2ですが、試合は%3です。</source>
        <translation>Line %1: the replay says %2, but the match is %3.</translation>
    </message>
    <message>
        <source>第%3世代の %1,%2 の押下</source>
        <translation>the press on %1,%2 at generation %3</translation>
    </message>
    <message>
        <source>第%1世代で勝ち</source>
        <translation>won at generation %1</translation>
    </message>
    <message>
        <source>第%1世代で負け</source>
        <translation>lost at generation %1</translation>
    </message>
    <message>
        <source>第%1世代で続いている途中</source>
        <translation>still running at generation %1</translation>
    </message>
    <message>
        <source>手持ちセルが残っていません。</source>
        <translation>no hand cell is left.</translation>
    </message>
    <message>
        <source>青のセルの上で、青のセルには触れられません。</source>
        <translation>it is on a blue cell, which is never touched.</translation>
    </message>
    <message>
        <source>赤の隣で、そこには置くことも取り消すこともできません。</source>
        <translation>it is next to red, where nothing may be placed or taken back.</translation>
    </message>
    <message>
        <source>この試合は挑戦から始まっていない（ロードしたセーブデータなど）ため、リプレイをセーブできません。</source>
        <translation>This match was set up from no challenge (a saved game loaded, say), and its replay cannot be saved.</translation>
    </message>
    <message>
        <source>ケルヴォラン（挑戦 %1）</source>
        <translation>Kelvoran (challenge %1)</translation>
    </message>
    <message>
        <source>ケルヴォラン（挑戦 %1・自動）</source>
        <translation>Kelvoran (challenge %1, auto)</translation>
    </message>
    <message>
        <source>ケルヴォラン（リプレイ %1）</source>
        <translation>Kelvoran (replay %1)</translation>
    </message>
    <message>
        <source>
コンピューター: 第%1世代で勝ち</source>
        <translation>
Computer: won at generation %1</translation>
    </message>
    <message>
        <source>
コンピューター: 負け</source>
        <translation>
Computer: lost</translation>
    </message>
    <message>
        <source>リプレイ(*.kvr)</source>
        <translation>Replays (*.kvr)</translation>
    </message>
    <message>
        <source>この試合は%1世代を超えたため、リプレイをセーブできません。</source>
        <translation>This match went on past generation %1, longer than a replay can be, so its replay cannot be saved.</translation>
    </message>
</context>
<context>
    <name>kelvoran::HelpWindow</name>
    <message>
        <source>ケルヴォランの遊び方</source>
        <translation>How to play Kelvoran</translation>
    </message>
    <message>
        <source>ゲームの目的</source>
        <translation>The aim of the game</translation>
    </message>
    <message>
        <source>50×50マスの盤で、あなたの青いセルと敵の赤いセルが戦います。盤の上下と左右の端はつながっています。</source>
        <translation>Your blue cells fight the enemy&apos;s red cells on a board of 50 × 50 places. The top and bottom edges of the board are joined, and so are its left and right edges.</translation>
    </message>
    <message>
        <source>赤がいなくなれば勝ち、赤が盤を埋め尽くせば負けです。</source>
        <translation>You win when no red cell is left, and lose when red fills the whole board.</translation>
    </message>
    <message>
        <source>セルの置き方</source>
        <translation>Placing cells</translation>
    </message>
    <message>
        <source>盤の空いたマスを押すと、手持ちセルを1つ使って緑のセルを置きます。緑のセルをもう一度押すと取り消せます。</source>
        <translation>Press an empty place of the board to spend one of your hand cells on a green cell there. Press a green cell again to take it back.</translation>
    </message>
    <message>
        <source>赤いセルのすぐそば（まわり1マス以内）には置くことも取り消すこともできません。</source>
        <translation>Nothing can be placed or taken back right next to a red cell (within one place of it).</translation>
    </message>
    <message>
        <source>緑のセルは次の世代で青になります。盤を押すと、ゲームは一時停止します。</source>
        <translation>Green cells turn blue at the next generation. Pressing the board pauses the game.</translation>
    </message>
    <message>
        <source>キーボードでも遊べます。盤を選んで矢印キーでカーソルを動かし、スペースキーかEnterキーでカーソルの場所を押します。</source>
        <translation>You can play from the keyboard too: select the board, move the cursor with the arrow keys, and press Space or Enter to press the place under the cursor.</translation>
    </message>
    <message>
        <source>世代の進み方（まわりの8マスで決まります）</source>
        <translation>How each generation follows from the last (each place is decided by its eight neighbours)</translation>
    </message>
    <message>
        <source>青がちょうど3つ：そのマスは青になります（赤のセルも青に変わります）。ただし、青のセルでとなりに赤があれば消えます。</source>
        <translation>Exactly three blue neighbours: the place becomes blue (a red cell there turns blue too). But a blue cell with a red neighbour dies.</translation>
    </message>
    <message>
        <source>青がちょうど2つで赤がない：そのマスはそのままです。</source>
        <translation>Exactly two blue neighbours and no red: the place stays as it is.</translation>
    </message>
    <message>
        <source>そうでなく赤がちょうど3つ：そのマスは赤になります（青のセルも赤に変わります）。ただし、赤のセルでとなりに青があれば消えます。</source>
        <translation>Otherwise, exactly three red neighbours: the place becomes red (a blue cell there turns red too). But a red cell with a blue neighbour dies.</translation>
    </message>
    <message>
        <source>赤がちょうど2つで青がない：そのマスはそのままです。</source>
        <translation>Exactly two red neighbours and no blue: the place stays as it is.</translation>
    </message>
    <message>
        <source>制限時間を過ぎると、赤が5つ以上のマスも赤になります。</source>
        <translation>Once the time limit has passed, a place with five or more red neighbours becomes red as well.</translation>
    </message>
    <message>
        <source>それ以外のマスは空きになります。</source>
        <translation>Every other place becomes empty.</translation>
    </message>
    <message>
        <source>手持ちセルと赤は、設定した時間ごとに増えます。</source>
        <translation>Your hand cells and the red cells grow in number at the intervals you set.</translation>
    </message>
    <message>
        <source>キー</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>はたらき</source>
        <translation>What it does</translation>
    </message>
    <message>
        <source>ゲーム画面</source>
        <translation>Game screen</translation>
    </message>
    <message>
        <source>推移グラフを開く・閉じる</source>
        <translation>Open or close the population chart</translation>
    </message>
    <message>
        <source>このヘルプ</source>
        <translation>This help</translation>
    </message>
    <message>
        <source>盤、ボタン、速さのバーを順に選ぶ</source>
        <translation>Move between the board, the buttons and the speed bar</translation>
    </message>
    <message>
        <source>矢印キー</source>
        <translation>Arrow keys</translation>
    </message>
    <message>
        <source>盤のカーソルを動かす（端から反対の端へ）</source>
        <translation>Move the board&apos;s cursor (it wraps round from one edge to the other)</translation>
    </message>
    <message>
        <source>スペース、Enter</source>
        <translation>Space, Enter</translation>
    </message>
    <message>
        <source>盤のカーソルの場所を押す（マウスで押すのと同じ）</source>
        <translation>Press the place under the board&apos;s cursor, as a click would</translation>
    </message>
    <message>
        <source>設定画面</source>
        <translation>Settings screen</translation>
    </message>
    <message>
        <source>次の設定へ</source>
        <translation>Go to the next setting</translation>
    </message>
    <message>
        <source>コンピューターの手助け</source>
        <translation>Help from the computer</translation>
    </message>
    <message>
        <source>ヒント：コンピューターが置く場所を示す</source>
        <translation>Hint: mark where the computer would place cells</translation>
    </message>
    <message>
        <source>自動：コンピューターが青を打つ（もう一度押すと止まる）</source>
        <translation>Auto: the computer plays blue (press again to stop)</translation>
    </message>
    <message>
        <source>このヘルプの設定画面の節</source>
        <translation>This help, at the settings screen&apos;s section</translation>
    </message>
    <message>
        <source>推移グラフとヘルプ</source>
        <translation>Chart and help</translation>
    </message>
    <message>
        <source>推移グラフかヘルプを閉じる</source>
        <translation>Closes the chart or the help</translation>
    </message>
    <message>
        <source>ヘルプを閉じる</source>
        <translation>Closes the help</translation>
    </message>
    <message>
        <source>状況を読み上げる：時間と制限時間、青、赤、手持ちセルと増加、進行中か一時停止中か</source>
        <translation>Reads the state aloud: the time and its limit, blue, red, the hand cells and their gains, running or paused</translation>
    </message>
    <message>
        <source>Ctrl+H（ヒント）：コンピューターがいま置く場所を、盤の上に白い点で示します（黄色の枠はキーボードのカーソルです）。点を押すとそこにセルを置き、残りの点はそのまま残ります。点は、次の世代に進むか、ほかの場所を押すか、しばらくたつと消えます。速く進めていても、少しの間は残ります。</source>
        <translation>Ctrl+H (hint): the computer marks the places where it would put cells now with white dots on the board (a yellow frame is the keyboard&apos;s cursor). Press a dot to put a cell there; the other dots stay. The dots go at the next generation, when you press another place, or after a few seconds; however fast the match runs, they stay for a moment first.</translation>
    </message>
    <message>
        <source>置かないほうがよいときや手持ちセルが足りないときは、盤の中ほどにそう書きます。</source>
        <translation>When it is best to place nothing, or there are too few hand cells, a note in the middle of the board says so.</translation>
    </message>
    <message>
        <source>Ctrl+D（自動）：コンピューターが青を打ちます。そのあいだ、ウィンドウのタイトルに「（自動）」と出ます。もう一度押すか、ゲームが終わるか、リトライやロードで別のゲームになると止まります。</source>
        <translation>Ctrl+D (auto): the computer plays blue, and the window&apos;s title says “(auto)” meanwhile. It stops when you press Ctrl+D again, when the match ends, or when Retry or Load brings another match.</translation>
    </message>
    <message>
        <source>挑戦：コードを入力して、その挑戦を遊ぶ</source>
        <translation>Challenge: type a code and play its challenge</translation>
    </message>
    <message>
        <source>いまの試合（終わったばかりなら、その試合）の記録をリプレイ（.kvr）としてセーブする</source>
        <translation>Save the record of the match under way (or of the one just ended) as a replay (.kvr)</translation>
    </message>
    <message>
        <source>リプレイを見ているとき：表示している世代から続きを遊ぶ</source>
        <translation>While a replay is shown: play on from the generation shown</translation>
    </message>
    <message>
        <source>挑戦とリプレイ</source>
        <translation>Challenges and replays</translation>
    </message>
    <message>
        <source>挑戦は、設定と赤の出方を決める短いコードです。同じコードなら、だれが遊んでも同じ赤が現れます。Ctrl+J でコードを入力するとその挑戦が始まり、タイトルに「（挑戦 コード）」と出ます。挑戦が終わると、同じ挑戦をコンピューターが遊んだ結果も出ます。リトライで普通のゲームに戻ります。</source>
        <translation>A challenge is a short code that sets the settings and the way red comes: whoever plays the same code meets the same red. Type a code after Ctrl+J to start its challenge, and the window&apos;s title says “(challenge CODE)”. When a challenge ends, its box also says how the computer did on the same challenge. Retry goes back to an ordinary match.</translation>
    </message>
    <message>
        <source>Ctrl+R で、いまの試合の記録をリプレイ（.kvr）としてセーブします。ロードでリプレイを開くと、盤の上で試合がもう一度進みます。開始/一時停止で進めたり止めたり、コマ送りで1世代ずつ進め、速さのバーで速さを変えます。Ctrl+P を押すと、表示している世代から続きを自分で遊べます。リプレイのあいだ、盤を押しても何も起きません。</source>
        <translation>Ctrl+R saves the record of the match as a replay (.kvr). Open a replay with Load and the match is played again on the board: Start / pause runs and pauses it, Single step moves it on one generation, and the speed bar sets its pace. Ctrl+P lets you play on yourself from the generation shown. While a replay is shown, pressing the board does nothing.</translation>
    </message>
</context>
<context>
    <name>kelvoran::SettingsScreen</name>
    <message>
        <source>ケルヴォラン</source>
        <translation>Kelvoran</translation>
    </message>
    <message>
        <source>設定を選択後、[ゲーム開始]ボタンを押してください</source>
        <translation>Choose the settings, then press [Start game]</translation>
    </message>
    <message>
        <source>制限時間：</source>
        <translation>Time limit:</translation>
    </message>
    <message>
        <source>（0から50000まで）</source>
        <translation>(0 to 50000)</translation>
    </message>
    <message>
        <source>（0のとき制限はなくなります）</source>
        <translation>(0 means no limit)</translation>
    </message>
    <message>
        <source>初期持ちセル：</source>
        <translation>Starting cells:</translation>
    </message>
    <message>
        <source>（0から100まで）</source>
        <translation>(0 to 100)</translation>
    </message>
    <message>
        <source>手持ちセル増加時間：</source>
        <translation>Cell gain period:</translation>
    </message>
    <message>
        <source>（0のとき増えなくなります）</source>
        <translation>(0 means no gains)</translation>
    </message>
    <message>
        <source>手持ちセル増加量：</source>
        <translation>Cell gain amount:</translation>
    </message>
    <message>
        <source>（1から100まで）</source>
        <translation>(1 to 100)</translation>
    </message>
    <message>
        <source>赤の初期量：</source>
        <translation>Red at start:</translation>
    </message>
    <message>
        <source>赤増加までの時間：</source>
        <translation>Red gain period:</translation>
    </message>
    <message>
        <source>赤増加量：</source>
        <translation>Red gain amount:</translation>
    </message>
    <message>
        <source>ゲーム開始(&amp;S)</source>
        <translation>&amp;Start game</translation>
    </message>
    <message>
        <source>終了する(&amp;E)</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <source>とても少ない</source>
        <translation>Very few</translation>
    </message>
    <message>
        <source>少ない</source>
        <translation>Few</translation>
    </message>
    <message>
        <source>少し少ない</source>
        <translation>Fairly few</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>少し多い</source>
        <translation>Fairly many</translation>
    </message>
    <message>
        <source>多い</source>
        <translation>Many</translation>
    </message>
    <message>
        <source>とても多い</source>
        <translation>Very many</translation>
    </message>
</context>
</TS>
