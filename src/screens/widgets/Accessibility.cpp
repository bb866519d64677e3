// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/widgets/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QWidget>

#include <QPointer>

#include <utility>
#include <vector>

namespace kelvoran {

namespace {

// What a control is marked with: properties, since Qt asks for a control's interface by the
// names of its classes, and a mark should hold whatever class a control has.
const char* const LeftOut = "kelvoranLeftOutOfAccessibility";
// Factory heeds this mark only when it is asked under the class name QComboBox, so on another kind
// of widget it changes nothing.
const char* const ReadByName = "kelvoranReadByName";
// The one mark whose value is read as well as its presence: it holds the role as an int, which
// Factory casts back.
const char* const OwnRole = "kelvoranAccessibleRole";
const char* const WholeText = "kelvoranWholeText";

// Tests that the property is there, not what it holds: a mark set to false still counts as set.
// Only the value of OwnRole is read elsewhere.
bool Marked(const QObject& object, const char* mark) {
    return object.property(mark).isValid();
}

// A window without the children that are left out; otherwise what Qt makes of a plain widget.
class WindowInterface final : public QAccessibleWidget {
public:
    explicit WindowInterface(QWidget* window) : QAccessibleWidget(window, QAccessible::Client) {}

    // The list is built again on each call and never kept, so children added, removed or marked
    // later are counted at once. An index holds only as long as the window's children stay as they
    // are.
    int childCount() const override { return static_cast<int>(Shown().size()); }

    QAccessibleInterface* child(int index) const override {
        const std::vector<QObject*> shown = Shown();
        // The test for a negative index has to come first: cast to an unsigned size, -1 would
        // become a huge number.
        if (index < 0 || static_cast<std::size_t>(index) >= shown.size()) {
            return nullptr;
        }
        return QAccessible::queryAccessibleInterface(shown[static_cast<std::size_t>(index)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) {
            return -1;
        }
        const std::vector<QObject*> shown = Shown();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // Children are matched by the object behind the interface. An interface without an
            // object, such as ItemInterface, matches nothing here, as the list holds no null.
            if (shown[i] == child->object()) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

private:
    // The controls in their order, then what the window announces.
    std::vector<QObject*> Shown() const {
        std::vector<QObject*> shown;
        // Kept apart so that announcers come last wherever they were created: children in the
        // order button, announcer, list are told as button 0, list 1, announcer 2.
        std::vector<QObject*> announcers;
        for (QObject* object : widget()->children()) {
            if (auto* child = qobject_cast<QWidget*>(object)) {
                // A child that is a window of its own, such as a dialog, is not part of this one's
                // content. A hidden child is still listed, since visibility is not asked here.
                if (!child->isWindow() && !Marked(*child, LeftOut)) {
                    shown.push_back(child);
                }
            } else if (qobject_cast<Announcer*>(object) != nullptr) {
                announcers.push_back(object);
            }
        }
        shown.insert(shown.end(), announcers.begin(), announcers.end());
        return shown;
    }
};

// Every text is told as one run of attributes, from its start to its end, whatever offset is
// asked about; a text outside gets none.
void WholeRun(int offset, int length, int* startOffset, int* endOffset) {
    // The offset just after the last character counts as within, as a cursor can stand there. For
    // "1000", offsets 0 to 4 each give the run 0 to 4, and offset 5 gives -1 and -1. An empty text
    // has the run 0 to 0 at offset 0.
    const bool within = offset >= 0 && offset <= length;
    *startOffset = within ? 0 : -1;
    *endOffset = within ? length : -1;
}

// Takes the end offset as exclusive: 1 to 3 of "1000" is "00". A negative start or an end before
// the start gives an empty text, and an end beyond the text is cut to its length by mid().
QString Part(const QString& text, int startOffset, int endOffset) {
    if (startOffset < 0 || endOffset < startOffset) {
        return {};
    }
    return text.mid(startOffset, endOffset - startOffset);
}

// A pick-only list named by its accessible name, its entry as its value and as its text (a
// screen reader reads a list's text as its choice: Qt's bridge passes on no value text), and
// its entries in the drop-down view as its one child, as Qt gives them.
class ListInterface final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ListInterface(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    // The cast to the text interface is needed before the pointer turns into void*: with two base
    // classes, that part of the object need not lie at the address of `this`, and the caller casts
    // the void* straight back to the interface type.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // The choice as a text that cannot be edited, selected or scrolled.
    void selection(int /*index*/, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
    void removeSelection(int /*index*/) override {}
    void setSelection(int /*index*/, int /*startOffset*/, int /*endOffset*/) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    QString text(int startOffset, int endOffset) const override {
        // Read from the list at each call, so a new choice needs no new interface.
        return Part(List().currentText(), startOffset, endOffset);
    }
    int characterCount() const override { return static_cast<int>(List().currentText().size()); }
    QRect characterRect(int /*offset*/) const override { return {}; }
    int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        // The returned attributes are empty; what counts for the reader is the run written to the
        // two offsets.
        WholeRun(offset, characterCount(), startOffset, endOffset);
        return {};
    }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name:
            // Without an accessible name the choice serves as the name, so that the list is never
            // told nameless while an entry is picked.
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

    // The view counts as the child whether the drop-down is open or closed; child() and
    // indexOfChild() keep to the same single index 0.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(List().view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == List().view() ? 0 : -1;
    }

    QStringList actionNames() const override {
        // The list's own two actions come first, then those of the base class, which doAction()
        // hands on to it.
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            // Both actions do the same and work as a switch: whether the view is visible decides
            // between closing and opening.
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
    // The cast holds because the constructor takes nothing but a QComboBox.
    QComboBox& List() const { return *static_cast<QComboBox*>(widget()); }
};

// A single-line text box as Qt reads it, but with its attributes told in one run.
class TextBoxInterface final : public QAccessibleWidget,
                               public QAccessibleTextInterface,
                               public QAccessibleEditableTextInterface {
public:
    explicit TextBoxInterface(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    // Each interface is cast to its own base before it becomes a void*, as in ListInterface. A
    // read-only box hands out the editing interface too; replaceText() is where edits to such a
    // box are refused.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            return Box().text();
        }
        return QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind == QAccessible::Value) {
            Box().setText(text);
            return;
        }
        QAccessibleWidget::setText(kind, text);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Asked of the box each time, so the two flags stay opposite to each other even when the
        // box is switched to read-only later.
        state.editable = !Box().isReadOnly();
        state.readOnly = Box().isReadOnly();
        state.selectableText = true;
        return state;
    }

    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // A line edit holds one selection at most, so only index 0 can have one; otherwise both
        // offsets stay 0. A selection starting at 2 with length 3 is told as 2 to 5.
        if (index == 0 && Box().hasSelectedText()) {
            *startOffset = Box().selectionStart();
            *endOffset = *startOffset + Box().selectionLength();
        }
    }
    int selectionCount() const override { return Box().hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        // There is no second selection to add, so the new one takes the place of the old.
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int index) override {
        if (index == 0) {
            Box().deselect();
        }
    }
    void setSelection(int index, int startOffset, int endOffset) override {
        if (index == 0) {
            // The offsets are a start and an end, but the box wants a start and a length: 2 to 5
            // becomes start 2, length 3.
            Box().setSelection(startOffset, endOffset - startOffset);
        }
    }
    int cursorPosition() const override { return Box().cursorPosition(); }
    void setCursorPosition(int position) override { Box().setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        return Part(Box().text(), startOffset, endOffset);
    }
    int characterCount() const override { return static_cast<int>(Box().text().size()); }
    // Where a character stands, as if the box showed its text from its start.
    QRect characterRect(int offset) const override {
        const QString text = Box().text();
        // The offset after the last character is a cursor place but no character, so it gets an
        // empty rectangle, unlike in WholeRun.
        if (offset < 0 || offset >= text.size()) {
            return {};
        }
        const QFontMetrics metrics(Box().font());
        const QRect field = Box().contentsRect().marginsRemoved(Box().textMargins());
        // The left edge is the width of all the text before the character. If each character were
        // 8 pixels wide, offset 3 would start 24 pixels into the field and be 8 wide.
        const QRect character(field.left() + metrics.horizontalAdvance(text.left(offset)),
                              field.top(), metrics.horizontalAdvance(text.at(offset)),
                              field.height());
        // Assistive technology works in screen coordinates, so the corner is mapped from the box
        // to the screen; the size stays.
        return QRect(Box().mapToGlobal(character.topLeft()), character.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Box().cursorPositionAt(Box().mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        // Moving the cursor makes the box scroll to it. The end goes first and the start last, so
        // that the start is sure to be in view when both do not fit. The cursor is left at the
        // start index.
        Box().setCursorPosition(endIndex);
        Box().setCursorPosition(startIndex);
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        WholeRun(offset, characterCount(), startOffset, endOffset);
        return {};
    }

    void deleteText(int startOffset, int endOffset) override {
        // Deleting and inserting both go through replaceText(), so its checks cover them: a
        // deletion puts in an empty text, an insertion replaces a range of no length.
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        // The read-only check is needed here because setText() changes a read-only box as well;
        // that flag only stops the user's own editing.
        if (Box().isReadOnly() || startOffset < 0 || endOffset < startOffset) {
            return;
        }
        // Works on a copy of the text and sets it back whole: replacing 1 to 3 of "1000" with "2"
        // gives "120". As with any setText(), the cursor ends up after the text and the undo
        // history is gone.
        Box().setText(Box().text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit& Box() const { return *static_cast<QLineEdit*>(widget()); }
};

// What a window announces: a notification that is never drawn, named by its last text.
class AnnouncementInterface final : public QAccessibleObject {
public:
    explicit AnnouncementInterface(Announcer* announcer) : QAccessibleObject(announcer) {}

    // The announcer's parent object is the window it was made for, and WindowInterface lists the
    // announcer among its children in turn, so the tree reads the same both ways.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        // Last() is read at each call, so one interface serves all announcements in turn.
        return kind == QAccessible::Name ? static_cast<const Announcer*>(object())->Last()
                                         : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
};

// The place a control's cursor stands on: an item of its own for each place told.
class ItemInterface final : public QAccessibleInterface {
public:
    // The name and the area are fixed for the item's life; FocusedItem::Show() makes a new item
    // for each new place.
    ItemInterface(QWidget& control, QString name, QRect area)
        : control_(&control), name_(std::move(name)), area_(area) {}

    bool isValid() const override { return control_ != nullptr; }
    // No QObject stands behind the item. That is why it is registered by hand in
    // FocusedItem::Show(), and why OwnRoleInterface compares interfaces rather than objects.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return control_ != nullptr ? control_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(control_);
    }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? name_ : QString();
    }
    void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}
    QRect rect() const override {
        if (control_ == nullptr) {
            return {};
        }
        // The area is kept relative to the control and mapped when asked, so it stays right after
        // the window has moved.
        return QRect(control_->mapToGlobal(area_.topLeft()), area_.size());
    }
    QAccessible::Role role() const override { return QAccessible::Client; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        // The item cannot hold Qt's keyboard focus itself, so it counts as focused while its
        // control is.
        state.focused = control_ != nullptr && control_->hasFocus();
        state.invisible = control_ == nullptr || !control_->isVisible();
        return state;
    }

private:
    // Turns null when the control is destroyed, which isValid(), rect(), window() and state() rely
    // on, as the item may still be registered then.
    QPointer<QWidget> control_;
    QString name_;
    QRect area_;
};

// A control with a role of its own, and the item its cursor stands on as its one child.
class OwnRoleInterface final : public QAccessibleWidget {
public:
    OwnRoleInterface(QWidget* control, QAccessible::Role role) : QAccessibleWidget(control, role) {}

    int childCount() const override { return Item() != nullptr ? 1 : 0; }
    QAccessibleInterface* child(int index) const override { return index == 0 ? Item() : nullptr; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Null is ruled out first: with no item shown, Item() is null too, and a null child would
        // pass for child 0.
        return child != nullptr && child == Item() ? 0 : -1;
    }

private:
    QAccessibleInterface* Item() const {
        // FocusedItem makes itself a direct child of its control, so it is looked up here each
        // time and need not be handed over. One found but not shown gives the control no child.
        const auto* item = widget()->findChild<FocusedItem*>(QString(), Qt::FindDirectChildrenOnly);
        return item != nullptr && item->Shown() ? QAccessible::accessibleInterface(item->Item())
                                                : nullptr;
    }
};

// Qt asks once for each class name of an object, from its own class up through its bases, until an
// interface comes back; null means go on. A DropDownList is thus asked about under its own name
// first and as QComboBox later.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (object == nullptr) {
        return nullptr;
    }
    // Has to come before the widget test, since an announcer is a plain QObject and would be
    // turned away there.
    if (auto* announcer = qobject_cast<Announcer*>(object)) {
        return new AnnouncementInterface(announcer);
    }
    if (!object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    // Looked at before the other marks and whatever the class name, so a control with a role of
    // its own gets that interface at the first question.
    if (Marked(*widget, OwnRole)) {
        const auto role = static_cast<QAccessible::Role>(widget->property(OwnRole).toInt());
        return new OwnRoleInterface(widget, role);
    }
    if (Marked(*widget, WholeText)) {
        // The mark has an effect on line edits only; another widget goes on to the tests below.
        if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            return new TextBoxInterface(box);
        }
    }
    // Waits until Qt has come up to QComboBox in the chain of classes, which also makes the static
    // cast sound.
    if (className == QLatin1String("QComboBox") && Marked(*widget, ReadByName)) {
        return new ListInterface(static_cast<QComboBox*>(widget));
    }
    // Any window that Qt would read as a plain widget; the screens are such windows.
    if (className == QLatin1String("QWidget") && widget->isWindow()) {
        // The name QWidget comes up only after the more derived classes have had their turn, so a
        // window that Qt has an interface of its own for keeps that one.
        return new WindowInterface(widget);
    }
    return nullptr;
}

void InstallFactory() {
    // The static is initialised once, however often this is called. Each function that sets a
    // mark, and both constructors below, call it first, so callers have no set-up step to
    // remember.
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
    // Asking makes an interface if there is none yet, by way of Factory. The mark must therefore
    // be set before this is called; set afterwards, it would come too late for the interface made
    // here.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget);
    // An interface of the wanted type is kept, so marking a widget twice does not drop the one
    // assistive technology already knows.
    if (made != nullptr && dynamic_cast<Interface*>(made) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

} // namespace

void LeaveOutOfAccessibility(QWidget& control) {
    InstallFactory();
    control.setProperty(LeftOut, true);
    // It is the window's list of children that changes, so the window's interface is renewed, not
    // the control's. Only the direct parent matters, as WindowInterface looks no deeper than the
    // window's own children.
    if (QWidget* window = control.parentWidget(); window != nullptr && window->isWindow()) {
        MakeAfresh<WindowInterface>(*window);
    }
}

void ReadListByName(QComboBox& list) {
    InstallFactory();
    // Set before MakeAfresh, which may ask Factory for an interface at once.
    list.setProperty(ReadByName, true);
    MakeAfresh<ListInterface>(list);
}

void ReadTextBoxWhole(QWidget& box) {
    InstallFactory();
    box.setProperty(WholeText, true);
    MakeAfresh<TextBoxInterface>(box);
}

// Being a child of the window is what puts the announcer in that window's list for assistive
// technology, and the window deletes it along with itself.
Announcer::Announcer(QWidget& window) : QObject(&window) {
    InstallFactory();
    setObjectName(QStringLiteral("announcer"));
}

void Announcer::Announce(const QString& text) {
    // Stored before the event goes out, because whoever handles the event reads the text back
    // through Last(). The text is not compared with the last one, so saying the same thing twice
    // is told twice.
    last_ = text;
    // A notification is read as it shows; one that shows again is read again.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit Announced(text);
}

FocusedItem::FocusedItem(QWidget& control) : QObject(&control), control_(control) {
    InstallFactory();
}

FocusedItem::~FocusedItem() {
    // The item is registered with Qt and would stay so after this object is gone. Hide() uses only
    // the id, never the control, so it also works while the control is being destroyed.
    Hide();
}

void FocusedItem::Show(const QString& name, QRect area) {
    // The old item goes first, so that the new place gets a new interface and at most one item is
    // registered at a time.
    Hide();
    name_ = name;
    area_ = area;
    // Registering hands the item over to Qt, which deletes it when Hide() gives back the id.
    item_ = QAccessible::registerAccessibleInterface(new ItemInterface(control_, name, area));
    if (control_.hasFocus()) {
        // The event is built from the interface, as the item has no object to name. Without the
        // control's focus no event is sent, and the item is merely there as a child.
        QAccessibleEvent focus(QAccessible::accessibleInterface(item_), QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void FocusedItem::Hide() {
    if (item_ != 0) {
        QAccessible::deleteAccessibleInterface(item_);
        // Zero is what Shown() and OwnRoleInterface take as "no item", and it makes a second
        // Hide() do nothing. The name and the area keep their last values.
        item_ = 0;
    }
}

void SetAccessibleName(QWidget& control, const QString& name) {
    // Setting an empty name on a control that has none counts as no change, so nothing is told.
    if (control.accessibleName() != name) {
        control.setAccessibleName(name);
    }
}

void SetAccessibleDescription(QWidget& control, const QString& description) {
    if (control.accessibleDescription() != description) {
        control.setAccessibleDescription(description);
    }
}

void SetAccessibleRole(QWidget& control, QAccessible::Role role) {
    InstallFactory();
    // Stored as an int because Factory reads it back with toInt(). The role is also what gets a
    // FocusedItem listed: only OwnRoleInterface looks for one, so a control that draws its own
    // cursor needs this call as well.
    control.setProperty(OwnRole, static_cast<int>(role));
    MakeAfresh<OwnRoleInterface>(control);
}

} // namespace kelvoran
