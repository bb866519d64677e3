// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/widgets/Screen.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>

namespace kelvoran {

namespace {

bool Holds(const QObject& screen, const QObject* object) {
    for (; object != nullptr; object = object->parent()) {
        if (object == &screen) {
            return true;
        }
    }
    return false;
}

} // namespace

void Screen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt tells assistive technology of no window that comes or goes: a reader that keeps the
    // program's windows would not know of this one, and could not follow the focus into it.
    if (!told_) {
        told_ = true;
        QAccessibleEvent created(this, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&created);
    }
}

void Screen::Unload() {
    if (unloaded_) {
        return;
    }
    unloaded_ = true;
    if (told_) {
        // Told while the window can still be read: once it is being destroyed, Qt can no
        // longer say which window has gone.
        QAccessibleEvent destroyed(this, QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&destroyed);
    }
    Unloading();
    blockSignals(true);
    for (QObject* child : findChildren<QObject*>()) {
        child->blockSignals(true);
    }
    CloseModalsOverIt();
    hide();
    // A modal box of its own still open further up the stack closes as the stack unwinds;
    // the last one to close deletes the screen, once its event loop has ended.
    if (openModals_ == 0) {
        deleteLater();
    }
}

void Screen::OnClick(QAbstractButton* button, std::function<void()> command) {
    connect(button, &QAbstractButton::clicked, this, [this, command = std::move(command)] {
        if (TakesCommands()) {
            command();
        }
    });
}

bool Screen::RunModal(const std::function<void()>& show) {
    if (unloaded_) {
        return false;
    }
    ++openModals_;
    show();
    --openModals_;
    if (unloaded_ && openModals_ == 0) {
        deleteLater();
    }
    return !unloaded_;
}

void Screen::CloseModalsOverIt() {
    QWidget* modal = QApplication::activeModalWidget();
    while (modal != nullptr && Holds(*this, modal)) {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
        QWidget* next = QApplication::activeModalWidget();
        if (next == modal) {
            break;
        }
        modal = next;
    }
}

} // namespace kelvoran
