// SPDX-License-Identifier: GPL-3.0-or-later
// What kelvoran-cli says when it cannot do what it is asked: one line, whatever the names and
// words it was given, in words a user can act on.
#include "cli/CliFixture.h"

#include "core/savegame/Watchdog.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace kelvoran {
namespace {

using CliMessagesTest = CliFixture;

// Builds the whole line expected for a command line that is refused, which the tests below pair
// with status 2; work that fails later has status 1 and its message is spelled out in place. An
// empty command leaves out both the prefix and the word before --help: Usage("step", "X") gives
// "kelvoran-cli: step: X (kelvoran-cli step --help tells more)", and Usage("", "X") gives
// "kelvoran-cli: X (kelvoran-cli --help tells more)".
std::string Usage(const std::string& command, const std::string& problem) {
    const std::string named = command.empty() ? "" : command + ": ";
    return "kelvoran-cli: " + named + problem + " (kelvoran-cli " +
           (command.empty() ? "" : command + " ") + "--help tells more)\n";
}

// --- Names and words given -----------------------------------------------------------

TEST_F(CliMessagesTest, AFileNameIsEscapedSoThatTheMessageStaysOneLineAndLeavesTheTerminalAlone) {
    // Name is the file name as bytes, Shown the text it must become. A backslash is escaped too,
    // as \x5c, so that a name which really contains the characters \x0a cannot look like an
    // escaped line feed. The C1 name is written as two literals because a \x escape takes every
    // hex digit after it, and the 2 of "2J" would join \x9b. The bytes e2 80 a8 are valid UTF-8,
    // but for the line separator U+2028, so they are escaped as well.
    const struct {
        std::string Name;
        std::string Shown;
    } cases[] = {
        {"a\nb.dat", "a\\x0ab.dat"},
        {"\x1b[31mred\x1b[0m.dat", "\\x1b[31mred\\x1b[0m.dat"},
        {"tab\t.dat", "tab\\x09.dat"},
        {"back\\slash.dat", "back\\x5cslash.dat"},
        // C1 controls are controls too (U+009B starts an escape sequence), and bytes that
        // are no UTF-8 are shown as bytes; printable text in any script stays as it is.
        {"c1\xc2\x9b"
         "2J.dat",
         "c1\\xc2\\x9b2J.dat"},
        {"bad\xff\xc3.dat", "bad\\xff\\xc3.dat"},
        {"\xe2\x80\xa8line.dat", "\\xe2\\x80\\xa8line.dat"},
        {"セーブ.dat", "セーブ.dat"},
        {"é ü.dat", "é ü.dat"},
    };
    for (const auto& name : cases) {
        // No file of these names exists, so the open fails in the system itself and the name comes
        // back in the message.
        const Result read = Run({"step", "@" + name.Name});
        EXPECT_EQ(read.Status, 1);
        EXPECT_EQ(read.Err, "kelvoran-cli: " + Path(name.Shown) +
                                ": cannot open: No such file or directory\n");
        // The folder "missing" is never made, so creating the file fails whatever its name is.
        // This takes the name through the writing side, which has a message of its own.
        const Result written = Run({"new", "-o", "@missing/" + name.Name});
        EXPECT_EQ(written.Status, 1);
        EXPECT_EQ(written.Err, "kelvoran-cli: " + Path("missing/" + name.Shown) +
                                   ": cannot create: No such file or directory\n");
    }
    // A folder named in a message is escaped as well.
    std::filesystem::create_directory(folder / "in\nside");
    Put("in\nside/old", "the file that was there");
    // Set only after the loop, because every Run of the test shares files and the cases above need
    // the system's own answer. A refused create names the folder besides the file, so the line
    // feed in "in\nside" has to be escaped twice in one message.
    files.failAt = FileStep::Create;
    files.error = EACCES;
    const Result folderNamed = Run({"new", "-o", "@in\nside/old"});
    EXPECT_EQ(folderNamed.Err, "kelvoran-cli: " + Path("in\\x0aside/old") +
                                   ": cannot make the new file that a save needs in the folder " +
                                   Path("in\\x0aside") + ": Permission denied\n");
}

TEST_F(CliMessagesTest, AWordOfTheCommandLineIsEscapedInAMessage) {
    Put("in.dat", Blinker);
    // Each case puts a control character into a word that is refused for another reason: an
    // unknown command, the value of an option, a surplus word and an unknown option. The saved
    // game exists, so the words are all that is wrong.
    const struct {
        std::vector<std::string> Args;
        std::string Err;
    } cases[] = {
        {{"frob\nnicate"}, Usage("", "unknown command 'frob\\x0anicate'")},
        {{"step", "@in.dat", "-n", "1\x1b[2J"},
         Usage("step", "-n needs a whole number from 0 to 2147483647, not '1\\x1b[2J'")},
        {{"step", "@in.dat", "x\ny"}, Usage("step", "'x\\x0ay' is not expected")},
        {{"step", "@in.dat", "--b\x07ogus"}, Usage("step", "'--b\\x07ogus' is not expected")},
    };
    for (const auto& wrong : cases) {
        const Result result = Run(wrong.Args);
        EXPECT_EQ(result.Status, 2);
        EXPECT_EQ(result.Err, wrong.Err);
    }
}

TEST_F(CliMessagesTest, UnexpectedWordsAreListedInTheOrderTheyWereGiven) {
    Put("in.dat", Blinker);
    // The list grows with its length: two words are joined by "and", three as "'b', 'c' and 'd'".
    // After an unknown option, its would-be value is listed as a word of its own. The "--" that
    // ends the options is not listed, and an empty word still shows, as ''.
    const struct {
        std::vector<std::string> Args;
        std::string Err;
    } cases[] = {
        {{"step", "@in.dat", "--n", "5"}, Usage("step", "'--n' and '5' are not expected")},
        {{"new", "-o", "@a.dat", "--", "b", "c", "d"},
         Usage("new", "'b', 'c' and 'd' are not expected")},
        {{"-o", ""}, Usage("", "'-o' and '' are not expected")},
    };
    for (const auto& wrong : cases) {
        const Result result = Run(wrong.Args);
        EXPECT_EQ(result.Status, 2);
        EXPECT_EQ(result.Err, wrong.Err);
    }
    // No a.dat: the command line is refused before the file named by -o is made.
    EXPECT_EQ(folder.Names(), std::set<std::string>{"in.dat"});
}

TEST_F(CliMessagesTest, WhatACommandLineLacksIsNamedAsItsUsageNamesIt) {
    Put("in.dat", Blinker);
    // What is missing is named by its placeholder, such as IN.dat or OUT.png, with a few words on
    // what it is for. An option given with an empty value counts as given wrongly, not as missing,
    // and so gets the other wording.
    const struct {
        std::vector<std::string> Args;
        std::string Err;
    } cases[] = {
        {{"step"}, Usage("step", "IN.dat, the saved game to read, is missing")},
        {{"import", "-o", "@a.dat"}, Usage("import", "IN.rle, the pattern to read, is missing")},
        {{"render", "@in.dat"}, Usage("render", "-o OUT.png, the file to write, is missing")},
        // Of a choice, every option it offers.
        {{"play"},
         Usage("play", "--matches N, the number of matches, or --challenge CODE, the "
                       "challenge to play, is missing")},
        // An empty name is no file at all.
        {{"new", "-o", ""}, Usage("new", "-o needs a file name, not ''")},
        {{"step", "@in.dat", "-o", ""}, Usage("step", "-o needs a file name, not ''")},
    };
    for (const auto& wrong : cases) {
        const Result result = Run(wrong.Args);
        EXPECT_EQ(result.Status, 2);
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(result.Err, wrong.Err);
    }
    EXPECT_EQ(folder.Names(), std::set<std::string>{"in.dat"});
}

// --- Numbers beyond what can be done -------------------------------------------------

TEST_F(CliMessagesTest, ANumberTooLargeIsSaidToBeSoWithItsLimit) {
    Put("in.dat", Blinker);
    // Several values sit just past a limit: 2147483648 generations, 10000001 matches, 1025
    // threads, and the seed 18446744073709551616, which is 2 to the power 64. The 23 digits given
    // to --generations fit no 64-bit integer, yet they must be called too large and repeated as
    // typed, not taken for something that is no number. A sign makes a value wrong even where the
    // number would be in range, as +5 shows.
    const struct {
        std::vector<std::string> Args;
        std::string Err;
    } cases[] = {
        {{"step", "@in.dat", "-n", "18446744073709551615"},
         Usage("step", "-n 18446744073709551615 is too large: the game counts at most "
                       "2147483647 generations")},
        {{"step", "@in.dat", "-n", "2147483648"},
         Usage("step", "-n 2147483648 is too large: the game counts at most 2147483647 "
                       "generations")},
        {{"play", "--matches", "1", "--generations", "99999999999999999999999"},
         Usage("play", "--generations 99999999999999999999999 is too large: the game counts "
                       "at most 2147483647 generations")},
        {{"new", "-o", "@a.dat", "--seed", "18446744073709551616"},
         Usage("new", "--seed 18446744073709551616 is too large: the largest seed is "
                      "18446744073709551615")},
        {{"play", "--matches", "10000001"},
         Usage("play", "--matches 10000001 is too large: at most 10000000 matches are played "
                       "at once")},
        {{"play", "--matches", "1", "--jobs", "1025"},
         Usage("play", "--jobs 1025 is too large: at most 1024 threads play")},
        // Below the least, or no whole number at all, the value is said to be wrong.
        {{"step", "@in.dat", "-n", "-1"},
         Usage("step", "-n needs a whole number from 0 to 2147483647, not '-1'")},
        {{"play", "--matches", "0"},
         Usage("play", "--matches needs a whole number from 1 to 10000000, not '0'")},
        {{"step", "@in.dat", "-n", "+5"},
         Usage("step", "-n needs a whole number from 0 to 2147483647, not '+5'")},
    };
    for (const auto& wrong : cases) {
        const Result result = Run(wrong.Args);
        EXPECT_EQ(result.Status, 2);
        EXPECT_EQ(result.Err, wrong.Err);
    }
}

TEST_F(CliMessagesTest, StepsThatCouldPassTheLargestGenerationAreRefusedBeforeTheFirst) {
    // The watchdog has a name so that it lives until the test ends; an unnamed temporary would be
    // gone after this line.
    const Watchdog watchdog;
    // A red block that stays as it is, seven generations before the largest one.
    Put("late.dat", SaveText({{10, Row({{10, '2'}, {11, '2'}})}, {11, Row({{10, '2'}, {11, '2'}})}},
                             "0,0,0,0\r\n0,0,0\r\n2147483640,0,0,0\r\n"));
    Put("old", "the file that was there");

    // 2147483640 + 7 is 2147483647, exactly the largest generation a saved game holds, so this
    // save must still go through.
    const Result last = Run({"step", "@late.dat", "-n", "7", "-o", "@out.dat"});
    EXPECT_EQ(last.Status, 0) << last.Err;
    EXPECT_EQ(last.Out, "generation 2147483647 blue 0 red 4 hand 0\n");

    // One step more would end at 2147483648. The sum is checked before the first step, hence no
    // output and an untouched file. The status is 1 and not 2, because -n 8 is a good value by
    // itself and is too much only for this saved game.
    const Result beyond = Run({"step", "@late.dat", "-n", "8", "-o", "@old"});
    EXPECT_EQ(beyond.Status, 1);
    EXPECT_EQ(beyond.Out, "");
    EXPECT_EQ(beyond.Err, "kelvoran-cli: " + Path("old") +
                              ": cannot save: 8 steps from generation 2147483640 could take the "
                              "generation counter past 2147483647, more than a saved game "
                              "holds, so none was run\n");
    EXPECT_EQ(Content("old"), "the file that was there");
    // Days of steps are refused at once, long before the watchdog would bark.
    const Result endless = Run({"step", "@late.dat", "-n", "2147483647", "-o", "-"});
    EXPECT_EQ(endless.Status, 1);
    EXPECT_TRUE(endless.Err.starts_with("kelvoran-cli: standard output: cannot save: "))
        << endless.Err;

    // Steps that are not saved may go on.
    const Result unsaved = Run({"step", "@late.dat", "-n", "8"});
    EXPECT_EQ(unsaved.Status, 0) << unsaved.Err;
    EXPECT_EQ(unsaved.Out, "generation 2147483648 blue 0 red 4 hand 0\n");
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"late.dat", "old", "out.dat"}));
}

// --- Pictures and terminals ----------------------------------------------------------

TEST_F(CliMessagesTest, APictureIsNeverWrittenToATerminal) {
    Put("in.dat", Blinker);
    // The last argument makes standard output a terminal. The refusal is a usage error, with
    // status 2, since another command line would do.
    const Result refused = RunOn(files, {"render", "@in.dat", "-o", "-"}, true);
    EXPECT_EQ(refused.Status, 2);
    EXPECT_EQ(refused.Out, "");
    EXPECT_EQ(refused.Err, Usage("render", "standard output is a terminal, which takes no "
                                           "picture: redirect it, or name a file with -o"));
    // A file, or standard output that is no terminal, takes it; and text goes to a terminal.
    EXPECT_EQ(RunOn(files, {"render", "@in.dat", "-o", "@in.png"}, true).Status, 0);
    // The output begins with the first bytes of the PNG signature. P is no hex digit, so the
    // escape ends after 89.
    EXPECT_TRUE(RunOn(files, {"render", "@in.dat", "-o", "-"}, false).Out.starts_with("\x89PNG"));
    for (const char* command : {"step", "export"}) {
        const Result text = RunOn(files, {command, "@in.dat", "-o", "-"}, true);
        EXPECT_EQ(text.Status, 0) << command << text.Err;
        EXPECT_FALSE(text.Out.empty()) << command;
    }
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"in.dat", "in.png"}));
}

// --- Files others share, and files that change during a save -------------------------

// The system's files, but for a file that this user may write and not read, as an access
// list can let one.
class WriteOnlyFiles : public FailingFiles {
public:
    // Refuses only the opening of "old" for reading, and gives the error as the return value
    // without setting file. Writing to "old" and opening other names go to the base class, so the
    // save fails just where it wants to read the old content for its copy.
    int OpenInFolder(int folder, const std::string& name, bool forWriting, int& file) override {
        if (!forWriting && name == "old") {
            return EACCES;
        }
        return FailingFiles::OpenInFolder(folder, name, forWriting, file);
    }
};

// The system's files, but something is done to the file just before the save opens it, as
// another program might do at that very moment.
class ChangingFiles : public FailingFiles {
public:
    // Does nothing while it is empty; otherwise it runs once, at the first MayWrite.
    std::function<void()> beforeOpening;

    int MayWrite(int folder, const std::string& name) override {
        // The base class answers before the change is made, so the save goes on with an answer
        // about a file that is no longer there or no longer the same.
        const int answer = FailingFiles::MayWrite(folder, name);
        if (beforeOpening) {
            beforeOpening();
            // Cleared after the call has returned, so that a later MayWrite does not repeat the
            // change. A second run of the renaming case would move the link itself over
            // "elsewhere" and lose the content kept there.
            beforeOpening = nullptr;
        }
        return answer;
    }
};

TEST_F(CliMessagesTest, AFileThatMustBeWrittenInPlaceButCannotBeReadIsLeftAndSaidSo) {
    Put("old", "the file that was there");
    WriteOnlyFiles writeOnly;
    writeOnly.ownerError = EPERM; // the file is another user's
    const Result result = RunOn(writeOnly, {"new", "-o", "@old"});
    EXPECT_EQ(result.Status, 1);
    EXPECT_EQ(result.Err, "kelvoran-cli: " + Path("old") +
                              ": not replaced: it must be written in place, after a copy of it "
                              "is made, and it may be written but not read: Permission denied\n");
    EXPECT_EQ(Content("old"), "the file that was there");
    EXPECT_EQ(folder.Names(), std::set<std::string>{"old"});
}

TEST_F(CliMessagesTest, AFileWrittenInPlaceThatCannotBePutBackNamesWhereItsOldContentIs) {
    Put("old", "the file that was there");
    // With the owner refused, the save does not replace the file by a new one but copies it and
    // then writes it in place, the only way on which old content may have to be put back.
    files.ownerError = EPERM;
    files.failAt = FileStep::Write;
    files.error = ENOSPC;
    files.failingCall = 2; // the copy is written; writing in place and putting back fail
    // More failures than the save makes writes, so that putting the old content back fails like
    // the write before it.
    files.failures = 1000;
    const Result result = Run({"new", "-o", "@old"});
    EXPECT_EQ(result.Status, 1);
    std::set<std::string> names = folder.Names();
    // The copy's name is not known beforehand; it is whatever stands in the folder besides "old".
    // The assertion ends the test here if there is no copy, as begin() of an empty set must not be
    // dereferenced.
    ASSERT_EQ(names.size(), 2U);
    names.erase("old");
    const std::string copy = *names.begin();
    EXPECT_EQ(Content(copy), "the file that was there");
    EXPECT_EQ(result.Err, "kelvoran-cli: " + Path("old") +
                              ": cannot write: No space left on device; its old content could "
                              "not be put back, and is kept in " +
                              Path(copy) + "\n");
}

TEST_F(CliMessagesTest, AFileThatChangesDuringTheSaveIsLeftAsItNowIs) {
    Put("old", "the file that was there");
    const std::filesystem::path old = folder / "old";
    // Change is done to "old" in the middle of the save, and Left is the full list of names
    // afterwards, so a new file or copy left behind would show as well.
    const struct {
        std::function<void()> Change;
        std::string Problem;
        std::set<std::string> Left;
    } cases[] = {
        {[&] { std::filesystem::remove(old); },
         "it went away while it was being saved; nothing was written",
         {}},
        {[&] {
             std::filesystem::rename(old, folder / "elsewhere");
             // The target is relative and is resolved from the link's own folder, so "old" leads
             // to the renamed file. A save that followed the link would overwrite it.
             std::filesystem::create_symlink("elsewhere", old);
         },
         "a symbolic link took its place while it was being saved; nothing was written",
         {"old", "elsewhere"}},
    };
    for (const auto& change : cases) {
        // Each case starts from a single plain file. Removing a name that does not exist is no
        // error, which the first round relies on, and removing a link leaves its target alone.
        std::filesystem::remove(folder / "elsewhere");
        std::filesystem::remove(old);
        Put("old", "the file that was there");
        ChangingFiles changing;
        changing.beforeOpening = change.Change;
        const Result result = RunOn(changing, {"new", "-o", "@old"});
        EXPECT_EQ(result.Status, 1);
        EXPECT_EQ(result.Err, "kelvoran-cli: " + Path("old") + ": " + change.Problem + "\n");
        EXPECT_EQ(folder.Names(), change.Left);
    }
    // The last case left the original under this name, so its content shows that nothing was
    // written through the link.
    EXPECT_EQ(Content("elsewhere"), "the file that was there");

    // Another file that takes the place of one being written in place is left alone.
    std::filesystem::remove(old);
    // The link of the last case is removed first, so that "old" is a plain file again and
    // "elsewhere" stays out of what follows.
    Put("old", "the file that was there");
    Put("other", "another file");
    files.ownerError = EPERM;
    files.atWrite = [&] {
        // The hook may run at more than one write. The check lets it act once, since rename throws
        // when its source is gone.
        if (std::filesystem::exists(folder / "other")) {
            std::filesystem::rename(folder / "other", old);
        }
    };
    const Result replaced = Run({"new", "-o", "@old"});
    EXPECT_EQ(replaced.Status, 1);
    EXPECT_EQ(replaced.Err,
              "kelvoran-cli: " + Path("old") +
                  ": another file took its place while it was being saved; nothing was written\n");
    // The newcomer keeps its content, and the names below show that the copy made for writing in
    // place is cleared away.
    EXPECT_EQ(Content("old"), "another file");
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"old", "elsewhere"}));
}

TEST_F(CliMessagesTest, ASaveWhoseFolderCannotBeFlushedSaysThatTheFileHoldsIt) {
    Put("old", "the file that was there");
    files.failAt = FileStep::Flush;
    files.failingCall = 2; // the new file is flushed; its folder, after the rename, is not
    // No error number is set here, so the message ends with the words for the one FailingFiles
    // starts with.
    const Result result = Run({"rule", "-o", "@old"});
    EXPECT_EQ(result.Status, 1);
    EXPECT_EQ(result.Err, "kelvoran-cli: " + Path("old") +
                              ": saved, but its folder could not be flushed to the disk, so a "
                              "power cut could still undo the save: Input/output error\n");
    // The status is 1 although the new content is in place: "old" already holds just what the
    // command prints without -o. Only its lasting through a power cut is in doubt.
    EXPECT_EQ(Content("old"), Run({"rule"}).Out);
    EXPECT_EQ(folder.Names(), std::set<std::string>{"old"});
}

TEST_F(CliMessagesTest, CausesWhoseSystemWordsMeanLittleToAUserAreSaidInOurs) {
    // Step is where the failure is put in and decides how the message begins, such as "cannot
    // write" or "cannot create"; Error decides what follows the colon.
    const struct {
        FileStep Step;
        int Error;
        std::string Problem;
    } cases[] = {
        {FileStep::Write, ENOTDIR, "cannot write: a part of its path is not a folder"},
        {FileStep::Write, EISDIR, "cannot write: it is a folder"},
        {FileStep::Write, ELOOP,
         "cannot write: its path leads through a loop of symbolic links, or through more than "
         "40 of them"},
        {FileStep::Write, ENXIO, "cannot write: a device or a named pipe took its place"},
        {FileStep::Write, ETXTBSY, "cannot write: it is a program that is running"},
        {FileStep::Write, ENOMEM, "cannot write: there is not enough memory"},
        {FileStep::Write, EBADF, "cannot write: it is closed"},
        {FileStep::Write, EPIPE, "cannot write: the program that reads it has ended"},
        {FileStep::Write, EFBIG,
         "cannot write: it would grow larger than this program may make a file"},
        {FileStep::Create, EEXIST,
         "cannot create: every name tried for the new file beside it is taken"},
        {FileStep::Create, EINVAL, "cannot create: its file system takes no such name"},
        {FileStep::Rename, ESTALE,
         "cannot put the new file in its place: it was removed or replaced meanwhile"},
        // The system's own words, where they serve.
        {FileStep::Write, ENOSPC, "cannot write: No space left on device"},
        {FileStep::Write, EDQUOT, "cannot write: Disk quota exceeded"},
    };
    for (const auto& failing : cases) {
        Put("old", "the file that was there");
        // A fresh object clears the settings of the case before, and whatever it counted.
        files = FailingFiles{};
        files.failAt = failing.Step;
        files.error = failing.Error;
        files.failures = 1000; // as often as the step is tried
        const Result result = Run({"new", "-o", "@old"});
        EXPECT_EQ(result.Status, 1);
        EXPECT_EQ(result.Err, "kelvoran-cli: " + Path("old") + ": " + failing.Problem + "\n");
        // Whichever step fails, the old content has to survive, since "old" is not touched before
        // the new file takes its place.
        EXPECT_EQ(Content("old"), "the file that was there");
    }

    // Reading: the game's own limit, and a path that goes through a file.
    Put("in.dat", Blinker);
    files = FailingFiles{};
    // The limit is met by what the reads deliver, not by the file: in.dat has only 2738 bytes,
    // which are 12 for the first line, 50 rows of 54 and 26 for the numbers.
    files.endlessRead = 1 << 20;
    EXPECT_EQ(Run({"step", "@in.dat"}).Err,
              "kelvoran-cli: " + Path("in.dat") +
                  ": cannot read: it is larger than 16 MiB, the most kelvoran-cli reads\n");
    // Without this the endless read would still be set for the next command, which needs the
    // system's own answer to a path through a file.
    files = FailingFiles{};
    EXPECT_EQ(Run({"step", "@in.dat/x.dat"}).Err,
              "kelvoran-cli: " + Path("in.dat/x.dat") +
                  ": cannot open: a part of its path is not a folder\n");
    // 17 MiB are 17825792 bytes, one MiB above the limit of 16777216. The text is no pattern
    // either, but its size is what gets reported.
    Stdin = std::string(17 << 20, 'x');
    EXPECT_EQ(Run({"import", "-", "-o", "@out.dat"}).Err,
              "kelvoran-cli: standard input: cannot read: it is larger than 16 MiB, the most "
              "kelvoran-cli reads\n");
}

} // namespace
} // namespace kelvoran
