// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PlayReport.h"

#include "cli/ReplayTexts.h"
#include "cli/TableTexts.h"

#include <locale>
#include <sstream>

namespace kelvoran {

namespace {

// Builds the texts that report on played matches, and returns them as strings without printing
// anything. ParLine and ParJson tell one verdict for a challenge, PlayTable and PlayJson the
// totals of a bulk run; NameOf gives all four the player's name, and SettingsJson the nested
// settings object. The functions share no state, so they may be called in any order.
std::string_view NameOf(PlayerKind player) {
    return TypeOf(player).Name;
}

// The settings as a JSON object, each by its name spelt from a small letter: "timeLimit".
std::string SettingsJson(const MatchSettings& settings) {
    std::string json = "{";
    for (const SettingsField& field : SettingsFieldTable) {
        // The text is one character long while it holds just the brace, so the first field gets no
        // comma before it.
        json += json.size() > 1 ? ", \"" : "\"";
        // Works on a capital ASCII letter only: 'T' - 'A' + 'a' is 't'. A field name that starts
        // with anything else would come out garbled.
        json += static_cast<char>(field.CliName.front() - 'A' + 'a');
        json += field.CliName.substr(1);
        json += "\": " + std::to_string(settings.*field.Member);
    }
    return json + "}";
}

} // namespace

// The wording after the colon comes from VerdictText, as in "lost at generation 115, 3 hand cells
// spent".
std::string ParLine(const std::string& code, PlayerKind player, const RecordVerdict& verdict) {
    return "challenge " + code + ", player " + std::string(NameOf(player)) + ": " +
           VerdictText(verdict) + "\n";
}

std::string ParJson(const std::string& code, PlayerKind player, std::int64_t generations,
                    const RecordVerdict& verdict) {
    std::ostringstream text;
    // A new stream takes the program's global locale, which may group digits; 10000 written as
    // 10,000 would break the JSON.
    text.imbue(std::locale::classic());
    // An empty outcome means that the match had not ended, and it has to be tested first, before
    // the outcome is read.
    const std::string_view outcome = !verdict.Outcome                        ? "running"
                                     : *verdict.Outcome == MatchOutcome::Won ? "won"
                                                                             : "lost";
    text << "{\"challenge\": \"" << code << "\", \"player\": \"" << NameOf(player)
         << "\", \"generations\": " << generations << ", \"outcome\": \"" << outcome
         << "\", \"generation\": " << verdict.Generation
         << ", \"handCellsSpent\": " << verdict.HandCellsSpent << "}\n";
    return text.str();
}

// The first line repeats the request and the others give the result, so the table can be
// understood without the command that made it.
std::string PlayTable(const BulkPlayRequest& request, const BulkPlayResult& result) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << "matches " << request.Matches << ", up to " << request.Generations
         << " generations each, settings " << SettingsText(request.Settings) << ", seed "
         << request.Seed << ", player " << NameOf(request.Player) << '\n';
    text << "  red died out       " << result.RedDiedOut << '\n';
    text << "  red filled board   " << result.RedFilledTheBoard << '\n';
    text << "  still running      " << result.StillRunning << '\n';
    text << "  length: shortest " << result.Shortest << ", lower quartile " << result.LowerQuartile
         << ", median " << result.Median << ", upper quartile " << result.UpperQuartile
         << ", longest " << result.Longest << '\n';
    text << "  generations played " << result.TotalGenerations << '\n';
    return text.str();
}

// Here "generations" is the limit asked for each match, while "generationsPlayed" is the total the
// run reports. Scripts read these keys by name, so renaming one breaks them.
std::string PlayJson(const BulkPlayRequest& request, const BulkPlayResult& result) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << "{\"matches\": " << request.Matches << ", \"generations\": " << request.Generations
         << ", \"seed\": \"" << request.Seed << "\", \"player\": \"" << NameOf(request.Player)
         << "\", \"settings\": " << SettingsJson(request.Settings)
         << ", \"redDiedOut\": " << result.RedDiedOut
         << ", \"redFilledTheBoard\": " << result.RedFilledTheBoard
         << ", \"stillRunning\": " << result.StillRunning
         << ", \"length\": {\"shortest\": " << result.Shortest
         << ", \"lowerQuartile\": " << result.LowerQuartile << ", \"median\": " << result.Median
         << ", \"upperQuartile\": " << result.UpperQuartile << ", \"longest\": " << result.Longest
         << "}"
         << ", \"generationsPlayed\": " << result.TotalGenerations << "}\n";
    return text.str();
}

} // namespace kelvoran
