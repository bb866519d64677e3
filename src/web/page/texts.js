// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the page and the texts it shows. Every caption and message comes from the
// desktop's own tables and texts (screens.json); the translations are the desktop's too, from
// its Qt Linguist files. As on the desktop, the page speaks Japanese to a player whose first
// language is Japanese and English to every other player, where an English translation
// exists; without one, it speaks Japanese to everyone.

let translation = {};
let language = "ja";
let translationName = "ja";

// The few words only the page says: the desktop never needs them.
const pageTexts = {
    ja: {
        ended: "ケルヴォランを終了しました。ページを読み込み直すと、もう一度遊べます。",
        failed: "ケルヴォランを始められませんでした。",
        tooLarge: "ファイルが大きすぎます",
        hint: "ヒント",
        auto: "自動",
        chart: "グラフ",
        help: "ヘルプ",
        commands: "コンピューターの手助けとほかの窓",
        emptyHint: "いま置く場所はありません。",
        autoOn: "コンピューターが青を打っています。",
        autoOff: "コンピューターは青を打つのをやめました。",
        loupe: "拡大鏡：マスに触れると、そのマスを押します",
        close: "閉じる",
        milliseconds: "%1 ミリ秒",
        replayHeading: "挑戦とリプレイ",
        replayHelp:
            "アドレスに「?challenge=コード」をつけて開くと、その挑戦が始まります（Ctrl+J でもコードを入力できます）。" +
            "Ctrl+R で、いま終わった試合か続いている試合の記録を .kvr ファイルとして保存し、ロードで .kvr ファイルを開くとリプレイになります。" +
            "ゲームの窓の外の「リンク」ボタンは、その記録をそのまま収めたリンクを出します。リンクを開くとリプレイが映ります（サーバーはいりません）。" +
            "リプレイは開始/一時停止で速さのバーの速さで進み、一世代進めるで一世代ずつ進み、Ctrl+P でその世代から自分の試合として続けられます。リプレイの間、盤を押しても何も起こりません。",
        parWon: "\nコンピューター: 第%1世代で勝ち",
        parLost: "\nコンピューター: 負け",
        challengeTitle: "ケルヴォラン（挑戦 %1）",
        challengeAutoTitle: "ケルヴォラン（挑戦 %1・自動）",
        replayTitle: "ケルヴォラン（リプレイ %1）",
        link: "リンク",
        linkIntro: "この試合のリプレイのリンクです。コピーして送れます：",
        noRecord: "この試合は記録から再現できないため、リプレイにできません（ロードしたゲームなど）。",
        recordTooLong: "この試合は%1世代を超えたため、リプレイにできません。",
        challengePrompt: "挑戦コードを入力してください：",
        cancel: "キャンセル",
        codeRefused: "「%1」は挑戦コードではありません。\n%2",
        codeProblems: {
            Empty: "何も入力されていません。",
            NotACharacter: "%1文字目の「%2」は、コードの文字ではありません（コードの文字は数字と、U以外の英字です）。",
            OddLength: "%1文字あります。コードの文字数はいつも偶数なので、1文字足りないか、1文字多すぎます。",
            TooShort: "%1文字しかありません。いちばん短いコードでも%2文字です。",
            CheckFails: "検査の文字が合いません。打ち間違えた文字か、入れ替わった2文字があります。",
            LaterFormat: "新しい版のゲームのコードです。",
            Malformed: "ゲームが作る挑戦を表していません。",
        },
        replayRefused: "「%1」をリプレイとして開けませんでした。\n%2",
        linkRefused: "このリンクのリプレイを開けませんでした。\n%1",
        lineAt: "%1行目：%2",
        replayProblems: {
            NotAReplay: "リプレイではありません。1行目が「%1」で、「kelvoran replay 1」ではありません。",
            LaterVersion: "新しい版のゲームが書いた、版%1のリプレイです。この版が読めるのは版1です。",
            NoLineEnd: "「%1」に行の終わりがなく、ファイルがそこで切れています。",
            EndsEarlyChallenge: "ファイルが途中で終わっていて、挑戦がありません。",
            EndsEarly: "ファイルが途中で終わっていて、試合の終わり（won G、lost G、running G）がありません。",
            NoChallenge: "「%1」は「challenge コード」ではありません。",
            BadCode: "挑戦のコードが正しくありません。%1",
            NotAPress: "「%1」は押した場所「G C,R」でも、試合の終わり（won G、lost G、running G）でもありません。",
            TooLate: "「%1」の世代が2147483647を超えていて、ゲームが数えられる数より大きくなっています。",
            TooLong: "「%1」の世代が1000000を超えていて、リプレイの長さの上限を超えています。",
            OffTheBoard: "「%1」は盤の外を押しています（列と行は0～49です）。",
            AfterTheEnd: "「%1」が、試合の終わりの行のあとにあります。",
        },
        pressAt: "第%3世代の%1,%2の押し",
        standing: { Won: "第%1世代で勝ち", Lost: "第%1世代で負け", running: "第%1世代でまだ続いている" },
        recordFaults: {
            NoChallenge: "試合に、再現のもとになる挑戦がありません。",
            WonBeforeStart: "挑戦の最初の世代に赤がなく、始まる前に勝っています。再現する試合がありません。",
            BackwardsEnd: "第%1世代の終わりが、第%2世代の押しより前にあります。",
            Backwards: "%1が第%2世代の押しのあとにあり、世代が逆戻りしています。",
            AfterTheEnd: "%1が、試合が終わったあと（%2）にあります。",
            Refused: "%1はルールで認められません。%2",
            EndDiffers: "リプレイでは「%1」ですが、試合は「%2」です。",
        },
        pressEffects: {
            NoHandCells: "持ちセルが残っていません。",
            OnBlue: "青のセルの上で、青のセルには触れられません。",
            NearRed: "赤の隣で、置くことも取り消すこともできません。",
            Refused: "ルールで認められません。",
        },
        linkProblems: {
            NotACharacter: "リプレイのリンクにはない文字があります。",
            Damaged: "リンクが壊れているか、途中で切れています（検査が合いません）。",
            LaterFormat: "新しい版のページが作ったリンクです。",
        },
        touchHeading: "タッチ画面で遊ぶ",
        touch:
            "盤に触れると、その場所にカーソルが動き、まわりを大きく映す拡大鏡が開きます。拡大鏡の中のマスに触れると、そのマスを押します（マウスで押すのと同じ）。" +
            "ヒント、自動、推移グラフ、ヘルプは、ゲームの窓の外のボタンでも使えます。",
    },
    en: {
        ended: "Kelvoran has ended. Reload the page to play again.",
        failed: "Kelvoran could not be started.",
        tooLarge: "File too large",
        hint: "Hint",
        auto: "Auto",
        chart: "Chart",
        help: "Help",
        commands: "The computer's help and the other windows",
        emptyHint: "Nothing to place now.",
        autoOn: "The computer plays blue.",
        autoOff: "The computer has stopped playing blue.",
        loupe: "Magnifier: touch a place to press it",
        close: "Close",
        milliseconds: "%1 ms",
        replayHeading: "Challenges and replays",
        replayHelp:
            "Add \u201c?challenge=CODE\u201d to the page's address to start that challenge (or type a code after Ctrl+J). " +
            "Ctrl+R saves the record of the match just played, or under way, as a .kvr file; a .kvr file opened with Load is shown as a replay. " +
            "The Link button outside the game's window gives a link that holds the record itself: opening it shows the replay, with no server needed. " +
            "A replay runs at the speed bar's pace with Start/Pause, steps once with Step, and Ctrl+P plays on from the generation shown as a match of your own. Presses on the board do nothing during a replay.",
        parWon: "\nComputer: won at generation %1",
        parLost: "\nComputer: lost",
        challengeTitle: "Kelvoran (challenge %1)",
        challengeAutoTitle: "Kelvoran (challenge %1, auto)",
        replayTitle: "Kelvoran (replay %1)",
        link: "Link",
        linkIntro: "The link of this match's replay, to copy and send:",
        noRecord: "This match cannot be told again from its record (a loaded game, for one), so it has no replay.",
        recordTooLong: "This match went on past generation %1, longer than a replay can be, so it has no replay.",
        challengePrompt: "Enter a challenge code:",
        cancel: "Cancel",
        codeRefused: "\u201c%1\u201d is no challenge code.\n%2",
        codeProblems: {
            Empty: "It is empty.",
            NotACharacter: "Its character %1, \u201c%2\u201d, is none of a code's, which are digits and letters but U.",
            OddLength: "It has %1 characters, and every code has an even number: one is missing, or one too many.",
            TooShort: "It has %1 characters, fewer than the %2 of the shortest code.",
            CheckFails: "Its check characters do not match: a character is mistyped, or two are swapped.",
            LaterFormat: "It is a code of a later version of the game.",
            Malformed: "It holds no challenge as the game writes one.",
        },
        replayRefused: "\u201c%1\u201d could not be opened as a replay.\n%2",
        linkRefused: "The replay of this link could not be opened.\n%1",
        lineAt: "Line %1: %2",
        replayProblems: {
            NotAReplay: "It is not a replay: its first line is \u201c%1\u201d, not \u201ckelvoran replay 1\u201d.",
            LaterVersion: "It is a replay of version %1, which a later version of the game writes; this one reads version 1.",
            NoLineEnd: "\u201c%1\u201d has no line end, and the file is cut short there.",
            EndsEarlyChallenge: "The file ends early: the challenge is missing.",
            EndsEarly: "The file ends early: the end of the match, \u201cwon G\u201d, \u201clost G\u201d or \u201crunning G\u201d, is missing.",
            NoChallenge: "\u201c%1\u201d is not \u201cchallenge CODE\u201d.",
            BadCode: "The challenge's code is none. %1",
            NotAPress: "\u201c%1\u201d is neither a press \u201cG C,R\u201d nor the end \u201cwon G\u201d, \u201clost G\u201d or \u201crunning G\u201d.",
            TooLate: "\u201c%1\u201d names a generation beyond 2147483647, more than the game counts.",
            TooLong: "\u201c%1\u201d names a generation beyond 1000000, more than a replay runs.",
            OffTheBoard: "\u201c%1\u201d presses off the board, whose columns and rows are 0 to 49.",
            AfterTheEnd: "\u201c%1\u201d follows the line that ends the match.",
        },
        pressAt: "the press on %1,%2 at generation %3",
        standing: { Won: "won at generation %1", Lost: "lost at generation %1", running: "still running at generation %1" },
        recordFaults: {
            NoChallenge: "The match has no challenge to be told from.",
            WonBeforeStart: "The challenge's first generation has no red: it is won before it starts, and there is no match to tell.",
            BackwardsEnd: "The end at generation %1 comes before the press at generation %2.",
            Backwards: "%1 comes after one at generation %2: the generations go backwards.",
            AfterTheEnd: "%1 comes after the match was %2.",
            Refused: "%1 is refused by the rules. %2",
            EndDiffers: "The replay says %1, but the match is %2.",
        },
        pressEffects: {
            NoHandCells: "No hand cell is left.",
            OnBlue: "It is on a blue cell, which is never touched.",
            NearRed: "It is next to red, where nothing may be placed or taken back.",
            Refused: "The rules refuse it.",
        },
        linkProblems: {
            NotACharacter: "It has a character that no replay link has.",
            Damaged: "The link is damaged or cut short: its check does not match.",
            LaterFormat: "It is a link that a later version of the page makes.",
        },
        touchHeading: "Playing on a touch screen",
        touch:
            "Touch the board: the cursor moves there and a magnifier opens with the places around it, larger. Touch a place in the magnifier to press it, as a mouse press does. " +
            "Hint, Auto, the chart and the help are buttons outside the game's window as well.",
    },
};

// Picks the language from the browser's list, as the desktop picks it from the system's.
export function chooseLanguage(translations, browserLanguages) {
    const first = (browserLanguages[0] || "ja").toLowerCase();
    if (first === "ja" || first.startsWith("ja-")) {
        return { language: "ja", name: "ja", texts: {} };
    }
    const available = Object.keys(translations);
    const find = (wanted) =>
        available.find((name) => name.toLowerCase() === wanted) ??
        available.find((name) => name.toLowerCase().split("-")[0] === wanted.split("-")[0]);
    const chosen = find(first) ?? find("en");
    if (chosen === undefined) {
        return { language: "ja", name: "ja", texts: {} };
    }
    return { language: chosen.split("-")[0].toLowerCase(), name: chosen, texts: translations[chosen] };
}

export function useLanguage(chosen) {
    translation = chosen.texts;
    language = chosen.language;
    translationName = chosen.name;
    document.documentElement.lang = language;
}

export function currentLanguage() {
    return language;
}

// The name of the translation in use among the data's, "ja" for none: what the texts that the
// desktop writes whole in each language (the help) are kept by.
export function currentTranslation() {
    return translationName;
}

// A text of the desktop in the page's language.
export function tr(source) {
    return translation[source] ?? source;
}

// A text only the page has.
export function pageText(name) {
    return (pageTexts[language] ?? pageTexts.en)[name];
}

// Puts the arguments in the place of %1, %2, ... in one pass, as Qt's arg does.
export function format(template, ...args) {
    return template.replace(/%(\d)/g, (whole, digit) => {
        const index = Number(digit) - 1;
        return index < args.length ? String(args[index]) : whole;
    });
}

// A caption with "&" before its access key: the text without it, and the key.
export function splitAccessKey(caption) {
    const at = caption.search(/&[^&]/);
    if (at < 0) {
        return { before: caption.replaceAll("&&", "&"), key: "", after: "" };
    }
    return {
        before: caption.slice(0, at).replaceAll("&&", "&"),
        key: caption[at + 1],
        after: caption.slice(at + 2).replaceAll("&&", "&"),
    };
}
