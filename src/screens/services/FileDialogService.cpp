// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/services/FileDialogService.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QPointer>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

namespace kelvoran {

namespace {

// The size Qt's dialog opens at cuts its list's columns and the names of its side bar: it
// opens large enough for them, within the screen, with the side bar as wide as its widest
// name and every column of the list as wide as its title and what it shows.
constexpr QSize LargeEnough{900, 560};

void FitColumns(QTreeView& list) {
    QHeaderView* header = list.header();
    const QAbstractItemView& view = list;
    // The names take what is left; the other columns are fitted to what they show.
    int others = 0;
    for (int i = 1; i < header->count(); ++i) {
        header->resizeSection(i, std::max(header->sectionSizeHint(i), view.sizeHintForColumn(i)));
        others += header->isSectionHidden(i) ? 0 : header->sectionSize(i);
    }
    header->resizeSection(0,
                          std::max(header->sectionSizeHint(0), list.viewport()->width() - others));
}

void OpenLargeEnough(QFileDialog& dialog) {
    QSize size = LargeEnough;
    if (const QScreen* screen = dialog.screen()) {
        size = size.boundedTo(screen->availableGeometry().size());
    }
    dialog.resize(size);
    auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    if (places != nullptr && splitter != nullptr) {
        int widest = 0;
        for (int row = 0; row < places->model()->rowCount(); ++row) {
            widest =
                std::max(widest, places->sizeHintForIndex(places->model()->index(row, 0)).width());
        }
        const int sideBar = widest + 2 * places->frameWidth() +
                            places->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
        splitter->setSizes({sideBar, std::max(size.width() - sideBar, 1)});
    }
    if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        FitColumns(*list);
        // The list is read on a thread of its own: it is fitted again once it is there.
        if (auto* files = qobject_cast<QFileSystemModel*>(list->model())) {
            QObject::connect(files, &QFileSystemModel::directoryLoaded, list,
                             [list] { FitColumns(*list); });
        }
    }
}

QString Show(QWidget* parent, const FileDialogSetup& setup, QFileDialog::AcceptMode mode) {
    // On the heap, watched: should its parent go while the dialog is open, the dialog goes
    // with it, ending its event loop, and nothing was chosen.
    const QPointer<QFileDialog> dialog = new QFileDialog(parent);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                        : QFileDialog::AnyFile);
    dialog->setDirectory(setup.InitDir);
    QStringList filters{QtNameFilter(setup.FilterDescription, setup.FilterPattern)};
    for (const FileFilter& filter : setup.MoreFilters) {
        filters << QtNameFilter(filter.Description, filter.Pattern);
    }
    dialog->setNameFilters(filters);
    dialog->setDefaultSuffix(setup.DefaultSuffix);
    if (!setup.FileName.isEmpty()) {
        dialog->selectFile(setup.FileName);
    }
    OpenLargeEnough(*dialog);
    const int result = dialog->exec();
    if (dialog.isNull()) {
        return {};
    }
    const QString chosen =
        result == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
    delete dialog.data();
    return chosen;
}

} // namespace

QString QtFileDialogService::ShowOpen(QWidget* parent, const FileDialogSetup& setup) {
    return Show(parent, setup, QFileDialog::AcceptOpen);
}

QString QtFileDialogService::ShowSave(QWidget* parent, const FileDialogSetup& setup) {
    return Show(parent, setup, QFileDialog::AcceptSave);
}

QString QtNameFilter(const QString& description, const QString& pattern) {
    const QString bracketed = QStringLiteral("(") + pattern + QStringLiteral(")");
    if (description.endsWith(bracketed)) {
        return description;
    }
    return description + QStringLiteral(" ") + bracketed;
}

} // namespace kelvoran
