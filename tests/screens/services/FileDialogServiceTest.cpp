// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/services/FileDialogService.h"

#include "core/savegame/TestFolder.h"

#include <QApplication>
#include <QFileDialog>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace kelvoran {
namespace {

// Runs a call that opens Qt's file dialog and, once the dialog is up, hands it to `answer`.
QString WithDialog(const std::function<QString()>& open,
                   const std::function<void(QFileDialog&)>& answer) {
    bool answered = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
                answered = true;
                answer(*dialog);
                return;
            }
        }
    });
    const QString chosen = open();
    EXPECT_TRUE(answered) << "no file dialog was shown";
    return chosen;
}

class QtFileDialogTest : public testing::Test {
protected:
    void SetUp() override {
        TestFolder::Put(folder / "game.dat", "saved");
        TestFolder::Put(folder / "notes.txt", "other");
        setup = FileDialogSetup{"", QString::fromStdString(folder.Path().string()),
                                QStringLiteral("ﾀﾞｯﾄﾌｧｲﾙ(*.dat)"), QStringLiteral("*.dat")};
    }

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
            EXPECT_EQ(dialog.nameFilters(), QStringList{"ﾀﾞｯﾄﾌｧｲﾙ(*.dat)"});
            EXPECT_TRUE(dialog.defaultSuffix().isEmpty());
            dialog.selectFile(Path("game.dat"));
            static_cast<QDialog&>(dialog).accept();
        });
    EXPECT_EQ(chosen, Path("game.dat"));
}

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
                dialog.selectFile(Path("game.dat"));
                dialog.reject();
            });
        EXPECT_TRUE(chosen.isEmpty()) << saving;
    }
}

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
        QPointer<QFileDialog> shown;
        const QString chosen = WithDialog(
            [&] { return saving ? files.ShowSave(window, setup) : files.ShowOpen(window, setup); },
            [&](QFileDialog& dialog) {
                shown = &dialog;
                dialog.selectFile(Path("game.dat"));
                delete window;
            });
        EXPECT_EQ(chosen, "");
        EXPECT_TRUE(shown.isNull());
    }
}

} // namespace
} // namespace kelvoran
