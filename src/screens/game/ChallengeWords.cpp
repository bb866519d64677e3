// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/game/ChallengeWords.h"

#include "screens/game/ChallengeTexts.h"
#include "screens/game/GameScreenLayout.h"
#include "screens/game/GameScreenTexts.h"

#include <QCoreApplication>

#include <algorithm>
#include <cassert>

namespace kelvoran {

namespace {

// Turns what the core reports as data into sentences for the player. A refusal is worded in two
// steps: RowText finds the template for its enum value in a table and translates it, then the
// caller fills the numbered markers. Translation has to come first, since the lookup key is the
// template with its markers still in it. The reasons nest: a replay with a bad code ends with the
// code's own reason, and a refused press carries the rule that refused it. Nothing here keeps
// state between calls.
QString Text(const char* text) {
    return QCoreApplication::translate(GameScreenContext, text);
}

// The text of a problem's row in its table.
template <typename Table, typename Match>
QString RowText(const Table& table, Match matches) {
    const auto row = std::find_if(table.begin(), table.end(), matches);
    assert(row != table.end());
    return Text(row->Text);
}

// No outcome means the match is still running, not that the result is unknown.
QString Standing(const std::optional<MatchOutcome>& outcome, std::int64_t generation) {
    const char* text = !outcome                        ? RunningStandingText
                       : *outcome == MatchOutcome::Won ? WonStandingText
                                                       : LostStandingText;
    return Text(text).arg(generation);
}

// Position counts from 1 and in bytes. When it does not point into the code, the failure's single
// byte is shown as Latin-1 instead.
QString StrayCharacter(const ChallengeCodeFailure& failure, std::string_view code) {
    if (failure.Position == 0 || failure.Position > code.size()) {
        return QString::fromLatin1(&failure.Character, 1);
    }
    const std::string_view from = code.substr(failure.Position - 1);
    const QString rest = QString::fromUtf8(from.data(), static_cast<qsizetype>(from.size()));
    // QString holds UTF-16, so a character beyond U+FFFF takes two units; cutting after one would
    // leave half of it.
    return rest.left(rest.at(0).isHighSurrogate() ? 2 : 1);
}

} // namespace

QString GameScreenTitle(const TitleSubject& subject) {
    // A replay takes precedence over a challenge, and its title is the same whether or not Auto is
    // set.
    if (subject.Replay) {
        return Text(ReplayTitle).arg(QString::fromStdString(*subject.Replay));
    }
    if (subject.Challenge) {
        return Text(subject.Auto ? ChallengeAutoTitle : ChallengeTitle)
            .arg(QString::fromStdString(*subject.Challenge));
    }
    return Text(subject.Auto ? AutoTitle : GameTitle);
}

QString WhyNoChallengeCode(const ChallengeCodeFailure& failure, std::string_view code) {
    const QString text = RowText(CodeProblemTexts, [&](const CodeProblemText& row) {
        return row.Problem == failure.Problem;
    });
    switch (failure.Problem) {
    case ChallengeCodeProblem::NotACharacter:
        // The code's characters before it are all a code's, one byte each: the stray one is
        // shown whole, though it takes several bytes.
        return text.arg(failure.Position).arg(StrayCharacter(failure, code));
    case ChallengeCodeProblem::OddLength:
        return text.arg(failure.Length);
    case ChallengeCodeProblem::TooShort:
        return text.arg(failure.Length).arg(ShortestChallengeCode);
    case ChallengeCodeProblem::Empty:
    case ChallengeCodeProblem::CheckFails:
    case ChallengeCodeProblem::LaterFormat:
    case ChallengeCodeProblem::Malformed:
        break;
    }
    return text;
}

QString WhyNoReplay(const ReplayFailure& failure) {
    const QString lineText =
        QString::fromUtf8(failure.Text.data(), static_cast<qsizetype>(failure.Text.size()));
    // The table's EndsEarly text speaks of a missing match end, which would mislead when the file
    // stops before its challenge.
    if (failure.Problem == ReplayProblem::EndsEarly && failure.Line == ChallengeLine) {
        return Text(NoChallengeLineText).arg(failure.Line);
    }
    const QString text = RowText(ReplayProblemTexts, [&](const ReplayProblemText& row) {
        return row.Problem == failure.Problem;
    });
    switch (failure.Problem) {
    case ReplayProblem::LaterVersion:
        return text.arg(failure.Version).arg(ReplayVersion);
    case ReplayProblem::EndsEarly:
        return text.arg(failure.Line);
    case ReplayProblem::BadCode:
        // The prefix is cut off so that the failure's position counts from the code itself:
        // "challenge AB" is passed on as "AB".
        return text.arg(failure.Line).arg(lineText) + QLatin1Char('\n') +
               WhyNoChallengeCode(
                   failure.Code,
                   std::string_view(failure.Text).substr(std::string_view("challenge ").size()));
    case ReplayProblem::TooLong:
        // The line's text may hold a %: it goes in with the numbers, never before them.
        return text.arg(QString::number(failure.Line), lineText, QString::number(LongestReplay));
    case ReplayProblem::NotAReplay:
    case ReplayProblem::NoLineEnd:
    case ReplayProblem::NoChallenge:
    case ReplayProblem::NotAPress:
    case ReplayProblem::TooLate:
    case ReplayProblem::OffTheBoard:
    case ReplayProblem::AfterTheEnd:
        break;
    }
    // The line's text goes in last, so a "%1" inside it is shown as it stands and not taken for a
    // marker.
    return text.arg(failure.Line).arg(lineText);
}

QString WhyNoMatch(const MatchRecord& record, const RecordFault& fault) {
    const QString text = RowText(RecordProblemTexts, [&](const RecordProblemText& row) {
        // Only Backwards has two rows, one for a press and one for the end, so only there does the
        // part decide.
        return row.Problem == fault.Problem &&
               (row.Part == fault.Part || fault.Problem != RecordProblem::Backwards);
    });
    const std::int64_t line = LineOf(fault);
    // Called only in the cases that concern a press, because at() throws when the index is outside
    // the record. Column 10, row 20, generation 5 gives "第5世代の 10,20 の押下".
    const auto press = [&] {
        const RecordedPress& made = record.Presses.at(fault.Press);
        return Text(RecordPressText).arg(made.At.Column).arg(made.At.Row).arg(made.Generation);
    };
    switch (fault.Problem) {
    case RecordProblem::NoChallenge:
    case RecordProblem::WonBeforeStart:
        return text.arg(line);
    case RecordProblem::Backwards:
        if (fault.Part == RecordPart::End) {
            return text.arg(line)
                .arg(Standing(record.Outcome, record.Generation))
                .arg(fault.EarlierGeneration);
        }
        return text.arg(line).arg(press()).arg(fault.EarlierGeneration);
    case RecordProblem::AfterTheEnd:
        // The line number has already filled %1, so this pair fills %2 and %3 in one pass.
        return text.arg(line).arg(press(), Standing(fault.ActualOutcome, fault.ActualGeneration));
    case RecordProblem::Refused:
        return text.arg(line).arg(press(), RowText(RefusalTexts, [&](const RefusalText& row) {
                                      return row.Effect == fault.Effect;
                                  }));
    case RecordProblem::EndDiffers:
        // What the replay claims comes first, then what playing by the rules gave.
        return text.arg(line).arg(Standing(record.Outcome, record.Generation),
                                  Standing(fault.ActualOutcome, fault.ActualGeneration));
    }
    return text.arg(line);
}

QString ParText(const MatchRecord& par) {
    if (!par.Outcome) {
        return {};
    }
    if (*par.Outcome == MatchOutcome::Won) {
        // Only a win names its generation; the text for a loss takes no number.
        return Text(ParWonText).arg(par.Generation);
    }
    return Text(ParLostText);
}

} // namespace kelvoran
