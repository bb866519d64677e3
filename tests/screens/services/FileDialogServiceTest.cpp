// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/services/FileDialogService.h"

#include "core/savegame/TestFolder.h"
#include "screens/language/Translations.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>

namespace kelvoran {
namespace {

// Runs a call that opens Qt's file dialog and, once the dialog is up, hands it to `answer`.
QString WithDialog(const std::function<QString()>& open,
                   const std::function<void(QFileDialog&)>& answer) {
    bool answered = false;
    // Queued before open() is called, because that call does not come back until the dialog is
    // finished. The timer then fires in the dialog's own event loop, and `answer` has to close the
    // dialog for open() to return.
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // Dialogs that exist but are hidden are passed over.
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
                answered = true;
                answer(*dialog);
                // Leaves the loop at once: `answer` may have deleted widgets that the list still
                // points to.
                return;
            }
        }
    });
    const QString chosen = open();
    EXPECT_TRUE(answered) << "no file dialog was shown";
    return chosen;
}

// Each test gets a folder with one file that the *.dat pattern takes and one that it does not, and
// a setup whose starting folder is that one.
class QtFileDialogTest : public testing::Test {
protected:
    void SetUp() override {
        TestFolder::Put(folder / "game.dat", "saved");
        TestFolder::Put(folder / "notes.txt", "other");
        setup = FileDialogSetup{"", QString::fromStdString(folder.Path().string()),
                                QStringLiteral("ﾀﾞｯﾄﾌｧｲﾙ(*.dat)"), QStringLiteral("*.dat")};
    }

    // The file need not exist, so the save test can name a new one with it.
    QString Path(const char* name) const {
        return QString::fromStdString((folder / name).string());
    }

    TestFolder folder;
    FileDialogSetup setup;
    QtFileDialogService files;
};

TEST_F(QtFileDialogTest, OpenOffersTheDatFilesOfTheFolderAsSetUp) {
    const QString chosen = WithDialog(
        [&] { return files.ShowOpen(nullptr, setup); },
        [&](QFileDialog& dialog) {
            EXPECT_TRUE(dialog.isModal());
            EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
            EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
            EXPECT_EQ(dialog.directory().absolutePath(), QDir(setup.InitDir).absolutePath());
            // The description already ends with the pattern in brackets, so it is expected as it
            // stands, without a second pair.
            EXPECT_EQ(dialog.nameFilters(), QStringList{"ﾀﾞｯﾄﾌｧｲﾙ(*.dat)"});
            EXPECT_TRUE(dialog.defaultSuffix().isEmpty());
            dialog.selectFile(Path("game.dat"));
            // QFileDialog makes accept() protected while QDialog has it public. The cast gets at
            // it, and since it is virtual, QFileDialog's own version still runs.
            static_cast<QDialog&>(dialog).accept();
        });
    EXPECT_EQ(chosen, Path("game.dat"));
}

// The chosen name has neither an extension nor a file behind it. Qt adds a default suffix to such
// a name when one is set, so the suffix must be empty and the path must come back unchanged.
TEST_F(QtFileDialogTest, SaveGivesThePathAsChosenWithoutAddingAnExtension) {
    const QString chosen = WithDialog([&] { return files.ShowSave(nullptr, setup); },
                                      [&](QFileDialog& dialog) {
                                          EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
                                          EXPECT_TRUE(dialog.defaultSuffix().isEmpty());
                                          dialog.selectFile(Path("new game"));
                                          static_cast<QDialog&>(dialog).accept();
                                      });
    EXPECT_EQ(chosen, Path("new game"));
}

TEST_F(QtFileDialogTest, ACancelGivesNoPath) {
    for (const bool saving : {false, true}) {
        const QString chosen = WithDialog(
            [&] {
                return saving ? files.ShowSave(nullptr, setup) : files.ShowOpen(nullptr, setup);
            },
            [&](QFileDialog& dialog) {
                // A file is selected first, so that the empty result comes from the cancel and not
                // from there being nothing to give.
                dialog.selectFile(Path("game.dat"));
                dialog.reject();
            });
        EXPECT_TRUE(chosen.isEmpty()) << saving;
    }
}

// A bare description gets a space and the bracketed pattern after it, the form from which Qt reads
// its name filters. One that already ends with "(*.dat)" is left alone.
TEST(QtNameFilterTest, PutsThePatternInBracketsUnlessTheDescriptionEndsWithThem) {
    EXPECT_EQ(QtNameFilter("ﾀﾞｯﾄﾌｧｲﾙ(*.dat)", "*.dat"), "ﾀﾞｯﾄﾌｧｲﾙ(*.dat)");
    EXPECT_EQ(QtNameFilter("ﾀﾞｯﾄﾌｧｲﾙ", "*.dat"), "ﾀﾞｯﾄﾌｧｲﾙ (*.dat)");
}

// The window the dialog belongs to goes while it is open: the dialog goes with it, and the
// call comes back as from a cancel, with nothing freed twice.
TEST_F(QtFileDialogTest, ADialogWhoseWindowGoesWhileItIsOpenEndsAsCancelled) {
    for (const bool saving : {false, true}) {
        SCOPED_TRACE(saving ? "save" : "open");
        auto* window = new QWidget;
        window->show();
        // Turns null by itself when the dialog is destroyed, which is how the test sees that it
        // went with its window.
        QPointer<QFileDialog> shown;
        const QString chosen = WithDialog(
            [&] { return saving ? files.ShowSave(window, setup) : files.ShowOpen(window, setup); },
            [&](QFileDialog& dialog) {
                shown = &dialog;
                dialog.selectFile(Path("game.dat"));
                // Runs inside the dialog's event loop, while ShowOpen or ShowSave is still
                // waiting. A file is selected by then, yet the call must give no path.
                delete window;
            });
        EXPECT_EQ(chosen, "");
        EXPECT_TRUE(shown.isNull());
    }
}

// The dialog opens large enough to show every column of its file list and every name of its
// side bar whole, in Japanese (whose names are the longest) as in English.
TEST_F(QtFileDialogTest, OpensLargeEnoughForEveryColumnAndPlaceName) {
    for (const InterfaceLanguage& language :
         {InterfaceLanguage::Japanese, InterfaceLanguage::English}) {
        SCOPED_TRACE(language.Code);
        // Lives through both the open and the save pass, so both dialogs come up in this language.
        const Translations translations(language);
        for (const bool saving : {false, true}) {
            SCOPED_TRACE(saving ? "save" : "open");
            WithDialog(
                [&] {
                    return saving ? files.ShowSave(nullptr, setup) : files.ShowOpen(nullptr, setup);
                },
                [&](QFileDialog& dialog) {
                    QTest::qWait(300); // the list is read on a thread of its own
                    // These are the object names that Qt's own dialog gives its file list and its
                    // side bar; a native dialog would have no such widgets to find.
                    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
                    auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
                    ASSERT_NE(list, nullptr);
                    ASSERT_NE(places, nullptr);
                    const QHeaderView* header = list->header();
                    int columns = 0;
                    for (int i = 0; i < header->count(); ++i) {
                        // A hidden column takes no room in the list and has no title to cut off.
                        if (header->isSectionHidden(i)) {
                            continue;
                        }
                        const QString title =
                            header->model()->headerData(i, Qt::Horizontal).toString();
                        EXPECT_GE(header->sectionSize(i), header->sectionSizeHint(i))
                            << title.toStdString();
                        // The first column is held only to the width of its title; the others must
                        // also fit the widest entry that the view reports.
                        if (i > 0) {
                            // QTreeView makes sizeHintForColumn protected, but it is public in the
                            // base class, so it is called through that.
                            const QAbstractItemView& view = *list;
                            EXPECT_GE(header->sectionSize(i), view.sizeHintForColumn(i))
                                << title.toStdString();
                        }
                        columns += header->sectionSize(i);
                    }
                    // The columns must fit side by side without scrolling: widths of 300, 80, 90
                    // and 130 need a viewport of at least 600.
                    EXPECT_LE(columns, list->viewport()->width());
                    for (int row = 0; row < places->model()->rowCount(); ++row) {
                        const QModelIndex place = places->model()->index(row, 0);
                        const int needed = places->sizeHintForIndex(place).width();
                        EXPECT_LE(needed, places->viewport()->width())
                            << place.data().toString().toStdString();
                    }
                    // Ends the waiting call. Its result is of no interest here, only the sizes
                    // are.
                    dialog.reject();
                });
        }
    }
}

} // namespace
} // namespace kelvoran
