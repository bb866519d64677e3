// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace kelvoran {

// A kind of file the dialog offers: as its list names it, and the names of that kind, such as
// "*.dat".
struct FileFilter {
    QString Description;
    QString Pattern;
    friend bool operator==(const FileFilter&, const FileFilter&) = default;
};

// What the file dialog is set up with before it opens.
struct FileDialogSetup {
    QString FileName = {};              // the file chosen when it opens; empty for none
    QString InitDir = {};               // the folder it opens in
    QString FilterDescription = {};     // the first kind of file it offers, as its list names it
    QString FilterPattern = {};         // the names of that kind, such as "*.dat"
    QList<FileFilter> MoreFilters = {}; // the other kinds it offers, in their order
    // What the save dialog adds to a name typed without a suffix, such as "kvr"; empty for
    // nothing.
    QString DefaultSuffix = {};
    friend bool operator==(const FileDialogSetup&, const FileDialogSetup&) = default;
};

// The modal dialog in which the player picks a file to load or to save to. Each call returns
// when the player has chosen or cancelled: with the full path exactly as chosen, no
// extension added but the setup's default suffix, or with an empty text after a cancel.
class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    virtual QString ShowOpen(QWidget* parent, const FileDialogSetup& setup) = 0;
    virtual QString ShowSave(QWidget* parent, const FileDialogSetup& setup) = 0;
};

// Qt's file dialog. The open dialog takes only a file that exists, and the save dialog asks
// before it lets the player replace one.
class QtFileDialogService final : public FileDialogService {
public:
    QString ShowOpen(QWidget* parent, const FileDialogSetup& setup) override;
    QString ShowSave(QWidget* parent, const FileDialogSetup& setup) override;
};

// The filter as Qt's dialog takes it: the description with the pattern in brackets after it,
// unless the description ends with them already.
QString QtNameFilter(const QString& description, const QString& pattern);

} // namespace kelvoran
