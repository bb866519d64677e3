// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PlayReport.h"

#include "cli/PlayerNames.h"

#include <locale>
#include <sstream>

namespace kelvoran {

namespace {

std::string SettingsText(const MatchSettings& s) {
    std::ostringstream text;
    text << s.TimeLimit << ',' << s.InitialCells << ',' << s.CellGainPeriod << ','
         << s.CellGainAmount << ',' << s.RedInitialLevel << ',' << s.RedGainPeriod << ','
         << s.RedGainLevel;
    return text.str();
}

} // namespace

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

std::string PlayJson(const BulkPlayRequest& request, const BulkPlayResult& result) {
    const MatchSettings& s = request.Settings;
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << "{\"matches\": " << request.Matches << ", \"generations\": " << request.Generations
         << ", \"seed\": " << request.Seed << ", \"player\": \"" << NameOf(request.Player)
         << "\", \"settings\": {\"timeLimit\": " << s.TimeLimit
         << ", \"initialCells\": " << s.InitialCells << ", \"cellGainPeriod\": " << s.CellGainPeriod
         << ", \"cellGainAmount\": " << s.CellGainAmount
         << ", \"redInitialLevel\": " << s.RedInitialLevel
         << ", \"redGainPeriod\": " << s.RedGainPeriod << ", \"redGainLevel\": " << s.RedGainLevel
         << "}"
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
