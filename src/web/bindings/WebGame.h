// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/match/Captions.h"
#include "core/match/Match.h"
#include "core/match/ProgramState.h"
#include "core/match/RandomSource.h"
#include "core/settings/SettingsTransfer.h"
#include "web/bindings/WebBoard.h"
#include "web/bindings/WebComputer.h"

#include <emscripten/val.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kelvoran {

// The game as the web page plays it: the program's state, the match of the open game
// screen and its board picture, and the settings screen's seven inputs. Every rule is the
// core's; the page shows what this gives and passes the player's commands on. Numbers come
// out as JavaScript numbers, which hold every count a match can reach exactly.
class WebGame final : private MatchView, private SettingsInputs {
public:
    // A game whose sprinkles follow the clock, as in play; a seed makes every sprinkle of the
    // run repeatable. A seed is a whole number from 0 to 2^64 - 1 written in decimal digits
    // alone, as kelvoran-cli's --seed takes it; IsSeed says whether a text is one.
    WebGame();
    explicit WebGame(const std::string& seed);
    static bool IsSeed(const std::string& text);

    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    // The words the captions are made of, in the page's language: what the counter labels
    // put around their numbers {periodPrefix, amountOpen, amountClose, levelOpen, levelClose,
    // spokenLevel}, and the names of a saved game's items {title, row, settingLabels,
    // counters}, as ItemWords has them.
    void UseTexts(const emscripten::val& captions, const emscripten::val& items);

    // The settings screen opens: the inputs filled from the settings, the defaults the first
    // time. Gives, for each field of SettingsFieldTable in its order, the text of its box or
    // the selected entry of its list.
    emscripten::val OpenSettingsScreen();
    // The change check of the box of a field (its place in SettingsFieldTable): null while the
    // text is a number within the field's range, otherwise the committed value's text to put
    // back.
    emscripten::val CheckChange(std::size_t field, const std::string& text) const;
    // Start game: the inputs, in the order of SettingsFieldTable, committed into the settings.
    // False when a text holds no number that fits in 32 bits (the checks keep that from
    // happening).
    bool CommitSettings(const emscripten::val& inputs);

    // The game screen opens and a match starts; closing it discards the match.
    void OpenGameScreen();
    void CloseGameScreen();
    bool GameScreenOpen() const { return match_ != nullptr; }

    // The game screen's commands.
    void Retry();
    void Step();
    void TimerTick();
    void StartPause();
    void Pause();
    bool Running() const;
    void PressOnBoard(double x, double y);
    // The code of a place of the board in play, as the board's description tells it.
    std::int32_t CellAt(std::int32_t column, std::int32_t row) const;

    // The computer player: the hint (Ctrl+H), the computer playing blue (Ctrl+D), the
    // position a decision is wanted for as bytes (null when none is), the answer of the
    // page's worker ([[column, row], ...]), and the hint's marks {version, places, answered}.
    void Hint();
    void ToggleAuto();
    bool AutoPlaying() const;
    bool Deciding() const;
    emscripten::val TakeDecisionRequest();
    void DecisionArrived(const emscripten::val& presses);
    emscripten::val HintMarks() const;
    void ClearHintMarks();

    // The counters and the features' switches as they stand, and the captions of the counter
    // labels: for each CounterCaption by its number, the caption or null where the label keeps
    // the one it has, and the value assistive technology reads with the label's name.
    emscripten::val Counters() const;
    // Where the canvas's pixels are in the module's memory, and which of them have changed
    // since the last call: {x, y, width, height} or null.
    std::uintptr_t CanvasPixels() const {
        return reinterpret_cast<std::uintptr_t>(board_.CanvasPixels());
    }
    emscripten::val TakeRefreshed();
    // The ends of matches announced since the last call, in order, each with the counters and
    // the board picture it was announced over, and the code of the challenge it played when
    // it was one started from a code or taken up from a replay: [{outcome, counters, pixels,
    // challenge}].
    emscripten::val TakeAnnouncements();
    // The match's history for the chart: {version, spans (9 numbers each), timeLimit,
    // timeLimitOn}.
    emscripten::val History() const;

    // Save: the bytes of the saved game as a Uint8Array, or {item, itemName, value} of the
    // counter that keeps it from being saved. Pauses first, as the command does.
    emscripten::val Save(const std::string& fileName);
    // Load: the bytes of a file go through the saved-game reader whole; the match changes
    // only when they are a whole saved game. Null when loaded, otherwise {problem, item,
    // itemName, text}; a file with another title is "WrongTitle", passed over without a word.
    emscripten::val Load(const std::string& fileName, const std::string& bytes);
    std::string DataFileName() const { return state_.DataFileName; }

    // Challenges: the match of a code starts on the open game screen, and every match after
    // it plays the same challenge (Retry too), until a match of the player's own. Null when
    // it started, otherwise why the text is no code: {problem, position, character, length},
    // as ReadChallengeCode says.
    emscripten::val PlayChallenge(const std::string& code);
    // What the window's title names: {kind: "replay" | "challenge", code} while a replay is
    // shown, a challenge is played or a match taken up from a replay goes on; null otherwise.
    emscripten::val TitleCode() const;

    // Records. The record of the match just played (the last that ended, while the match set
    // up after its box has had no press and no step) or of the match under way, or of the
    // replay shown: its .kvr bytes as a Uint8Array, or the text of the link's fragment
    // that holds it; null for a match that cannot be told again (a loaded saved game).
    emscripten::val RecordBytes() const;
    emscripten::val RecordLink() const;
    // The generations a replay is told to at the most when the record to save or link ran
    // past them (neither is then made: the page would refuse them as it opened them), else 0.
    std::int32_t RecordTooLong() const;

    // Replays: the bytes of a .kvr file, or the text of a link's fragment, shown on the board
    // from its first generation, paused. Null when shown, otherwise why not: {problem, line,
    // text, ...}, the line of the file a fault is on, as the core names it; the match in play
    // is left as it was. IsReplay tells a file's bytes that begin as a replay's.
    emscripten::val OpenReplay(const std::string& bytes);
    emscripten::val OpenReplayLink(const std::string& text);
    static bool IsReplay(const std::string& bytes);
    bool ReplayShown() const { return playback_ != nullptr; }
    // Play on from here: the replay's match taken up at the generation shown, as an ordinary
    // match. False when the replay has reached a won or lost end, with nothing to play on.
    bool PlayOnFromHere();
    // Where the replay shown stands: {generation, presses, finished}.
    emscripten::val ReplayPosition() const;

private:
    // The replay shown goes, and the match in play shows again.
    void LeaveReplay();
    void StepReplay();
    void ShowReplayBoard();
    const MatchRecord* RecordToTell() const;
    emscripten::val CountersOf(const MatchCounters& counters, const MatchFeatures& features) const;

    void ClearBoardPicture() override;
    void DrawGeneration(const Board& board, std::int32_t layer) override;
    void DrawCell(std::int32_t column, std::int32_t row, CellCode code) override;
    void Refresh() override;
    void RunningChanged(bool running) override;
    void AnnounceEnd(MatchOutcome outcome) override;

    std::string Text(const SettingsField& box) const override;
    void SetText(const SettingsField& box, std::string_view text) override;
    std::int32_t SelectedIndex(const SettingsField& list) const override;
    void Select(const SettingsField& list, std::int32_t index) override;

    // What an item of a saved game is, for the page to tell.
    void DescribeItem(emscripten::val& object, std::int32_t item) const;

    ProgramState state_;
    std::unique_ptr<RandomSource> random_;
    WebBoard board_;
    std::unique_ptr<Match> match_;
    std::unique_ptr<WebComputer> computer_; // goes before the match it plays

    // The replay shown over the match, which waits paused under it, and whether it runs.
    std::unique_ptr<CheckedRecord> replay_;
    std::unique_ptr<RecordPlayback> playback_;
    bool replayRunning_ = false;
    // The challenge of a match taken up from a replay, until another match is set up.
    std::optional<Challenge> takenUp_;

    struct Announcement {
        MatchOutcome Outcome;
        std::optional<Challenge> Played; // the challenge played, for its par
        emscripten::val Counters;
        std::vector<std::uint8_t> Pixels;
    };
    std::vector<Announcement> announcements_;

    CaptionWords captionWords_;
    ItemWords itemWords_;

    std::array<std::string, SettingsFieldTable.size()> texts_{};
    std::array<std::int32_t, SettingsFieldTable.size()> selected_{};
};

} // namespace kelvoran
