// SPDX-License-Identifier: GPL-3.0-or-later
// How the page words what the game's module refuses of challenges and replays: the module
// says what is wrong as data (a code's problem and the character it is at, a replay's line and
// what is wrong there), and the page puts it in words in its language. Nothing is checked
// here: every code, record and rule is the module's.

import { format, pageText } from "./texts.js";

// The character at a byte of a text's UTF-8, counted from 1, as the module counts it.
function characterAtByte(text, position) {
    let bytes = 0;
    for (const character of text) {
        bytes += new TextEncoder().encode(character).length;
        if (bytes >= position) {
            return character;
        }
    }
    return "";
}

// Why a text is no challenge code, as a sentence.
export function whyNoCode(code, failure) {
    const problems = pageText("codeProblems");
    const template = problems[failure.problem];
    switch (failure.problem) {
    case "NotACharacter":
        return format(template, failure.position, characterAtByte(code, failure.position));
    case "OddLength":
        return format(template, failure.length);
    case "TooShort":
        return format(template, failure.length, 10);
    default:
        return template;
    }
}

export function codeRefusedText(code, failure) {
    return format(pageText("codeRefused"), code, whyNoCode(code, failure));
}

function standing(outcome, generation) {
    return format(pageText("standing")[outcome ?? "running"], generation);
}

// Why a replay's file or link is none, or no legal match: the line it is on and what is wrong.
export function whyNoReplay(failure) {
    if (failure.kind === "link") {
        return pageText("linkProblems")[failure.problem];
    }
    const atLine = (text) => format(pageText("lineAt"), failure.line, text);
    if (failure.kind === "file") {
        const problems = pageText("replayProblems");
        switch (failure.problem) {
        case "NotAReplay":
            return format(problems.NotAReplay, failure.text);
        case "LaterVersion":
            return format(problems.LaterVersion, failure.version);
        case "EndsEarly":
            return atLine(failure.line === 2 ? problems.EndsEarlyChallenge : problems.EndsEarly);
        case "BadCode":
            return atLine(format(problems.BadCode, whyNoCode(failure.text.replace(/^challenge /, ""), failure.code)));
        default:
            return atLine(format(problems[failure.problem], failure.text));
        }
    }
    const faults = pageText("recordFaults");
    const press = () => format(pageText("pressAt"), failure.column, failure.row, failure.generation);
    switch (failure.problem) {
    case "Backwards":
        return atLine(failure.end
            ? format(faults.BackwardsEnd, failure.recordGeneration, failure.earlierGeneration)
            : format(faults.Backwards, press(), failure.earlierGeneration));
    case "AfterTheEnd":
        return atLine(format(faults.AfterTheEnd, press(), standing(failure.actualOutcome, failure.actualGeneration)));
    case "Refused":
        return atLine(format(faults.Refused, press(), pageText("pressEffects")[failure.effect]));
    case "EndDiffers":
        return atLine(format(faults.EndDiffers, standing(failure.recordOutcome, failure.recordGeneration),
            standing(failure.actualOutcome, failure.actualGeneration)));
    default:
        return atLine(faults[failure.problem]);
    }
}
