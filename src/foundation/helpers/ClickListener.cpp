#include "foundation/helpers/ClickListener.h"

#include <QMetaMethod>

void ClickListener::OnCreate() {
    static const QMetaMethod handler = staticMetaObject.method(staticMetaObject.indexOfSlot("HandleClick()"));

    // Looked up by name, since Qt Quick's own controls have no public C++ type.
    const QMetaObject* type = Item()->metaObject();
    for (int index = type->methodCount() - 1; index >= QQuickItem::staticMetaObject.methodCount(); --index) {
        const QMetaMethod method = type->method(index);
        if (method.methodType() == QMetaMethod::Signal && method.name() == "clicked") {
            connect(Item(), method, this, handler);
            return;
        }
    }
}
