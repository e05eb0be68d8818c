#include "editor/EditorAccessibility.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QWidget>

namespace {

// Whether an assistive tool listens, as the last activation change said.
bool g_toolListening = false;

bool isEditorControl(const QObject *object)
{
    return object && object->isWidgetType() && object->inherits("EditorWidget");
}

// A widget interface without the text interface; made only while no tool listens.
class PlainEditorInterface : public QAccessibleWidget {
public:
    explicit PlainEditorInterface(QWidget *editor) : QAccessibleWidget(editor, QAccessible::EditableText) {}
};

QAccessibleInterface *plainEditorInterface(const QString &className, QObject *object)
{
    if (className != QLatin1String("EditorWidget") || !isEditorControl(object) || g_toolListening)
        return nullptr;
    return new PlainEditorInterface(static_cast<QWidget *>(object));
}

// An assistive tool started: the editors get their full interfaces from now on.
class DropPlainInterfaces : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        g_toolListening = active;
        if (!active)
            return;
        for (QWidget *widget : QApplication::allWidgets()) {
            if (!isEditorControl(widget))
                continue;
            QAccessibleInterface *cached = QAccessible::queryAccessibleInterface(widget);
            if (dynamic_cast<PlainEditorInterface *>(cached))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
        }
    }
};

} // namespace

void installEditorAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    g_toolListening = QAccessible::isActive();
    QAccessible::installFactory(plainEditorInterface);
    static DropPlainInterfaces observer;
    QAccessible::installActivationObserver(&observer);
}
