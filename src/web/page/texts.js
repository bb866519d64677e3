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
