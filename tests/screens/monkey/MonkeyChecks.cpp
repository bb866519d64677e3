// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/monkey/Monkey.h"

#include "screens/settings/SettingsScreenLayout.h"

#include "core/savegame/SavedGame.h"
#include "screens/GameInvariants.h"
#include "screens/settings/SettingsScreen.h"

#include <QLineEdit>

#include <algorithm>

// What must hold after each thing the monkey does.

namespace kelvoran::monkey {

namespace {

// The title of the boxes that tell of a file that could not be used.
const QString FileTitle = QStringLiteral("ケルヴォラン");

} // namespace

// Runs after an action of the monkey and does nothing until acted_ is set. With no screen loaded
// there is nothing left to look at, so it fails and stops there. Otherwise the settings boxes are
// looked at only while their screen is in view, but the match is followed even while its screen is
// hidden.
void Monkey::Check() {
    if (!acted_) {
        return;
    }
    Screens& screens = program_->screens;
    if (screens.Game() == nullptr && screens.Settings() == nullptr) {
        Fail("no screen is loaded and the program goes on");
        return;
    }
    if (screens.Settings() != nullptr && screens.Settings()->isVisible()) {
        CheckSettingsBoxes(*screens.Settings());
    }
    if (screens.Game() != nullptr) {
        CheckGame(*screens.Game());
    }
    // Both screens may be loaded at once; the rule is that no more than one of them is visible.
    if (screens.Game() != nullptr && screens.Game()->isVisible() && screens.Settings() != nullptr &&
        screens.Settings()->isVisible()) {
        Fail("both screens are in view");
    }
}

// A box may hold a number within its field's bounds, committed or not, or else exactly the text of
// the committed value. With bounds of 1 to 100, "50" passes in any case, while "abc" fails and
// "500" passes only if 500 is what is committed.
void Monkey::CheckSettingsBoxes(SettingsScreen& screen) {
    const MatchSettings& committed = program_->state.Match.Settings;
    for (const SettingsField& field : SettingsFieldTable) {
        if (field.Kind != InputKind::TextBox) {
            continue;
        }
        const char* name = SettingsScreenLayout[ControlsOf(field).Input].Name;
        const QString text = screen.findChild<QLineEdit*>(QString::fromUtf8(name))->text();
        const std::optional<double> value = StrictNumber(text.toStdString());
        // Both bounds are themselves accepted. A text that is no number gives no value, and the
        // test of value first keeps it from being read.
        const bool accepted = value && *value >= field.Lowest && *value <= field.Highest;
        if (!accepted && text.toStdString() != DecimalText(committed.*field.Member)) {
            Fail("a settings box holds " + text.toStdString());
        }
    }
}

// Compares the match with the picture of it in before_, taken ahead of the action. The order
// matters: a new match or a load breaks the link with the old clocks, so both are settled and left
// before the clocks are worked out from before_.
void Monkey::CheckGame(GameScreen& game) {
    ProgramState& state = program_->state;
    GameLabels labels(game);
    if (const std::string broken = labels.Broken(state); !broken.empty()) {
        Fail(broken);
        return;
    }
    const MatchCounters& now = game.CurrentMatch().Counters();
    const std::vector<ScriptedMessages::Message>& shown = program_->messages.Shown;
    bool ended = false;
    std::size_t fileMessages = 0;
    // Messages from index before_.Boxes on are those the last action brought: with 3 before and 5
    // now, numbers 3 and 4. One titled FileTitle is about a file, and one with another title is
    // taken to tell that the match ended.
    for (std::size_t i = before_.Boxes; i < shown.size(); ++i) {
        if (shown[i].Title == FileTitle) {
            ++fileMessages;
        } else {
            ended = true;
        }
    }
    // Three signs of a new match: another game screen, a box that told of an end, or a click on
    // the retry button. The old counters say nothing about it, so it is held to a fresh start and
    // the clock rules below are skipped.
    if (&game != before_.Game || ended || WasClicked("cmdRetry")) {
        if (!FreshMatch(now, state.Match.Settings) || labels.Running()) {
            Fail("a new match does not start paused from 0");
        }
        return;
    }
    // The list of requests only has to be longer than it was for a file dialog to have been asked
    // for by this action.
    const bool asked = program_->files.Requests.size() > before_.Requests;
    if (asked) {
        if (CheckFileCommand(game, fileMessages)) {
            return;
        }
    } else if (fileMessages != 0) {
        Fail("a message about a file that was not used: " + shown.back().Text.toStdString());
        return;
    }
    // Replays the clock rules from the old counters for as many steps as the generation moved:
    // from 40 to 43 makes three steps. The settings and gains are the old ones too, since those
    // steps ran under them.
    MatchCounters expected =
        AfterSteps(before_.Counters, before_.Settings, before_.CellGain, before_.RedGain,
                   now.Generation - before_.Counters.Generation);
    // A press can also move the stock by one cell, which the steps know nothing of. An empty cell
    // turned pending takes one from the hand, so 30 becomes 29; a pending cell turned empty gives
    // it back; any other change costs nothing.
    if (before_.Pressed) {
        const Board& was = before_.Cells;
        const CellCode from =
            was.Cell(was.CurLayer(), before_.Pressed->Column, before_.Pressed->Row);
        const CellCode to = state.Match.Board.Cell(state.Match.Board.CurLayer(),
                                                   before_.Pressed->Column, before_.Pressed->Row);
        expected.HandCells += from == CellEmpty && to == CellPending   ? -1
                              : from == CellPending && to == CellEmpty ? 1
                                                                       : 0;
    }
    if (before_.PressedPicture && labels.Running()) {
        Fail("a press on the board left the match running");
    }
    // A generation that ran backwards adds nothing to the total, and the test below reports it.
    steps_ += std::max<std::int64_t>(now.Generation - before_.Counters.Generation, 0);
    if (now.Generation < before_.Counters.Generation || !SameClocks(now, expected)) {
        Fail("the clocks or the stock moved against their rules: generation " +
             std::to_string(before_.Counters.Generation) + " to " + std::to_string(now.Generation) +
             ", stock " + std::to_string(before_.Counters.HandCells) + " to " +
             std::to_string(now.HandCells));
    }
}

// A save or a load ran: it did what its answer asks, or changed nothing and said why.
// Gives true when it took the match somewhere the clock rules do not follow.
bool Monkey::CheckFileCommand(GameScreen& game, std::size_t fileMessages) {
    ProgramState& state = program_->state;
    // The caller comes here only after the list of requests has grown, so there is a last one and
    // it belongs to this action.
    const ScriptedFiles::Request& request = program_->files.Requests.back();
    // With no answer noted, the dialog counts as cancelled.
    const Answer answer = before_.Answered.value_or(Answer::Cancel);
    const std::string path = PathOf(answer);
    const bool aGame =
        answer == Answer::GameA || answer == Answer::GameB || answer == Answer::GameC;
    const MatchCounters& now = game.CurrentMatch().Counters();
    // The board, the settings and the counters must all match, so a command that should leave the
    // match alone cannot move one of them unseen.
    const auto unchanged = [&] {
        return state.Match.Board == before_.Cells && state.Match.Settings == before_.Settings &&
               now == before_.Counters;
    };
    if (request.Saving) {
        if (aGame) {
            ++saves_;
            // The file must hold, character for character, what WriteSavedGame gives for the match
            // as it stood before the save.
            const std::string text = WriteSavedGame(before_.Cells, before_.Settings,
                                                    game.CurrentMatch().CountersToSave());
            if (fileMessages != 0 || TestFolder::Content(path) != text) {
                Fail("a save did not write the match to " + path);
            }
            // Kept by path for later loads; a second save to the same path replaces the first, as
            // it does in the file.
            saved_[path] = {before_.Cells, before_.Settings, before_.Counters};
        } else if (fileMessages != (answer == Answer::Folder ? 1u : 0u)) {
            Fail("a save that could not be made was not told, or one that was was");
        }
        if (!unchanged()) {
            Fail("a save changed the match");
        }
        // A save leaves the counters where they were, so the caller goes on to check the clocks.
        return false;
    }
    // Only a game that this run has saved before can come back. A game path with no entry here is
    // handled below as a load that cannot be made.
    const auto found = saved_.find(path);
    if (aGame && found != saved_.end()) {
        ++loads_;
        const Saved& saved = found->second;
        // The cells are compared on the current layer alone, each board by its own layer index, so
        // the two indexes need not be equal.
        if (fileMessages != 0 ||
            state.Match.Board.Bits(state.Match.Board.CurLayer()) !=
                saved.Cells.Bits(saved.Cells.CurLayer()) ||
            state.Match.Settings != saved.Settings || now != saved.Counters) {
            Fail("a load did not bring back the match saved in " + path);
        }
        // The counters have jumped to the saved ones, and steps counted from before_ would not
        // lead there.
        return true;
    }
    // Cancel and OtherTitle must pass in silence. Every other answer that gets here, a game not
    // yet saved among them, must bring exactly one message.
    const bool told = answer != Answer::Cancel && answer != Answer::OtherTitle;
    if (fileMessages != (told ? 1u : 0u)) {
        Fail("a load from \"" + path + "\" that could not be made was not told, or one " +
             "was told that was not: " + std::to_string(fileMessages) + " messages");
    }
    if (!unchanged()) {
        Fail("a load that could not be made changed the match");
    }
    return false;
}

} // namespace kelvoran::monkey
