// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/bindings/WebGame.h"

#include "web/bindings/ReplayLink.h"
#include "web/bindings/WebPlayer.h"

#include "core/match/Challenge.h"
#include "core/match/MatchFile.h"
#include "core/match/ReplayFile.h"
#include "core/savegame/SavedGame.h"
#include "core/settings/Numbers.h"

#include <emscripten/val.h>

#include <algorithm>
#include <cassert>
#include <charconv>
#include <limits>
#include <variant>

namespace kelvoran {

using emscripten::val;

namespace {

// Joins the page to the game: it passes commands to a Match, its WebComputer and a replay's
// playback, and gives results back as JavaScript values. The match draws through the view methods
// onto board_, whose changed pixels the page then takes. While playback_ is set a replay is shown
// over the match, which waits paused beneath it, and stepping, the timer and the counters turn to
// the replay. OpenGameScreen makes the match and the computer player, so it must come before the
// commands that use them. Failures come back as objects that name a problem, mostly with null for
// success.
double Number(std::int64_t value) {
    return static_cast<double>(value);
}

val Bytes(const std::uint8_t* data, std::size_t size) {
    // A copy: a view into the module's memory would be lost when the memory grows.
    return val::global("Uint8Array").new_(emscripten::typed_memory_view(size, data));
}

std::string Word(const val& words, const char* name) {
    return words[name].as<std::string>();
}

// Entries are matched by position, so the page's list must have exactly Count of them, in the
// order the game numbers them.
template <std::size_t Count>
std::array<std::string, Count> WordList(const val& words, const char* name) {
    const val list = words[name];
    assert(list["length"].as<std::size_t>() == Count);
    std::array<std::string, Count> texts;
    for (std::size_t i = 0; i < Count; ++i) {
        texts[i] = list[i].as<std::string>();
    }
    return texts;
}

} // namespace

WebGame::WebGame() : random_(std::make_unique<ClockSeededRandom>()) {}

namespace {

// The whole text must be a decimal number that fits 64 bits. "42" gives 42; "42x" leaves a
// character unread, "-1" and " 42" do not start with a digit, and 18446744073709551616 is one too
// large, so these give none.
std::optional<std::uint64_t> SeedOf(const std::string& text) {
    std::uint64_t seed = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, seed);
    if (text.empty() || error != std::errc{} || end != last) {
        return std::nullopt;
    }
    return seed;
}

} // namespace

// The text must be one that IsSeed accepts: value() has no seed to give for another.
WebGame::WebGame(const std::string& seed)
    : random_(std::make_unique<SeededRandom>(SeedOf(seed).value())) {}

bool WebGame::IsSeed(const std::string& text) {
    return SeedOf(text).has_value();
}

void WebGame::UseTexts(const val& captions, const val& items) {
    // The words fill the members by position, so their order here must follow the order in which
    // the members are declared.
    captionWords_ = {Word(captions, "periodPrefix"), Word(captions, "amountOpen"),
                     Word(captions, "amountClose"),  Word(captions, "levelOpen"),
                     Word(captions, "levelClose"),   Word(captions, "spokenLevel")};
    itemWords_ = {Word(items, "title"), Word(items, "row"),
                  WordList<SettingsFieldTable.size()>(items, "settingLabels"),
                  WordList<SavedCounterCount>(items, "counters")};
}

// ShowSettings gets this object as its view and fills texts_ and selected_ through SetText and
// Select. The array then holds a text for a text box and an index for a list, in the order of
// SettingsFieldTable, which is the order CommitSettings reads them in.
val WebGame::OpenSettingsScreen() {
    ShowSettings(state_.Match.Settings, state_.SettingsReady, *this);
    val inputs = val::array();
    for (const SettingsField& field : SettingsFieldTable) {
        const std::size_t index = FieldIndex(field);
        if (field.Kind == InputKind::TextBox) {
            inputs.call<void>("push", texts_[index]);
        } else {
            inputs.call<void>("push", selected_[index]);
        }
    }
    return inputs;
}

// Null when the text is a number within the field's bounds, both included; otherwise the text of
// the value now in force, for the page to put back. With bounds of 1 and 100, "100" passes and
// "101" does not. Nothing is stored here; CommitSettings does that.
val WebGame::CheckChange(std::size_t index, const std::string& text) const {
    const SettingsField& field = SettingsFieldTable.at(index);
    assert(field.Kind == InputKind::TextBox);
    const std::optional<double> value = StrictNumber(text);
    if (value && *value >= field.Lowest && *value <= field.Highest) {
        return val::null();
    }
    return val(DecimalText(state_.Match.Settings.*field.Member));
}

bool WebGame::CommitSettings(const val& inputs) {
    // All inputs are copied first, because ReadSettings asks for them through Text and
    // SelectedIndex.
    for (const SettingsField& field : SettingsFieldTable) {
        const std::size_t index = FieldIndex(field);
        const val input = inputs[index];
        if (field.Kind == InputKind::TextBox) {
            texts_[index] = input.as<std::string>();
        } else {
            selected_[index] = input.as<std::int32_t>();
        }
    }
    return ReadSettings(state_.Match.Settings, *this);
}

// The computer player is made before NewMatch, since ClearBoardPicture and Refresh, which a match
// calls to draw, use computer_ without asking whether it exists.
void WebGame::OpenGameScreen() {
    announcements_.clear();
    MatchView& view = *this;
    match_ = std::make_unique<Match>(state_, *random_, view);
    computer_ = std::make_unique<WebComputer>(*match_);
    match_->NewMatch();
}

// The order matters: LeaveReplay draws the board of the match, so the match must still exist, and
// the computer player holds a reference to the match, so it goes first. Announcements not yet
// taken are dropped.
void WebGame::CloseGameScreen() {
    LeaveReplay();
    takenUp_.reset();
    computer_.reset();
    match_.reset();
    announcements_.clear();
}

void WebGame::Retry() {
    LeaveReplay();
    match_->NewMatch();
}

void WebGame::Step() {
    if (playback_) {
        StepReplay();
        return;
    }
    match_->StepGeneration();
}

// While a replay is shown, the timer moves the replay if it runs, and neither the match nor the
// computer player hears of the tick.
void WebGame::TimerTick() {
    if (playback_) {
        if (replayRunning_) {
            StepReplay();
        }
        return;
    }
    // A step may wait one tick for the computer's decision, never more.
    if (!computer_->HoldsStep()) {
        match_->TimerTick();
    }
}

void WebGame::StartPause() {
    if (playback_) {
        // A running replay stops; a stopped one starts unless it has reached its end, where there
        // is nothing left to step.
        replayRunning_ = !replayRunning_ && !playback_->Finished();
        return;
    }
    match_->StartPause();
}

// Stops both the replay and the match under it, so it can be called without asking which of them
// is shown.
void WebGame::Pause() {
    replayRunning_ = false;
    match_->SetRunning(false);
}

// Can be asked with no game screen open: without a match the answer is false.
bool WebGame::Running() const {
    if (playback_) {
        return replayRunning_;
    }
    return match_ != nullptr && match_->Running();
}

void WebGame::PressOnBoard(double x, double y) {
    // A replay shown takes no press: its presses are the record's.
    if (playback_) {
        return;
    }
    // Any press takes the hint's marks away, a refused one too.
    computer_->ClearMarks();
    match_->PressOnBoard(static_cast<float>(x), static_cast<float>(y));
}

std::int32_t WebGame::CellAt(std::int32_t column, std::int32_t row) const {
    const Board& board = match_->CurrentBoard();
    return static_cast<std::int32_t>(board.Cell(board.CurLayer(), column, row));
}

void WebGame::Hint() {
    if (!playback_) {
        computer_->Hint();
    }
}

void WebGame::ToggleAuto() {
    if (!playback_) {
        computer_->ToggleAuto();
    }
}

bool WebGame::AutoPlaying() const {
    return computer_ != nullptr && computer_->AutoPlaying();
}

bool WebGame::Deciding() const {
    return computer_ != nullptr && computer_->Deciding();
}

// The bytes of the position to decide on, or null when no decision is wanted. Taking a request
// clears it, so the page gets it once and must bring the answer to DecisionArrived.
val WebGame::TakeDecisionRequest() {
    const std::optional<MatchState> position =
        computer_ != nullptr ? computer_->TakeRequest() : std::nullopt;
    return position ? PositionBytes(*position) : val::null();
}

void WebGame::DecisionArrived(const val& presses) {
    // The game screen may have closed while the worker thought.
    if (computer_ == nullptr) {
        return;
    }
    std::vector<Place> places;
    const std::size_t count = presses["length"].as<std::size_t>();
    for (std::size_t i = 0; i < count; ++i) {
        // The worker's answer is a list of pairs, column first: [[3, 7], [4, 7]] is rows 7 of
        // columns 3 and 4.
        places.push_back({presses[i][0].as<std::int32_t>(), presses[i][1].as<std::int32_t>()});
    }
    computer_->Arrive(places);
}

// The page can compare `version` with the one it last saw to learn whether the marks have changed.
// `answered` with no places is a hint that found nothing to press, as against marks taken away.
val WebGame::HintMarks() const {
    val object = val::object();
    val places = val::array();
    if (computer_ != nullptr) {
        for (const Place& place : computer_->Marks()) {
            val pair = val::array();
            pair.call<void>("push", place.Column);
            pair.call<void>("push", place.Row);
            places.call<void>("push", pair);
        }
    }
    object.set("version",
               computer_ != nullptr ? static_cast<double>(computer_->MarksVersion()) : 0.0);
    object.set("answered", computer_ != nullptr && computer_->MarksAnswered());
    object.set("places", places);
    return object;
}

void WebGame::ClearHintMarks() {
    computer_->ClearMarks();
}

// Counts of what is shown: those of the replay's own state while one is open, else those of the
// match.
val WebGame::Counters() const {
    if (playback_) {
        return CountersOf(playback_->State().Counters, playback_->State().Features);
    }
    return CountersOf(match_->Counters(), match_->Features());
}

// Numbers cross as doubles, which are exact for whole numbers up to 2^53. `captions` and `spoken`
// run in parallel, indexed by CounterCaption, with null where there is no caption, so the
// positions do not shift.
val WebGame::CountersOf(const MatchCounters& counters, const MatchFeatures& features) const {
    val object = val::object();
    object.set("Generation", Number(counters.Generation));
    object.set("BlueCount", Number(counters.BlueCount));
    object.set("RedCount", Number(counters.RedCount));
    object.set("HandCells", Number(counters.HandCells));
    object.set("CellGainClock", Number(counters.CellGainClock));
    object.set("RedGainClock", Number(counters.RedGainClock));
    val inForce = val::object();
    inForce.set("TimeLimit", features.TimeLimitOn);
    inForce.set("CellGain", features.CellGainOn);
    inForce.set("RedGain", features.RedGainOn);
    object.set("inForce", inForce);
    val captions = val::array();
    val spoken = val::array();
    for (std::size_t i = 0; i < CounterCaptionCount; ++i) {
        const std::optional<CounterText> caption =
            CaptionOf(static_cast<CounterCaption>(i), counters, features, captionWords_);
        captions.call<void>("push", caption ? val(caption->Shown) : val::null());
        spoken.call<void>("push", caption ? val(caption->Spoken) : val::null());
    }
    object.set("captions", captions);
    object.set("spoken", spoken);
    return object;
}

// The part of the canvas to draw again, or null when nothing was refreshed. Taking it empties it,
// so the page must draw what it takes.
val WebGame::TakeRefreshed() {
    const PixelRect area = board_.TakeRefreshed();
    if (area.Empty()) {
        return val::null();
    }
    val object = val::object();
    object.set("x", area.Left);
    object.set("y", area.Top);
    object.set("width", area.Width);
    object.set("height", area.Height);
    return object;
}

// Hands over the ends of matches in the order they came and forgets them. Each has its own
// counters and pixels, since the board may have moved on by the time the page shows it.
val WebGame::TakeAnnouncements() {
    val list = val::array();
    for (const Announcement& announcement : announcements_) {
        val object = val::object();
        object.set("outcome", announcement.Outcome == MatchOutcome::Won ? "Won" : "Lost");
        object.set("counters", announcement.Counters);
        object.set("challenge",
                   announcement.Played ? val(ChallengeCode(*announcement.Played)) : val::null());
        object.set("pixels", Bytes(announcement.Pixels.data(), announcement.Pixels.size()));
        list.call<void>("push", object);
    }
    announcements_.clear();
    return list;
}

val WebGame::History() const {
    const MatchHistory& history = match_->History();
    std::vector<double> numbers;
    // Nine numbers a span, laid end to end, so span i starts at 9 * i: LastBlue of the third span
    // is at 2 * 9 + 4 = 22. The page must read them in the order inserted below.
    numbers.reserve(history.Spans().size() * 9);
    for (const MatchHistory::Span& span : history.Spans()) {
        numbers.insert(numbers.end(),
                       {Number(span.First), Number(span.Count), Number(span.MinBlue),
                        Number(span.MaxBlue), Number(span.LastBlue), Number(span.MinRed),
                        Number(span.MaxRed), Number(span.LastRed), span.Reinforced ? 1.0 : 0.0});
    }
    val object = val::object();
    object.set("version", static_cast<double>(history.Version()));
    // The new array copies the numbers, which it must, as the vector is gone when the method
    // returns.
    object.set("spans", val::global("Float64Array")
                            .new_(emscripten::typed_memory_view(numbers.size(), numbers.data())));
    object.set("timeLimit", match_->Settings().TimeLimit);
    object.set("timeLimitOn", match_->Features().TimeLimitOn);
    return object;
}

// Gives the file's bytes as a Uint8Array, or a plain object naming the item and its value when a
// counter is too large for the file. The page has to tell the two apart.
val WebGame::Save(const std::string& fileName) {
    // What is shown is saved, paused: the replay's match as it stands, while one is shown, as
    // the desktop saves it.
    Pause();
    state_.DataFileName = fileName;
    const std::variant<std::string, CounterTooLarge> text =
        playback_ ? SavedMatchText(playback_->State()) : SavedMatchText(*match_);
    if (const auto* tooLarge = std::get_if<CounterTooLarge>(&text)) {
        val failure = val::object();
        DescribeItem(failure, tooLarge->Item);
        failure.set("value", Number(tooLarge->Value));
        return failure;
    }
    const std::string& bytes = std::get<std::string>(text);
    return Bytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

val WebGame::Load(const std::string& fileName, const std::string& bytes) {
    // The match is paused and the file name kept before the reading, so both hold even when the
    // file is then refused.
    match_->SetRunning(false);
    state_.DataFileName = fileName;
    // The whole file is read and checked before anything of the game changes.
    const SavedGameReading reading = ReadSavedGame(bytes);
    if (const auto* failure = std::get_if<SavedGameFailure>(&reading)) {
        val object = val::object();
        switch (failure->Problem) {
        case SavedGameProblem::WrongTitle:
            object.set("problem", "WrongTitle");
            break;
        case SavedGameProblem::EndsEarly:
            object.set("problem", "EndsEarly");
            break;
        case SavedGameProblem::InvalidNumber:
            object.set("problem", "InvalidNumber");
            break;
        }
        DescribeItem(object, failure->Item);
        object.set("text", failure->Text);
        return object;
    }
    // Reached with a good file alone: a refused one leaves the replay and the match on show. The
    // replay goes first, so that the loaded match is drawn on a board no longer lent to the
    // replay.
    LeaveReplay();
    takenUp_.reset();
    match_->LoadSavedGame(std::get<SavedGame>(reading));
    return val::null();
}

void WebGame::ClearBoardPicture() {
    // A new match: the computer no longer plays, and a match taken up from a replay is over.
    takenUp_.reset();
    computer_->MatchEnded();
    board_.Clear();
}

void WebGame::DrawGeneration(const Board& board, std::int32_t layer) {
    board_.DrawGeneration(board, layer);
}

void WebGame::DrawCell(std::int32_t column, std::int32_t row, CellCode code) {
    board_.DrawCell(column, row, code);
}

// The picture is made ready for the page before the computer player is told, which may take marks
// away or ask for a new decision.
void WebGame::Refresh() {
    board_.Refresh();
    computer_->BoardShown();
}

void WebGame::RunningChanged(bool) {
    // The page asks whether the match runs after every command and tick.
}

void WebGame::AnnounceEnd(MatchOutcome outcome) {
    // A page cannot wait for the player inside a step. The box is kept with the board and the
    // counters it belongs over, the match goes on to what comes after the box, and the page
    // shows the boxes one by one over what they were announced with before it shows the rest.
    computer_->MatchEnded();
    // Goes to board_ directly, not through Refresh, so that the computer player is not asked to
    // act on a match that has just ended.
    board_.Refresh();
    const std::optional<Challenge>& played =
        match_->ChallengePlayed() ? match_->ChallengePlayed() : takenUp_;
    // The pixels are copied because the match goes on to draw on the same picture.
    announcements_.push_back({outcome, played, Counters(), board_.CanvasCopy()});
}

std::string WebGame::Text(const SettingsField& box) const {
    return texts_[FieldIndex(box)];
}

void WebGame::SetText(const SettingsField& box, std::string_view text) {
    texts_[FieldIndex(box)] = text;
}

std::int32_t WebGame::SelectedIndex(const SettingsField& list) const {
    return selected_[FieldIndex(list)];
}

void WebGame::Select(const SettingsField& list, std::int32_t index) {
    selected_[FieldIndex(list)] = index;
}

void WebGame::DescribeItem(val& object, std::int32_t item) const {
    object.set("item", item);
    object.set("itemName", ItemName(item, itemWords_));
}

} // namespace kelvoran

// --- challenges and replays ----------------------------------------------------------------

namespace kelvoran {

namespace {

// The page knows the problems by these words, so a change here must be made there too. The switch
// has no default, which lets a compiler warn of an enumerator left out; the last return is for a
// value outside the enumeration.
const char* CodeProblemName(ChallengeCodeProblem problem) {
    switch (problem) {
    case ChallengeCodeProblem::Empty:
        return "Empty";
    case ChallengeCodeProblem::NotACharacter:
        return "NotACharacter";
    case ChallengeCodeProblem::OddLength:
        return "OddLength";
    case ChallengeCodeProblem::TooShort:
        return "TooShort";
    case ChallengeCodeProblem::CheckFails:
        return "CheckFails";
    case ChallengeCodeProblem::LaterFormat:
        return "LaterFormat";
    case ChallengeCodeProblem::Malformed:
        return "Malformed";
    }
    return "Malformed";
}

val CodeFailure(const ChallengeCodeFailure& failure) {
    val object = val::object();
    object.set("problem", CodeProblemName(failure.Problem));
    object.set("position", Number(static_cast<std::int64_t>(failure.Position)));
    // As an unsigned byte it reaches the page as a number from 0 to 255: 0xE9 is 233, where a
    // signed char would give -23.
    object.set("character", static_cast<std::uint8_t>(failure.Character));
    object.set("length", Number(static_cast<std::int64_t>(failure.Length)));
    return object;
}

const char* ReplayProblemName(ReplayProblem problem) {
    switch (problem) {
    case ReplayProblem::NotAReplay:
        return "NotAReplay";
    case ReplayProblem::LaterVersion:
        return "LaterVersion";
    case ReplayProblem::NoLineEnd:
        return "NoLineEnd";
    case ReplayProblem::EndsEarly:
        return "EndsEarly";
    case ReplayProblem::NoChallenge:
        return "NoChallenge";
    case ReplayProblem::BadCode:
        return "BadCode";
    case ReplayProblem::NotAPress:
        return "NotAPress";
    case ReplayProblem::TooLate:
        return "TooLate";
    case ReplayProblem::TooLong:
        return "TooLong";
    case ReplayProblem::OffTheBoard:
        return "OffTheBoard";
    case ReplayProblem::AfterTheEnd:
        return "AfterTheEnd";
    }
    return "NotAReplay";
}

const char* FaultName(RecordProblem problem) {
    switch (problem) {
    case RecordProblem::NoChallenge:
        return "NoChallenge";
    case RecordProblem::WonBeforeStart:
        return "WonBeforeStart";
    case RecordProblem::Backwards:
        return "Backwards";
    case RecordProblem::AfterTheEnd:
        return "AfterTheEnd";
    case RecordProblem::Refused:
        return "Refused";
    case RecordProblem::EndDiffers:
        return "EndDiffers";
    }
    return "Refused";
}

// Names why a press was refused. Placed and TakenBack are presses that worked, so they have no
// reason of their own and share the general word.
const char* EffectName(PressEffect effect) {
    switch (effect) {
    case PressEffect::NoHandCells:
        return "NoHandCells";
    case PressEffect::OnBlue:
        return "OnBlue";
    case PressEffect::NearRed:
        return "NearRed";
    case PressEffect::Placed:
    case PressEffect::TakenBack:
        break;
    }
    return "Refused";
}

val OutcomeValue(const std::optional<MatchOutcome>& outcome) {
    if (!outcome) {
        return val::null();
    }
    return val(*outcome == MatchOutcome::Won ? "Won" : "Lost");
}

// `kind` tells the page which fields to expect: "file" for a text that cannot be read, "match" for
// a record that breaks the rules, and "link" for a link's text.
val ReplayFileFailure(const ReplayFailure& failure) {
    val object = val::object();
    object.set("kind", "file");
    object.set("problem", ReplayProblemName(failure.Problem));
    object.set("line", Number(failure.Line));
    object.set("text", failure.Text);
    object.set("version", Number(failure.Version));
    object.set("code", CodeFailure(failure.Code));
    return object;
}

val MatchFault(const MatchRecord& record, const RecordFault& fault) {
    val object = val::object();
    object.set("kind", "match");
    object.set("problem", FaultName(fault.Problem));
    object.set("line", Number(LineOf(fault)));
    object.set("end", fault.Part == RecordPart::End);
    // The place of the fault is set for a press that the record really holds. For other faults
    // these three fields are absent, so the page must not count on them.
    if (fault.Part == RecordPart::Press && fault.Press < record.Presses.size()) {
        const RecordedPress& press = record.Presses[fault.Press];
        object.set("generation", Number(press.Generation));
        object.set("column", press.At.Column);
        object.set("row", press.At.Row);
    }
    object.set("effect", EffectName(fault.Effect));
    object.set("actualOutcome", OutcomeValue(fault.ActualOutcome));
    object.set("actualGeneration", Number(fault.ActualGeneration));
    object.set("earlierGeneration", Number(fault.EarlierGeneration));
    object.set("recordOutcome", OutcomeValue(record.Outcome));
    object.set("recordGeneration", Number(record.Generation));
    return object;
}

} // namespace

// Null when the challenge has begun. A code that cannot be read changes nothing: a replay on show
// stays, and the failure tells what is wrong with the code.
val WebGame::PlayChallenge(const std::string& code) {
    const std::variant<Challenge, ChallengeCodeFailure> read = ReadChallengeCode(code);
    if (const auto* failure = std::get_if<ChallengeCodeFailure>(&read)) {
        return CodeFailure(*failure);
    }
    LeaveReplay();
    match_->PlayChallenge(std::get<Challenge>(read));
    return val::null();
}

// What the title names, sought in the order shown: the replay on show, then the challenge of the
// match, then that of a replay played on from. The last counts as a challenge, since the player is
// now playing it. Null when there is none.
val WebGame::TitleCode() const {
    std::optional<Challenge> named;
    const char* kind = "challenge";
    if (playback_) {
        named = replay_->From();
        kind = "replay";
    } else if (match_ != nullptr && match_->ChallengePlayed()) {
        named = match_->ChallengePlayed();
    } else {
        named = takenUp_;
    }
    if (!named) {
        return val::null();
    }
    val object = val::object();
    object.set("kind", kind);
    object.set("code", ChallengeCode(*named));
    return object;
}

// The record that saving and linking work on. The pointer is into the replay or the match, so it
// is to be used at once, before a command changes either.
const MatchRecord* WebGame::RecordToTell() const {
    if (playback_) {
        return &replay_->Record();
    }
    const MatchRecord& now = match_->Record();
    const bool untouched = now.Presses.empty() && now.Generation == 0 && !now.Outcome;
    // A match with no press and no generation has nothing to tell, so the one that ended before it
    // is told instead. That keeps a finished match within reach after the next board has been laid
    // out.
    if (untouched && match_->LastEnded()) {
        return &*match_->LastEnded();
    }
    return &now;
}

// Zero when the record fits a replay; otherwise the limit itself, for the page to show. The
// assertion keeps the cast from cutting the limit short.
std::int32_t WebGame::RecordTooLong() const {
    static_assert(LongestReplay <= std::numeric_limits<std::int32_t>::max());
    return LongerThanAReplay(*RecordToTell()) ? static_cast<std::int32_t>(LongestReplay) : 0;
}

// Null when the record has no replay text or is too long; RecordTooLong tells the page which of
// the two it is.
val WebGame::RecordBytes() const {
    const std::optional<std::string> text = ReplayText(*RecordToTell());
    if (!text || RecordTooLong() != 0) {
        return val::null();
    }
    return Bytes(reinterpret_cast<const std::uint8_t*>(text->data()), text->size());
}

val WebGame::RecordLink() const {
    const std::optional<std::string> text = ReplayLinkText(*RecordToTell());
    return text && RecordTooLong() == 0 ? val(*text) : val::null();
}

// Looks at the beginning alone, enough to choose between OpenReplay and Load; the full check is
// left to OpenReplay.
bool WebGame::IsReplay(const std::string& bytes) {
    return bytes.starts_with(ReplayFormat);
}

val WebGame::OpenReplay(const std::string& bytes) {
    std::variant<MatchRecord, ReplayFailure> read = ReadReplay(bytes);
    if (const auto* failure = std::get_if<ReplayFailure>(&read)) {
        return ReplayFileFailure(*failure);
    }
    const MatchRecord& record = std::get<MatchRecord>(read);
    // Reading settles that the text is a record; this settles that the record agrees with the
    // rules of the game. Both come before the first change, so a refused replay leaves the screen
    // as it was.
    std::variant<CheckedRecord, RecordFault> checked = CheckRecord(record);
    if (const auto* fault = std::get_if<RecordFault>(&checked)) {
        return MatchFault(record, *fault);
    }
    match_->SetRunning(false);
    computer_->MatchEnded();
    computer_->ClearMarks();
    // The playback is made from *replay_, so the checked record has to be in its place first.
    replay_ = std::make_unique<CheckedRecord>(std::move(std::get<CheckedRecord>(checked)));
    playback_ = std::make_unique<RecordPlayback>(*replay_);
    replayRunning_ = false;
    ShowReplayBoard();
    return val::null();
}

val WebGame::OpenReplayLink(const std::string& text) {
    const std::variant<MatchRecord, ReplayLinkProblem> read = ReadReplayLink(text);
    if (const auto* problem = std::get_if<ReplayLinkProblem>(&read)) {
        val object = val::object();
        object.set("kind", "link");
        object.set("problem", *problem == ReplayLinkProblem::NotACharacter ? "NotACharacter"
                              : *problem == ReplayLinkProblem::LaterFormat ? "LaterFormat"
                                                                           : "Damaged");
        return object;
    }
    // The link's record goes through the same reading and check as a file's.
    return OpenReplay(ReplayText(std::get<MatchRecord>(read)).value());
}

// Turns the replay into a live match from the position shown. False when no replay is open or when
// it stands at an end that was won or lost, as nothing is left to play. A replay of a match still
// running can be taken up even at its end.
bool WebGame::PlayOnFromHere() {
    if (!playback_) {
        return false;
    }
    if (playback_->Finished() && replay_->Verdict().Outcome) {
        return false;
    }
    // Copies, because the replay and its playback are let go before the match takes them up.
    const CheckedRecord record = *replay_;
    const RecordPosition position = playback_->Position();
    // Cleared before PlayOnFrom, so that whatever the match calls back meanwhile finds the match
    // on show and not the replay.
    playback_.reset();
    replay_.reset();
    replayRunning_ = false;
    match_->PlayOnFrom(record, position);
    // Set after PlayOnFrom: ClearBoardPicture empties takenUp_, and would wipe it if the match
    // cleared its board on the way.
    takenUp_ = record.From();
    return true;
}

val WebGame::ReplayPosition() const {
    if (!playback_) {
        return val::null();
    }
    val object = val::object();
    object.set("generation", Number(playback_->Position().Generation));
    object.set("presses", Number(static_cast<std::int64_t>(playback_->Position().Presses)));
    object.set("finished", playback_->Finished());
    return object;
}

// Does nothing when no replay is open, so callers need not ask. With one open it draws the match
// again, which therefore must exist.
void WebGame::LeaveReplay() {
    if (!playback_) {
        return;
    }
    playback_.reset();
    replay_.reset();
    replayRunning_ = false;
    // The match waiting under the replay shows again as it stood.
    board_.Clear();
    board_.DrawGeneration(match_->CurrentBoard(), match_->CurrentBoard().CurLayer());
    board_.Refresh();
}

void WebGame::StepReplay() {
    if (playback_->Finished()) {
        replayRunning_ = false;
        return;
    }
    // Before the record's last generation a call makes one step. Once there, the next call makes
    // all the presses still due together, as no further generation follows to carry them.
    if (playback_->Position().Generation < replay_->Record().Generation) {
        playback_->Step();
    } else {
        // The presses of the record's last generation, made before it was saved.
        while (playback_->PressDue()) {
            playback_->MakePress();
        }
    }
    // Asked again after the move, so that the replay stops on the step that ends it and not a tick
    // later.
    if (playback_->Finished()) {
        replayRunning_ = false;
    }
    ShowReplayBoard();
}

// Uses board_.Refresh and not Refresh, since the computer player follows the match and has no part
// in a replay's board.
void WebGame::ShowReplayBoard() {
    const Board& board = playback_->State().Board;
    board_.DrawGeneration(board, board.CurLayer());
    board_.Refresh();
}

} // namespace kelvoran
