// SPDX-License-Identifier: GPL-3.0-or-later
// kelvoran-icons: writes the window icon in every size as the PNG files of a hicolor icon
// theme, for the build to install:
//
//     kelvoran-icons FOLDER NAME
//
// makes FOLDER/16x16/apps/NAME.png, FOLDER/32x32/apps/NAME.png and so on, and
// FOLDER/scalable/apps/NAME.svg for every other size. Each file is written whole or not at
// all.

#include "pictures/IconImages.h"
#include "screens/widgets/QtPixels.h"

#include <QDir>
#include <QSaveFile>
#include <QString>

#include <iostream>

namespace {

int CannotWrite(const QSaveFile& file, const QString& path) {
    std::cerr << "kelvoran-icons: " << path.toStdString()
              << ": cannot write it: " << file.errorString().toStdString() << '\n';
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: kelvoran-icons FOLDER NAME\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (const int side : kelvoran::IconSides) {
        const QString apps = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(side);
        const QString path = apps + QLatin1Char('/') + name + QStringLiteral(".png");
        QSaveFile file(path);
        if (!QDir().mkpath(apps) || !file.open(QIODevice::WriteOnly) ||
            !kelvoran::ToQImage(kelvoran::IconImage(side)).save(&file, "PNG") || !file.commit()) {
            return CannotWrite(file, path);
        }
    }
    const QString scalable = folder + QStringLiteral("/scalable/apps");
    const QString path = scalable + QLatin1Char('/') + name + QStringLiteral(".svg");
    QSaveFile file(path);
    const std::string svg = kelvoran::IconSvg();
    if (!QDir().mkpath(scalable) || !file.open(QIODevice::WriteOnly) ||
        file.write(svg.data(), static_cast<qint64>(svg.size())) !=
            static_cast<qint64>(svg.size()) ||
        !file.commit()) {
        return CannotWrite(file, path);
    }
    return 0;
}
