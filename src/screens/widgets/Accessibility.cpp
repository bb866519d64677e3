// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/widgets/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QWidget>

#include <vector>

namespace kelvoran {

namespace {

// What a control is marked with: properties, since Qt asks for a control's interface by the
// names of its classes, and a mark should hold whatever class a control has.
const char* const LeftOut = "kelvoranLeftOutOfAccessibility";
const char* const ReadByName = "kelvoranReadByName";
const char* const OwnRole = "kelvoranAccessibleRole";

bool Marked(const QObject& object, const char* mark) {
    return object.property(mark).isValid();
}

// A window without the children that are left out; otherwise what Qt makes of a plain widget.
class WindowInterface final : public QAccessibleWidget {
public:
    explicit WindowInterface(QWidget* window) : QAccessibleWidget(window, QAccessible::Client) {}

    int childCount() const override { return static_cast<int>(Shown().size()); }

    QAccessibleInterface* child(int index) const override {
        const std::vector<QWidget*> shown = Shown();
        if (index < 0 || static_cast<std::size_t>(index) >= shown.size()) {
            return nullptr;
        }
        return QAccessible::queryAccessibleInterface(shown[static_cast<std::size_t>(index)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) {
            return -1;
        }
        const std::vector<QWidget*> shown = Shown();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (shown[i] == child->object()) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

private:
    std::vector<QWidget*> Shown() const {
        std::vector<QWidget*> shown;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child != nullptr && !child->isWindow() && !Marked(*child, LeftOut)) {
                shown.push_back(child);
            }
        }
        return shown;
    }
};

// A pick-only list named by its accessible name, its entry as its value, and its entries in
// the drop-down view as its one child, as Qt gives them.
class ListInterface final : public QAccessibleWidget {
public:
    explicit ListInterface(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name:
            if (!List().accessibleName().isEmpty()) {
                return List().accessibleName();
            }
            return List().currentText();
        case QAccessible::Value:
            return List().currentText();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(List().view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == List().view() ? 0 : -1;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            if (List().view()->isVisible()) {
                List().hidePopup();
            } else {
                List().showPopup();
            }
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QComboBox& List() const { return *static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (Marked(*widget, OwnRole)) {
        const auto role = static_cast<QAccessible::Role>(widget->property(OwnRole).toInt());
        return new QAccessibleWidget(widget, role);
    }
    if (className == QLatin1String("QComboBox") && Marked(*widget, ReadByName)) {
        return new ListInterface(static_cast<QComboBox*>(widget));
    }
    // Any window that Qt would read as a plain widget; the screens are such windows.
    if (className == QLatin1String("QWidget") && widget->isWindow()) {
        return new WindowInterface(widget);
    }
    return nullptr;
}

void InstallFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

// Qt may have made an interface for the widget already, before it was marked: as the widget is
// built, a change of its text tells assistive technology, and that makes one. That interface
// is dropped, so that the next one asked for is made as the mark says.
template <typename Interface>
void MakeAfresh(QWidget& widget) {
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget);
    if (made != nullptr && dynamic_cast<Interface*>(made) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

} // namespace

void LeaveOutOfAccessibility(QWidget& control) {
    InstallFactory();
    control.setProperty(LeftOut, true);
    if (QWidget* window = control.parentWidget(); window != nullptr && window->isWindow()) {
        MakeAfresh<WindowInterface>(*window);
    }
}

void ReadListByName(QComboBox& list) {
    InstallFactory();
    list.setProperty(ReadByName, true);
    MakeAfresh<ListInterface>(list);
}

void SetAccessibleRole(QWidget& control, QAccessible::Role role) {
    InstallFactory();
    control.setProperty(OwnRole, static_cast<int>(role));
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&control);
    if (made != nullptr && made->role() != role) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

} // namespace kelvoran
